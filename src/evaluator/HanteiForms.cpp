/*
 * Turns a hand into counts by tile code and looks for thirteen orphans, for seven pairs, or for a
 * pair with four sets. For the last, FindForms lists the kinds held and the pairs that could work,
 * lets Split use up a copy of the counts for each pair and scan, and adds the melds to the sets
 * found. MakeMachiList then names the waits of one such form. CalcShantenValue runs the same
 * set-taking steps on the hand without its winning tile. Nothing is kept between calls.
 */
#include "evaluator/HanteiForms.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "evaluator/Histogram.h"

namespace tilvane::evaluator::Hantei {

using namespace Mah;

namespace {

constexpr std::array KOKUSHI_KINDS = {HAI_1WAN, HAI_9WAN, HAI_1PIN, HAI_9PIN, HAI_1SOU,  HAI_9SOU, HAI_TON,
                                      HAI_NAN,  HAI_SHA,  HAI_PEI,  HAI_HAKU, HAI_HATSU, HAI_CHUN};

enum class Scan { KotsuMain, ShuntsuMain };

// The kinds that a hand holds, ascending. The scans walk these, not all 34.
using Kinds = FixedList<int, TehaiData::CLOSED_MAX + 1>;

Kinds HeldKinds(const Histogram& hist) {
    Kinds kinds;
    // Whether a kind is held is a coin toss to the branch predictor, so the held ones are first gathered as bits.
    std::uint64_t held = 0;
    for (int hai = 0; hai < HAI_KINDS; ++hai) held |= std::uint64_t{hist[hai] > 0} << hai;
    // Each turn takes the lowest set bit and then clears it, so the kinds come out ascending, as
    // Split needs them.
    for (; held != 0; held &= held - 1) kinds.push_back(std::countr_zero(held));
    return kinds;
}

// The codes of every set add up to a multiple of three, so the pair must account for the remainder of the whole hand.
Kinds PairCandidates(const Histogram& hist, const Kinds& kinds) {
    int sum = 0;
    for (const int hai : kinds) sum += hai * hist[hai];
    Kinds pairs;
    for (const int hai : kinds) {
        // For 1-2-3 wan and a pair of 5 wan the sum is 0+1+2+4+4 = 11, and 11 - 8 = 3 passes. The
        // test only narrows the list: a kind that passes can still fail in Split.
        if (hist[hai] >= 2 && (sum - 2 * hai) % 3 == 0) pairs.push_back(hai);
    }
    return pairs;
}

// Takes one triplet at most. A fourth copy stays in the counts, and the reading fails unless a run
// uses it.
void TakeKotsu(Histogram& hist, int hai, AgariForm& form) {
    if (hist[hai] < 3) return;
    hist[hai] -= 3;
    form.kotsu.push_back(hai);
}

void TakeShuntsu(Histogram& hist, int hai, AgariForm& form) {
    // The start test comes before the reads at hai + 1 and hai + 2, which keeps them inside the
    // suit and the array.
    while (hist[hai] > 0 && is_shuntsu_start(hai) && hist[hai + 1] > 0 && hist[hai + 2] > 0) {
        --hist[hai];
        --hist[hai + 1];
        --hist[hai + 2];
        form.shuntsu.push_back(hai);
    }
}

// The order decides the reading. 1-1-1-2-2-2-3-3-3 becomes three triplets or three runs. With
// 1-1-1-2-3-4 only the triplet-first order works: taking 1-2-3 first strands two ones, and Split
// gives up.
void TakeSets(Histogram& hist, int hai, Scan scan, AgariForm& form) {
    if (scan == Scan::KotsuMain) TakeKotsu(hist, hai, form);
    TakeShuntsu(hist, hai, form);
    if (scan == Scan::ShuntsuMain) TakeKotsu(hist, hai, form);
}

// No backtracking is needed: the only choice a hand offers is three equal runs or three triplets, and the two scans
// take one each.
std::optional<AgariForm> Split(Histogram hist, const Kinds& kinds, int atama, Scan scan) {
    AgariForm form;
    form.atama = atama;
    // The counts were passed by value, so the caller's stay whole for the next pair.
    hist[atama] -= 2;
    for (const int hai : kinds) {
        TakeSets(hist, hai, scan, form);
        // Later kinds are higher and cannot start a run that reaches back, so a tile left here can
        // never be used. A kind already emptied by the pair or by earlier runs passes.
        if (hist[hai] > 0) return std::nullopt;
    }
    return form;
}

AgariList FindForms(const TehaiData& tehai, std::initializer_list<Scan> scans) {
    AgariList forms;
    if (!tehai.IsComplete()) return forms;

    const Histogram hist = MakeHistogram(tehai);
    const Kinds kinds = HeldKinds(hist);
    const Kinds pairs = PairCandidates(hist, kinds);
    for (const Scan scan : scans) {
        for (const int atama : pairs) {
            const auto form = Split(hist, kinds, atama, scan);
            // Split has used every closed tile, so only the number of sets is still open: with one
            // meld, the form itself must hold three.
            if (!form || form->KotsuNum() + form->ShuntsuNum() + tehai.NakihaiNum() != MENTSU_MAX) continue;
            // Both scans often end in the same split. Each fills its lists in ascending order, so
            // the same split gives the same lists.
            if (std::ranges::find(forms, *form) == forms.end()) forms.push_back(*form);
        }
    }
    return forms;
}

bool IsFourteenClosedTiles(const TehaiData& tehai) {
    // A menzen hand can still hold a closed kan, so the melds need a test of their own.
    return tehai.is_menzen && tehai.nakihai.empty() && tehai.IsComplete();
}

// The place of the doubled kind, if the hand is thirteen orphans.
std::optional<int> FindKokushiPair(const TehaiData& tehai) {
    // A simple as the winning tile settles the matter before any counting.
    if (!is_19jihai(tehai.Tsumohai()) || !IsFourteenClosedTiles(tehai)) return std::nullopt;

    const Histogram hist = MakeHistogram(tehai);
    std::optional<int> pair;
    for (int place = 0; place < std::ssize(KOKUSHI_KINDS); ++place) {
        const int held = hist[KOKUSHI_KINDS[place]];
        // With all thirteen kinds present, the one remaining tile can only double one of them.
        if (held == 0) return std::nullopt;
        if (held == 2) pair = place;
    }
    return pair;
}

// The form flags set here steer the later steps: SearchAndAddYaku picks its branch or tables by
// them, and CalcFu the fixed base of seven pairs.
YakuData SpecialReading(const TehaiData& tehai, Yaku form, int atama) {
    YakuData yaku;
    yaku.atama = atama;
    yaku.machi_type = MACHI_TANKI;
    yaku.is_kokushi_form = form == YAKU_KOKUSHI;
    yaku.is_chitoi_form = form == YAKU_CHITOITSU;
    yaku.is_ron = tehai.is_ron;
    yaku.jikaze = tehai.jikaze;
    yaku.AddYaku(form);
    return yaku;
}

// The distance from the lowest tile shows which tile of the run won. A 7-8-9 won on the 7 and a
// 1-2-3 won on the 3 are edge waits. A tile outside the run gives MACHI_NON.
Machi ShuntsuMachi(int lowest, int agariHai) {
    switch (agariHai - lowest) {
        case 0: return RankOf(lowest) == 6 ? MACHI_PENCHAN : MACHI_RYANMEN;
        case 1: return MACHI_KANCHAN;
        case 2: return RankOf(lowest) == 0 ? MACHI_PENCHAN : MACHI_RYANMEN;
        default: return MACHI_NON;
    }
}

// Takes one pair per kind, so four of a kind counts once and leaves two tiles for TakePartialRuns.
int TakePairs(Histogram& hist) {
    int pairs = 0;
    for (auto& held : hist) {
        if (held < 2) continue;
        held -= 2;
        ++pairs;
    }
    return pairs;
}

int TakePartialRuns(Histogram& hist) {
    int partials = 0;
    for (int hai = HAI_1WAN; hai <= HAI_7SOU; ++hai) {
        if (!is_shuntsu_start(hai) || hist[hai] == 0) continue;
        // The direct neighbour is preferred to the gap. Both places lie in the suit, since hai can
        // start a run.
        const int partner = hist[hai + 1] > 0 ? hai + 1 : hai + 2;
        if (hist[partner] == 0) continue;
        --hist[hai];
        --hist[partner];
        ++partials;
    }
    return partials;
}

}  // namespace

bool CheckKokushi(const TehaiData& tehai) {
    return FindKokushiPair(tehai).has_value();
}

bool CheckChitoitsu(const TehaiData& tehai) {
    // Each kind must be held exactly twice, so four of a kind does not pass as two pairs.
    return IsFourteenClosedTiles(tehai) && std::ranges::count(MakeHistogram(tehai), 2) == 7;
}

bool FastCheckNormalForm_KotsuMain(const TehaiData& tehai) {
    return !FindForms(tehai, {Scan::KotsuMain}).empty();
}

// A false does not rule out a normal form, because some hands split only with triplets first; see
// TakeSets.
bool FastCheckNormalForm_ShuntsuMain(const TehaiData& tehai) {
    return !FindForms(tehai, {Scan::ShuntsuMain}).empty();
}

bool FastCheckAgariForm(const TehaiData& tehai) {
    return CheckKokushi(tehai) || CheckChitoitsu(tehai) || !MakeAgariList(tehai).empty();
}

std::optional<YakuData> KokushiHanteiRoutine(const TehaiData& tehai) {
    const auto pair = FindKokushiPair(tehai);
    if (!pair) return std::nullopt;
    return SpecialReading(tehai, YAKU_KOKUSHI, *pair);
}

std::optional<YakuData> ChitoiHanteiRoutine(const TehaiData& tehai) {
    if (!CheckChitoitsu(tehai)) return std::nullopt;
    // The winning tile completed one of the seven pairs, so its kind stands for the pair.
    return SpecialReading(tehai, YAKU_CHITOITSU, tehai.Tsumohai());
}

AgariList MakeAgariList(const TehaiData& tehai) {
    return FindForms(tehai, {Scan::KotsuMain, Scan::ShuntsuMain});
}

MachiList MakeMachiList(const AgariForm& form, int agariHai) {
    std::array<bool, MACHI_TANKI + 1> found{};
    // Runs without the winning tile land in the MACHI_NON slot, which the loop below does not
    // read. A 4 that wins with 2-3-4 and a pair of 4 marks both MACHI_RYANMEN and MACHI_TANKI.
    for (const int lowest : form.shuntsu) found[ShuntsuMachi(lowest, agariHai)] = true;
    found[MACHI_SHANPON] = std::ranges::find(form.kotsu, agariHai) != form.kotsu.end();
    found[MACHI_TANKI] = form.atama == agariHai;

    MachiList waits;
    for (const Machi machi : {MACHI_RYANMEN, MACHI_KANCHAN, MACHI_PENCHAN, MACHI_SHANPON, MACHI_TANKI}) {
        if (found[machi]) waits.push_back(machi);
    }
    return waits;
}

int CalcShantenValue(const TehaiData& tehai) {
    Histogram hist = MakeHistogram(tehai);
    // MakeHistogram counted the winning tile, so it comes off again under the same condition.
    if (tehai.HasTsumohai()) --hist[tehai.Tsumohai()];

    AgariForm form;
    for (const int hai : HeldKinds(hist)) TakeSets(hist, hai, Scan::KotsuMain, form);
    const int sets = tehai.NakihaiNum() + form.KotsuNum() + form.ShuntsuNum();
    const int pairs = TakePairs(hist);
    const int partials = TakePartialRuns(hist);

    // The formula would call this tenpai, but the hand has no pair.
    if (sets == 3 && partials == 2) return 1;
    // Three sets, a pair and a partial run give 8 - (6 + 1 + 1) = 0, which is tenpai; so do four
    // sets and a lone tile, 8 - 8.
    return 8 - (2 * sets + partials + pairs);
}

}  // namespace tilvane::evaluator::Hantei
