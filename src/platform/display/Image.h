#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace tilvane {

// Shows a texture at the texture's own size, from (0, 0).
// Its container owns it; the pixels are shared with every other user of the texture.
class Image : public DisplayObject {
public:
    explicit Image(Texture texture) : mTexture(std::move(texture)) {}

    const Texture& texture() const { return mTexture; }
    void setTexture(Texture texture) { mTexture = std::move(texture); }

    Rect localBounds() const override { return {0, 0, mTexture.width(), mTexture.height()}; }

protected:
    void draw(Painter& painter) override;

private:
    Texture mTexture;
};

}  // namespace tilvane
