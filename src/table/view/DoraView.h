#pragma once

#include <span>

#include "engine/record/DoraData.h"
#include "platform/display/Container.h"
#include "table/view/HaiView.h"

namespace tilvane {

// The piece of the dead wall that the centre shows: five dora indicators over five ura dora indicators, face down
// until they count. The table centre owns it.
class DoraView : public Container {
public:
    DoraView();

    // The tile before the dora in its cycle.
    static TileCode indicatorOf(TileCode dora);

    void reset();

    // Turns up the dora's indicators; those of the ura dora stay face down until `setUraDoraVisible`.
    void setDora(const DoraData& dora);
    void setUraDoraVisible();

    const HaiViews& omoteDoraHais() const { return mOmoteDoraHais; }
    const HaiViews& uraDoraHais() const { return mUraDoraHais; }

private:
    HaiViews createRow();

    HaiViews mUraDoraHais;
    HaiViews mOmoteDoraHais;
    std::span<const HaiViewPtr> mUraDoraInPlay;
};

}  // namespace tilvane
