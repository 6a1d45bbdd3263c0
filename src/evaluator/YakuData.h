#pragma once

#include "evaluator/AgariForm.h"
#include "evaluator/FixedList.h"
#include "evaluator/Mah.h"
#include "evaluator/MentsuData.h"
#include "evaluator/TehaiData.h"

namespace tilvane::evaluator {

// One reading of a winning hand, with its yaku, han, fu and value.
// A judgement makes one for each candidate; the Mahjong facade keeps the chosen one.
struct YakuData {
    static constexpr int YAKU_LIST_MAX = 16;

    // Seven pairs keeps the winning tile here; thirteen orphans the place (0-12) of its doubled kind among the
    // thirteen.
    int atama = Mah::HAI_NON;
    FixedList<MentsuData, Mah::MENTSU_MAX> mentsu;  // melds, then closed triplets, then closed runs
    Mah::Machi machi_type = Mah::MACHI_NON;
    bool is_kokushi_form = false;
    bool is_chitoi_form = false;
    bool is_menzen = true;
    bool is_ron = false;
    int jikaze = Mah::KAZE_TON;

    // In the order of award, with each one's han. Yakuhai and dora are counted apart and never listed.
    FixedList<Mah::Yaku, YAKU_LIST_MAX> yaku_list;
    FixedList<int, YAKU_LIST_MAX> fan_list;
    bool has_pinfu = false;
    int yakuman_num = 0;
    int yakuhai_num = 0;
    int dora_num = 0;
    int fan = 0;  // everything included; 13 for each yakuman

    int base_fu = 0;
    int mentsh_fu = 0;
    int machi_fu = 0;
    int fu = 0;     // the three together, not rounded
    int score = 0;  // what a ron pays

    // A pair-and-sets reading, still without wait and yaku. Blank unless the melds and the form make four sets.
    static YakuData Create(const TehaiData& tehai, const AgariForm& agari);

    bool IsOya() const { return jikaze == Mah::KAZE_TON; }

    int MentsuNum() const { return static_cast<int>(mentsu.size()); }
    int AnshunNum() const { return CountSets(Mah::MENTSU_ANSHUN); }
    int ChiNum() const { return CountSets(Mah::MENTSU_MINSHUN); }
    int AnkoNum() const { return CountSets(Mah::MENTSU_ANKO); }
    int PonNum() const { return CountSets(Mah::MENTSU_MINKO); }
    int AnkanNum() const { return CountSets(Mah::MENTSU_ANKAN); }
    int MinkanNum() const { return CountSets(Mah::MENTSU_MINKAN); }

    int YakuNum() const { return static_cast<int>(yaku_list.size()); }
    Mah::Yaku GetYaku(int index) const { return yaku_list[index]; }
    void AddYaku(Mah::Yaku yaku) { yaku_list.push_back(yaku); }
    void DeleteYaku(Mah::Yaku yaku);

private:
    int CountSets(Mah::Mentsu type) const {
        int count = 0;
        for (const MentsuData& set : mentsu) count += set.type == type ? 1 : 0;
        return count;
    }
};

}  // namespace tilvane::evaluator
