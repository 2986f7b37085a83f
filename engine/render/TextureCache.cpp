/*
 * Rasterises SVG sprites to SDL textures on demand and keeps them by name and size step until the
 * cache is destroyed. Get picks the step with Bucket, so a sprite that changes size slightly can
 * reuse its texture. On a miss it loads the file at RasterSize, paints the caption on the surface
 * and uploads the result. Failures are kept as null entries, which the destructor passes over.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/render/SvgHeader.h"
#include "engine/text/Font.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {

TextureCache::~TextureCache()
{
    for (auto& [key, texture] : textures_) {
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
        }
    }
}

int TextureCache::Bucket(float longestSidePixels)
{
    // A side of 20 passes 8, 12 and 16 and gets 24. Anything above 1536 gets 2048, so a draw
    // larger than that is stretched from it.
    int size = 8;
    while (size < 2048) {
        if (longestSidePixels <= static_cast<float>(size)) {
            return size;
        }
        const int between = size + size / 2;
        if (longestSidePixels <= static_cast<float>(between)) {
            return between;
        }
        size *= 2;
    }
    return 2048;
}

void TextureCache::DrawCaption(SDL_Surface* surface, const std::filesystem::path& svg, Vector2 naturalSize)
{
    const std::optional<SvgHeader> header = SvgHeader::Read(svg);
    if (!header || !header->text || surface == nullptr || naturalSize.x <= 0.0f) {
        return;
    }
    // The caption size is in viewBox units and must shrink or grow with the picture: a sprite 256
    // units wide on a 128-pixel surface turns 24 into 12.
    const float scale = static_cast<float>(surface->w) / naturalSize.x;
    const int pixelSize = std::max(1, static_cast<int>(std::lround(header->textSize * scale)));
    TTF_Font* font = Font::Get(pixelSize);
    if (font == nullptr) {
        return; // Font::Get has logged it
    }
    const Color c = header->textColor;
    // Clamped first, because a value outside 0 to 1 would not fit a Uint8.
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    const SDL_Color color{channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
    SDL_Surface* caption = TTF_RenderUTF8_Blended(font, header->text->c_str(), color);
    if (caption == nullptr) {
        Log::Error("The caption of {} could not be drawn: {}", svg.string(), TTF_GetError());
        return;
    }
    SDL_SetSurfaceBlendMode(caption, SDL_BLENDMODE_BLEND);
    SDL_Rect at{(surface->w - caption->w) / 2, (surface->h - caption->h) / 2, caption->w, caption->h};
    SDL_BlitSurface(caption, nullptr, surface, &at);
    SDL_FreeSurface(caption);
}

std::pair<int, int> TextureCache::RasterSize(Vector2 naturalSize, int bucket)
{
    // Without a usable natural size there is no aspect to keep, so the raster is square.
    if (naturalSize.x <= 0.0f || naturalSize.y <= 0.0f) {
        return {bucket, bucket};
    }
    const float longest = std::max(naturalSize.x, naturalSize.y);
    // A natural size of 200 x 100 in bucket 48 gives 48 x 24; the minimum of 1 keeps a very thin
    // side from rounding to zero.
    const int w = std::max(1, static_cast<int>(std::lround(naturalSize.x / longest * static_cast<float>(bucket))));
    const int h = std::max(1, static_cast<int>(std::lround(naturalSize.y / longest * static_cast<float>(bucket))));
    return {w, h};
}

SDL_Texture* TextureCache::Get(
    std::string_view sprite, const std::filesystem::path& svg, Vector2 naturalSize, int pixelWidth, int pixelHeight)
{
    const int bucket = Bucket(static_cast<float>(std::max(pixelWidth, pixelHeight)));
    auto key = std::make_pair(std::string(sprite), bucket);
    if (const auto found = textures_.find(key); found != textures_.end()) {
        return found->second;
    }
    const auto [w, h] = RasterSize(naturalSize, bucket);
    SDL_Texture* texture = nullptr;
    if (SDL_RWops* file = SDL_RWFromFile(svg.string().c_str(), "rb")) {
        SDL_Surface* surface = IMG_LoadSizedSVG_RW(file, w, h);
        // IMG_LoadSizedSVG_RW leaves the stream open, so it is closed here whether or not the load
        // worked.
        SDL_RWclose(file);
        if (surface != nullptr) {
            // The caption has to go on before the upload, since the texture takes a copy of the
            // surface's pixels.
            DrawCaption(surface, svg, naturalSize);
            texture = SDL_CreateTextureFromSurface(renderer_, surface);
            SDL_FreeSurface(surface);
            if (texture != nullptr) {
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            }
        }
    }
    if (texture == nullptr) {
        // Remembered as failed, so a broken file costs one attempt and one log line per size.
        Log::Error("Sprite '{}' could not be drawn from {}: {}", sprite, svg.string(), SDL_GetError());
    }
    textures_.emplace(std::move(key), texture);
    return texture;
}

} // namespace engine
