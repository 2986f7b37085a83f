#pragma once
// Sprite textures rasterised for one SDL renderer, kept per sprite and size bucket.

#include "engine/core/Math.h"

#include <SDL.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

/// Textures belong to the SDL renderer they were made for; the cache destroys them with itself, so it
/// must go before its renderer does.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer)
        : renderer_(renderer)
    {
    }
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }

    /// The texture of `sprite` (file `svg`, natural size `naturalSize`) at the bucket covering
    /// `pixelWidth` x `pixelHeight`; nullptr when the file cannot be rasterised (logged once per sprite).
    SDL_Texture* Get(std::string_view sprite, const std::filesystem::path& svg, Vector2 naturalSize, int pixelWidth,
        int pixelHeight);

    /// Longest side, in pixels, of the texture made for a draw of about `longestSidePixels`: the next step of
    /// 8, 12, 16, 24, 32, 48 ... (powers of two and one and a half times them), at most 2048.
    static int Bucket(float longestSidePixels);
    /// Pixel size of a texture whose longest side is `bucket` with the aspect of `naturalSize`.
    static std::pair<int, int> RasterSize(Vector2 naturalSize, int bucket);

    /// Draws the caption an SVG root declares (`data-text`, see SvgHeader) centred onto `surface`, the file
    /// rasterised at its width; nothing when the file declares none.
    static void DrawCaption(SDL_Surface* surface, const std::filesystem::path& svg, Vector2 naturalSize);

    std::size_t textureCount() const { return textures_.size(); }

private:
    SDL_Renderer* renderer_;
    std::map<std::pair<std::string, int>, SDL_Texture*, std::less<>> textures_;
};

} // namespace engine
