// Where the parts of a seat lie.
#include <algorithm>

#include "shell/Config.h"
#include "table/view/PlayerView.h"

namespace tilvane {
namespace {

constexpr double W = Config::HAI_WIDTH;
constexpr double H = Config::HAI_HEIGHT;
constexpr int FULL_HAND = 13;
constexpr double TSUMO_GAP = 0.2 * W;
constexpr double FURO_GAP = 0.1 * W;
constexpr double KAWA_GAP = 0.35 * W;
constexpr double RAISE_HEIGHT = PlayerView::RAISE * H;
constexpr double WORD_Y = -30;
constexpr Point KAWA_SCALE = {0.75, 0.7};

// What differs between the human's seat, which fills the screen's width, and the three smaller ones.
struct SeatMetrics {
    double tehaiLeft;
    double furoScale;
    double furoLimit;  // Further right the melds would leave the screen or meet the next seat.
    int kawaRows;
    double infoIndent;  // Keeps the label clear of the melds of the seat on the left.
    double infoLift;    // Keeps it clear of a raised tile and of an added kan.
};

constexpr SeatMetrics HUMAN_SEAT = {-7.1 * W, 0.8, 7.1 * W, 4, 1.5 * W, RAISE_HEIGHT};
constexpr SeatMetrics CPU_SEAT = {-6.5 * W, 0.9, 8.8 * W, 3, 0, 0.12 * H};

const SeatMetrics& metricsOf(const PlayerView& seat) {
    return seat.isHumanType() ? HUMAN_SEAT : CPU_SEAT;
}

}  // namespace

// Also puts a raised tile down.
void PlayerView::layoutTehai() {
    double x = metricsOf(*this).tehaiLeft + W / 2;
    for (const auto& hai : mTehai) {
        hai->setPosition({x, 0});
        x += W;
    }
    if (mTsumo) mTsumo->setPosition({x + TSUMO_GAP, 0});
}

void PlayerView::layoutFuro() {
    layoutTehai();
    if (mFuro.empty()) return;

    const SeatMetrics& metrics = metricsOf(*this);
    const auto melds = static_cast<double>(mFuro.size());

    // The melds leave the drawn tile's place free, so they lie still from turn to turn.
    double edge = metrics.tehaiLeft + (FULL_HAND + 1 - 3 * melds) * W + 2 * TSUMO_GAP;

    // Kans are wider than the three tiles they replace, and may have to shrink.
    double width = 0;
    for (const auto& furo : mFuro) width += furo->localBounds().width;
    const double room = metrics.furoLimit - edge - (melds - 1) * FURO_GAP;
    const double scale = std::min(metrics.furoScale, room / width);

    for (const auto& furo : mFuro) {
        furo->setScale(scale);
        furo->setPosition({edge + furo->width() / 2, 0});
        edge += furo->width() + FURO_GAP;
    }
}

// Ponds, labels and sticks undo the seat's scale: they are the same size at every seat.
void PlayerView::showKawaView() {
    mKawa->setRowLimit(metricsOf(*this).kawaRows);
    mKawa->setScale(KAWA_SCALE.x / scaleX(), KAWA_SCALE.y / scaleY());
    mKawa->setPosition({0, -3.2 * H});
}

void PlayerView::showPlayerViewInfo(int score) {
    const SeatMetrics& metrics = metricsOf(*this);
    mInfo->updateInfo(mKaze, score);
    mInfo->setTurn(mIsTurn);
    mInfo->setScale(1 / scaleX(), 1 / scaleY());
    mInfo->setVisible(true);

    const double kawaLeft = -3 * W * KAWA_SCALE.x / scaleX();
    const double clearOfKawa = kawaLeft - KAWA_GAP - mInfo->width();
    mInfo->setPosition({std::min(metrics.tehaiLeft + metrics.infoIndent, clearOfKawa),
                        -H / 2 - metrics.infoLift - 1.2 * mInfo->height()});

    mRichi->setScale(mInfo->scaleX(), mInfo->scaleY());
    mRichi->setPosition({mInfo->bounds().centre().x, mInfo->y() - 0.8 * mRichi->height()});
}

void PlayerView::showWord(const std::shared_ptr<DisplayObject>& word) {
    addChild(word);
    word->setScale(1 / scaleX(), 1 / scaleY());
    word->setPosition({0, std::min(WORD_Y, -(H + word->height()) / 2)});

    const Rect kawa = mKawa->bounds();
    if (!kawa.intersection(word->bounds()).isEmpty()) word->setX(kawa.right() + KAWA_GAP + word->width() / 2);
}

}  // namespace tilvane
