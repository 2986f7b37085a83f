#pragma once
// Reads back a PNG screenshot and answers questions about its pixels.

#include <SDL.h>

#include <filesystem>
#include <memory>

namespace support {

struct Pixel {
    int r, g, b;
};

class ShotImage {
public:
    explicit ShotImage(const std::filesystem::path& png);
    bool loaded() const { return surface_ != nullptr; }
    /// The pixel at (x, y), y down; the caller keeps within the image.
    Pixel At(int x, int y) const;
    /// Pixels in the rectangle [x0, x1) x [y0, y1) for which `match` holds.
    template <class F> int Count(int x0, int y0, int x1, int y1, F match) const
    {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                n += match(At(x, y)) ? 1 : 0;
            }
        }
        return n;
    }

private:
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_;
};

} // namespace support
