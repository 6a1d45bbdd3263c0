/*
 * Compares a table on screen with the state of its engine, looks for pieces that overlap or leave
 * the game area, and writes the table out as text. The comparison turns both sides into strings
 * with the overloads of write and reports each pair that differs, so views and engine data have to
 * be written in the same format. The other two checks walk the display tree into a flat list of
 * named rectangles, then test these in pairs or sort their descriptions. Nothing here changes the
 * scene.
 */
#include "support/app/TableCheck.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "base/GetText.h"
#include "engine/record/CreateData.h"
#include "engine/sim/MatchSim.h"

namespace tilvane::test {
namespace {

// Tiles are written as their texts, with a star for one that lies sideways.
std::string write(TileCode hai, bool isSideways = false) {
    return std::string(getTonpuHai(hai)) + (isSideways ? "* " : " ");
}

// An empty `sideways` equals no index, so no tile gets a star; an index past the end marks none
// either.
std::string write(const std::vector<TileCode>& hais, std::optional<int> sideways = std::nullopt) {
    std::string text;
    for (int i = 0; i < std::ssize(hais); ++i) text += write(hais[i], i == sideways);
    return text;
}

std::string write(const HaiViews& hais) {
    std::string text;
    for (const auto& hai : hais) text += write(hai->hai(), hai->isSideways());
    return text;
}

// The sideways tile's place tells who discarded it. With four seats, owner 1 calling from 0 gives
// (0 - 1 + 4) % 4 = 3 steps and place 0, the first tile; calling from 2 gives 1 step and place 2,
// the last of three. An open kan from that same seat marks its fourth tile instead, hence the
// special case for Minkan.
std::string write(const FuroData& furo, int ownerId) {
    const TileCode hai = furo.hai;
    const int stepsToDiscarder = (playerIdOf(furo.hosoku) - ownerId + SEAT_NUM) % SEAT_NUM;
    const int ponPlace = 3 - stepsToDiscarder;
    switch (furo.type) {
        case FuroType::Chi: return write({hai, hai + 1, hai + 2}, 0) + "| ";
        case FuroType::Pon: return write({hai, hai, hai}, ponPlace) + "| ";
        case FuroType::Kakan: return write({hai, hai, hai}, ponPlace) + write(hai, true) + "| ";
        case FuroType::Minkan: return write({hai, hai, hai, hai}, stepsToDiscarder == 1 ? 3 : ponPlace) + "| ";
        case FuroType::Ankan: return write({hai, hai, hai, hai}) + "| ";
        default: return "";
    }
}

class Comparison {
public:
    // A difference is noted and the comparison goes on, so one run gives every fault.
    void expect(const std::string& what, const std::string& shown, const std::string& wanted) {
        if (shown != wanted) faults.push_back(format("{0}: \"{1}\" for \"{2}\"", what, shown, wanted));
    }

    void expectSeat(const PlayerView& seat, const PlayerKyokuData& data, int total, bool hasEnded) {
        const std::string name = seat.playerName() + " ";
        expect(name + "hand", write(seat.getTehai()), write(data.tehai));
        // A missing tile is written as NO_TILE on both sides, so a seat without a drawn tile
        // compares equal.
        expect(name + "drawn tile", write(seat.getTsumo() ? seat.getTsumo()->hai() : NO_TILE), write(data.tsumo));
        expect(name + "pond", write(seat.kawa().hais()), write(data.kawa, data.richiIndex));
        expect(name + "stick", toText(seat.isRichi()), toText(data.richiIndex.has_value()));
        expect(name + "wind", seat.info().kazeText().text(), toText(getTonpuKaze(data.kaze)));
        // While the hand runs, the label has to include the hand's own points; once it has ended,
        // the total stands alone.
        expect(name + "points", seat.info().scoreText().text(), toText(total + (hasEnded ? 0 : data.kyokuScore)));

        std::string shown;
        std::string wanted;
        // The bar closes each meld, so the same tiles grouped otherwise still differ.
        for (const auto& furo : seat.furo()) shown += write(furo->hais()) + "| ";
        for (const FuroData& furo : data.furoDataList) wanted += write(furo, data.id);
        expect(name + "melds", shown, wanted);

        for (const auto& hai : seat.getTehai()) {
            expect(name + "face", toText(hai->isFaceUp()), toText(hasEnded || seat.isHumanType()));
        }
    }

    // The engine lists the dora themselves and the table shows their indicators, so each is turned
    // back before comparing. Slots lying face down are skipped.
    void expectDora(const std::string& what, const HaiViews& row, const std::vector<TileCode>& doraList) {
        std::string shown;
        std::string wanted;
        for (const auto& hai : row) shown += hai->isFaceUp() ? write(hai->hai()) : "";
        for (const TileCode dora : doraList) wanted += write(DoraView::indicatorOf(dora));
        expect(what, shown, wanted);
    }

