#pragma once

#include <optional>

#include "platform/display/Container.h"
#include "table/view/HaiView.h"

namespace tilvane {

// A seat's pond: its discards in rows of six, the riichi tile lying sideways. The origin is the middle of the first
// row. The seat view owns it.
class KawaView : public Container {
public:
    KawaView();

    // How many rows there is room for. A few more tiles run on in the last of them; beyond that the pond shrinks.
    void setRowLimit(int rows) { mRowLimit = rows; }

    void addHai(const HaiViewPtr& hai, bool isRichi = false);

    // Both give null for an empty pond.
    HaiViewPtr removeLastHai();
    HaiViewPtr getLastHai() const;

    // The mark stays with the place: when a call takes the riichi tile, the next discard lies sideways instead.
    void setRichiIndexNextHai() { mRichiIndex = mHais.size(); }

    // Fills the pond with sample tiles, to try its layout by eye.
    void test();

    void reset();
    const HaiViews& hais() const { return mHais; }

private:
    void calcLayout();

    std::shared_ptr<Container> mRows;
    HaiViews mHais;
    std::optional<std::size_t> mRichiIndex;
    int mRowLimit = 3;
};

}  // namespace tilvane
