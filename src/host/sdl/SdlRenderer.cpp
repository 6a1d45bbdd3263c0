#include "host/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

namespace tilvane {
namespace {

constexpr int BYTES_PER_PIXEL = 4;

struct SdlPicture : Renderer::Picture {
    SdlPicture(SdlHandle<SDL_Texture> uploaded, bool opaque) : texture(std::move(uploaded)), isOpaque(opaque) {}

    SdlHandle<SDL_Texture> texture;
    bool isOpaque;
};

SDL_Rect toSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

SDL_Color colorOf(const Renderer::Stroke& stroke) {
    return {static_cast<Uint8>(stroke.color >> 16), static_cast<Uint8>(stroke.color >> 8),
            static_cast<Uint8>(stroke.color), static_cast<Uint8>(std::lround(stroke.alpha * 255))};
}

// In software, not blending is several times faster.
SDL_BlendMode blendMode(bool isOpaque, SDL_Color color) {
    return isOpaque && color.a == SDL_ALPHA_OPAQUE ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

// Null for a stroke of plain colour.
SDL_Texture* prepare(SDL_Renderer* renderer, const Renderer::Stroke& stroke) {
    const SDL_Color color = colorOf(stroke);
    if (!stroke.picture) {
        SDL_SetRenderDrawBlendMode(renderer, blendMode(true, color));
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        return nullptr;
    }
    const auto& picture = static_cast<const SdlPicture&>(*stroke.picture);
    SDL_Texture* texture = picture.texture.get();
    SDL_SetTextureBlendMode(texture, blendMode(picture.isOpaque, color));
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    return texture;
}

void drawWarped(SDL_Renderer* renderer, SDL_Texture* texture, const Renderer::Corners& corners, SDL_Color color) {
    constexpr std::array<SDL_FPoint, 4> PICTURE_CORNERS = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    constexpr std::array<int, 6> TRIANGLES = {0, 1, 2, 0, 2, 3};
    std::array<SDL_Vertex, 4> vertices{};
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        const SDL_FPoint place{static_cast<float>(corners[index].x), static_cast<float>(corners[index].y)};
        vertices[index] = {place, color, PICTURE_CORNERS[index]};
    }
    SDL_RenderGeometry(renderer, texture, vertices.data(), vertices.size(), TRIANGLES.data(), TRIANGLES.size());
}

void drawStroke(SDL_Renderer* renderer, const Renderer::Stroke& stroke) {
    const SDL_Rect clip = toSdl(stroke.clip);
    SDL_RenderSetClipRect(renderer, &clip);
    SDL_Texture* texture = prepare(renderer, stroke);
    if (const auto* corners = std::get_if<Renderer::Corners>(&stroke.place)) {
        drawWarped(renderer, texture, *corners, colorOf(stroke));
        return;
    }
    const SDL_Rect area = toSdl(std::get<PixelRect>(stroke.place));
    if (texture) {
        SDL_RenderCopy(renderer, texture, nullptr, &area);
    } else {
        SDL_RenderFillRect(renderer, &area);
    }
}

// Blending onto transparency leaves each colour multiplied by its alpha.
std::uint32_t straightened(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0) return 0;
    const auto channel = [&](int shift) { return std::min(0xFFU, (pixel >> shift & 0xFF) * 0xFF / alpha) << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace

SdlRenderer::SdlRenderer()
    : mPlaceholder(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface),
      mRenderer(SDL_CreateSoftwareRenderer(mPlaceholder.get()), SDL_DestroyRenderer) {
    if (!mRenderer) throw sdlFailure("cannot draw into memory");
}

SdlRenderer::SdlRenderer(SDL_Window& window)
    : mRenderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_TARGETTEXTURE), SDL_DestroyRenderer) {
    if (!mRenderer) throw sdlFailure("cannot draw into the window");
}

void SdlRenderer::setOrigin(int x, int y) {
    mFrame.x = x;
    mFrame.y = y;
}

PixelRect SdlRenderer::output() const {
    PixelRect size;
    SDL_GetRendererOutputSize(mRenderer.get(), &size.width, &size.height);
    return size;
}

Bitmap SdlRenderer::readFrame() {
    return readPixels(mFrame.width, mFrame.height);
}

SdlHandle<SDL_Texture> SdlRenderer::makeTexture(std::uint32_t format, int access, int width, int height) {
    return {SDL_CreateTexture(mRenderer.get(), format, access, width, height), SDL_DestroyTexture};
}

std::shared_ptr<const Renderer::Picture> SdlRenderer::upload(const Bitmap& bitmap) {
    const bool isOpaque = std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; });
    auto texture = makeTexture(isOpaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                               bitmap.width, bitmap.height);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * BYTES_PER_PIXEL);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return std::make_shared<SdlPicture>(std::move(texture), isOpaque);
}

void SdlRenderer::show(int width, int height, std::span<const Stroke> strokes) {
    if (mPlaceholder && (width != mFrame.width || height != mFrame.height)) {
        mMemoryFrame = makeTexture(SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, width, height);
    }
    mFrame.width = width;
    mFrame.height = height;
    SDL_SetRenderTarget(mRenderer.get(), mMemoryFrame.get());
    const SDL_Rect viewport = toSdl(mFrame);
    SDL_RenderSetViewport(mRenderer.get(), &viewport);
    draw(strokes, SDL_ALPHA_OPAQUE);
    SDL_RenderPresent(mRenderer.get());
}

Bitmap SdlRenderer::record(int width, int height, std::span<const Stroke> strokes) {
    const auto target = makeTexture(SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target || SDL_SetRenderTarget(mRenderer.get(), target.get()) != 0) return {};
    draw(strokes, SDL_ALPHA_TRANSPARENT);
    Bitmap bitmap = readPixels(width, height);
    SDL_SetRenderTarget(mRenderer.get(), mMemoryFrame.get());
    std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), straightened);
    return bitmap;
}

void SdlRenderer::draw(std::span<const Stroke> strokes, std::uint8_t backgroundAlpha) {
    SDL_RenderSetClipRect(mRenderer.get(), nullptr);
    SDL_SetRenderDrawColor(mRenderer.get(), 0, 0, 0, backgroundAlpha);
    SDL_RenderClear(mRenderer.get());
    for (const Stroke& stroke : strokes) drawStroke(mRenderer.get(), stroke);
}

Bitmap SdlRenderer::readPixels(int width, int height) {
    Bitmap bitmap{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    const SDL_Rect area{0, 0, width, height};
    SDL_RenderReadPixels(mRenderer.get(), &area, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(),
                         width * BYTES_PER_PIXEL);
    return bitmap;
}

}  // namespace tilvane
