#pragma once

#include "engine/FuroType.h"
#include "platform/display/Container.h"
#include "table/view/HaiView.h"
#include "table/view/SeatPos.h"

namespace tilvane {

// One meld, centred on its origin. A tile lies sideways on the side of the seat that the meld was called from.
// The seat view owns it.
class FuroView : public Container {
public:
    FuroView(FuroType type, SeatPos from, const HaiViews& hais);

    FuroType type() const { return mType; }
    const HaiViews& hais() const { return mHais; }

    // Of that type, and with those tiles in that order.
    bool isMatch(FuroType type, std::span<const TileCode> hais) const;

    // Makes an added kan of a pon.
    void addKakanHai(const HaiViewPtr& hai);

    // The added tile, when this is an added kan of that tile; else null.
    HaiViewPtr getChankanHai(TileCode hai) const;

private:
    void addHai(const HaiViewPtr& hai);
    void calcLayout();

    FuroType mType;
    SeatPos mPos;
    HaiViews mHais;
};

}  // namespace tilvane
