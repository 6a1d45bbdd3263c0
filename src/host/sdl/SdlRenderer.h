#pragma once

#include "host/sdl/SdlHandle.h"
#include "platform/device/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace tilvane {

// Draws into a window, on the GPU where there is one, or in software into memory, which needs no display.
// The SdlWindow owns the one kind and a test's host the other.
class SdlRenderer : public Renderer {
public:
    SdlRenderer();
    explicit SdlRenderer(SDL_Window& window);

    // Where in the window the frames' top left corner lies; around them it is black.
    void setOrigin(int x, int y);

    // The size in pixels of all of the window.
    PixelRect output() const;

    // The last frame drawn into memory.
    Bitmap readFrame();

    std::shared_ptr<const Picture> upload(const Bitmap& bitmap) override;
    void show(int width, int height, std::span<const Stroke> strokes) override;
    Bitmap record(int width, int height, std::span<const Stroke> strokes) override;

private:
    SdlHandle<SDL_Texture> makeTexture(std::uint32_t format, int access, int width, int height);
    void draw(std::span<const Stroke> strokes, std::uint8_t backgroundAlpha);
    Bitmap readPixels(int width, int height);

    // Without a window the renderer needs a surface to exist, but draws into mMemoryFrame, which can change its size.
    SdlHandle<SDL_Surface> mPlaceholder{nullptr, nullptr};
    SdlHandle<SDL_Renderer> mRenderer;
    SdlHandle<SDL_Texture> mMemoryFrame{nullptr, nullptr};
    PixelRect mFrame;
};

}  // namespace tilvane