    std::vector<std::string> faults;
};

// The bounds are global, so pieces from different containers can be compared.
struct Piece {
    std::string name;
    Rect bounds;
};

// The dora display counts as one piece, since its two rows lie on one another. A blinking tile counts while unseen.
void gatherPieces(const DisplayObject& object, std::vector<Piece>& pieces, bool isDoraWhole) {
    if (const auto* hai = dynamic_cast<const HaiView*>(&object)) {
        const std::string look = format("{0}{1}{2}", hai->isFaceUp() ? "" : "(down)", hai->isGray() ? "(gray)" : "",
                                        hai->isBlinking() ? "(blinking)" : "");
        // A face-down dora slot is listed without its tile, so the text doesn't depend on what
        // lies hidden there.
        const bool isHiddenSlot = !hai->isFaceUp() && dynamic_cast<const DoraView*>(hai->parent());
        pieces.push_back({(isHiddenSlot ? "" : write(hai->hai())) + look, hai->globalBounds()});
    } else if (!object.isVisible() || (isDoraWhole && dynamic_cast<const WordView*>(&object))) {
        // An invisible container drops out with all its children. Tiles never get this far, having
        // been taken above.
        return;
    } else if (const auto* text = dynamic_cast<const TextField*>(&object)) {
        // The gutter around the text is cut off, leaving the room of the letters.
        const Rect letters = text->globalBounds().inflated(-TextField::GUTTER, -TextField::GUTTER);
        pieces.push_back({format("{0}({1})", text->text(), text->style().color), letters});
    } else if (isDoraWhole &&
               (dynamic_cast<const DoraView*>(&object) || dynamic_cast<const PlayerInfoView*>(&object))) {
        pieces.push_back({"dora or label", object.globalBounds()});
    } else if (const auto* container = dynamic_cast<const Container*>(&object)) {
        for (const auto& child : container->children()) gatherPieces(*child, pieces, isDoraWhole);
    } else {
        pieces.push_back({"picture", object.globalBounds()});
    }
}

std::string describe(const Piece& piece) {
    // The added 0.123 keeps halves away from the rounding edge: 12.35 and 12.3499999 both give
    // 124, where a tiny arithmetic error could otherwise change the line.
    const auto tenths = [](double value) { return std::lround(value * 10 + 0.123); };
    const Rect& box = piece.bounds;
    return format("{0} at {1},{2} {3}x{4}", piece.name, tenths(box.x), tenths(box.y), tenths(box.width),
                  tenths(box.height));
}

}  // namespace

std::vector<std::string> differencesFromEngine(const GameScene& scene) {
    const MatchSim& match = scene.getGameEngine().matchSim();
    const InitKyokuData kyoku = CreateData(match).createInitKyokuData();
    const bool hasEnded = match.taku().mAgariType.has_value();

    Comparison comparison;
    for (const PlayerKyokuData& data : kyoku.playerKyokuDataList) {
        const Player& player = match.taku().mPlayers[seatOf(data.id)];
        const PlayerView* seat = scene.getPlayerViewManager().getPlayerById(data.id);
        comparison.expect("seat", seat ? seat->playerName() : "", player.mName);
        // A missing view has already been reported as a "seat" fault, and there is nothing further
        // to read from it.
        if (!seat) continue;
        comparison.expectSeat(*seat, data, player.mScore, hasEnded);
        comparison.expect(player.mName + " highlight", toText(seat->info().kazeText().style().color == 0xFFFF00),
                          toText(data.id == kyoku.takuKyokuData.turn));
    }

    TakuKyokuData taku = kyoku.takuKyokuData;
    const TakuViewManager& centre = scene.getTakuViewManager();

    // A kan's new dora reaches the table with the replacement draw, which a robbed kan never gets. Only a restore shows
    // it.
    auto& [omote, ura] = taku.doraData;
    // With two dora listed and the second slot still face down, only the first is expected; if
    // that slot is face up, both are. The two lists are shortened together to stay paired.
    if (match.taku().mChankan != NO_TILE && !centre.doraView().omoteDoraHais()[omote.size() - 1]->isFaceUp()) {
        omote.pop_back();
        ura.pop_back();
    }
    comparison.expect("header", centre.kyokuText().text(), taku.kyokuStr);
    comparison.expect("tiles left", centre.restText().text(), format(_("残り:{0}"), taku.restTsumoNum));
    comparison.expectDora("dora", centre.doraView().omoteDoraHais(), omote);
    // Before the end no ura dora is expected, so one lying face up is a fault.
    comparison.expectDora("ura dora", centre.doraView().uraDoraHais(), hasEnded ? ura : std::vector<TileCode>());
    return comparison.faults;
}

std::vector<std::string> collisions(const GameLayer& layer, const Rect& gameArea) {
    // A tile's picture has a dark rim, on which another may lie.
    constexpr double RIM = 1;
    std::vector<Piece> pieces;
    gatherPieces(layer, pieces, true);

    std::vector<std::string> faults;
    for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
        // Both pieces shrink by the rim: tiles 30 wide at 0 and 29 become 1 to 29 and 30 to 58,
        // and don't collide.
        const Rect inner = piece->bounds.inflated(-RIM, -RIM);
        if (!gameArea.contains({inner.x, inner.y}) || !gameArea.contains({inner.right(), inner.bottom()})) {
            faults.push_back(describe(*piece) + " is off the table");
        }
        // Stopping at `piece` tests each pair once and never a piece against itself.
        for (auto other = pieces.begin(); other != piece; ++other) {
            if (inner.intersection(other->bounds.inflated(-RIM, -RIM)).isEmpty()) continue;
            faults.push_back(describe(*piece) + " lies on " + describe(*other));
        }
    }
    return faults;
}

std::vector<std::string> describeTable(const GameScene& scene) {
    std::vector<Piece> pieces;
    gatherPieces(scene.getGameLayer(), pieces, false);
    std::vector<std::string> lines(pieces.size());
    std::ranges::transform(pieces, lines.begin(), describe);
    // Sorting removes the order of the display tree, so equal tables built in different ways give
    // equal lines.
    std::ranges::sort(lines);
    return lines;
}

}  // namespace tilvane::test
