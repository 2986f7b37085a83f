/*
 * Loads a picture and converts it to four bytes per pixel, the layout At relies on.
 */
#include "support/ShotImage.h"

#include <SDL_image.h>

namespace support {

ShotImage::ShotImage(const std::filesystem::path& png)
    : surface_(IMG_Load(png.string().c_str()), SDL_FreeSurface)
{
    if (surface_) {
        surface_.reset(SDL_ConvertSurfaceFormat(surface_.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
}

Pixel ShotImage::At(int x, int y) const
{
    // Rows lie pitch bytes apart, which can exceed width times four.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint8* p = row + x * 4;
    return {p[0], p[1], p[2]};
}

} // namespace support
