#pragma once
// A headless engine with an art folder of plain test sprites, a main camera, and screenshots read back as pixels.

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "support/EngineHarness.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cmath>
#include <fstream>
#include <string>

namespace rendertest {

/// An RGBA pixel read back from a screenshot, 0 to 255 per channel.
struct Pixel {
    int r = 0;
    int g = 0;
    int b = 0;
    int a = 0;
};

inline std::ostream& operator<<(std::ostream& out, const Pixel& p)
{
    return out << "(" << p.r << ", " << p.g << ", " << p.b << ", " << p.a << ")";
}

/// Whether every colour channel of `p` is within `tolerance` of (r, g, b).
inline bool NearWithin(const Pixel& p, int r, int g, int b, int tolerance)
{
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

/// Whether `p` is (r, g, b) up to the rounding of blending and scaling.
inline bool Near(const Pixel& p, int r, int g, int b) { return NearWithin(p, r, g, b, 6); }

/// A PNG loaded for reading pixels.
class Picture {
public:
    explicit Picture(const std::filesystem::path& png)
    {
        if (SDL_Surface* loaded = IMG_Load(png.string().c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture()
    {
        if (surface_ != nullptr) {
            SDL_FreeSurface(surface_);
        }
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool IsLoaded() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    Pixel At(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
            ADD_FAILURE() << "pixel (" << x << ", " << y << ") is outside the picture";
            return {};
        }
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        const Uint8* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

private:
    SDL_Surface* surface_ = nullptr;
};

/// Output 320 x 180 with a main camera of orthographic size 1.8 at the origin: 50 pixels per world unit,
/// world (0, 0) at pixel (160, 90). The art folder holds "red" (100 x 100: one world unit), "halves" (left
/// red, right blue), "white", "wide" (200 x 100) and the placeholder "missing" (magenta).
class RenderFixture : public ::testing::Test {
public:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;

    RenderFixture()
    {
        WriteSvg("red",
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><rect width="100" height="100" fill="#ff0000"/></svg>)");
        WriteSvg("white",
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><rect width="100" height="100" fill="#ffffff"/></svg>)");
        WriteSvg("halves",
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><rect width="50" height="100" fill="#ff0000"/><rect x="50" width="50" height="100" fill="#0000ff"/></svg>)");
        WriteSvg("wide",
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100"><rect width="200" height="100" fill="#00ff00"/></svg>)");
        WriteSvg("missing",
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><rect width="100" height="100" fill="#ff00ff"/></svg>)");
        renderer().SetArtRoot(art_.path());
        renderer().SetHeadlessSize(kWidth, kHeight);
        engine::SortingLayers::ResetToDefault();

        auto& cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject.tag = "MainCamera";
        cameraObject.transform().localPosition = {0.0f, 0.0f, -10.0f};
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->orthographicSize = 1.8f;
        camera->backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
    }
    ~RenderFixture() override { engine::SortingLayers::ResetToDefault(); }

    engine::Renderer& renderer() { return h.app().renderer; }

    void WriteSvg(const std::string& name, const std::string& text, const std::string& folder = "test")
    {
        std::filesystem::create_directories(art_.path() / folder);
        std::ofstream(art_.path() / folder / (name + ".svg")) << text;
    }

    /// Takes a screenshot of the current scene at the fixture's size and reads it back.
    std::unique_ptr<Picture> Shoot()
    {
        const auto png = shots_.path() / ("shot" + std::to_string(shotCount_++) + ".png");
        EXPECT_TRUE(renderer().Screenshot(png, kWidth, kHeight));
        return std::make_unique<Picture>(png);
    }

    /// Pixel of world point (x, y) under the fixture's camera.
    static std::pair<int, int> PixelOf(float x, float y)
    {
        return {static_cast<int>(std::lround(160.0f + x * 50.0f)), static_cast<int>(std::lround(90.0f - y * 50.0f))};
    }

    support::EngineHarness h;
    engine::Camera* camera = nullptr;

private:
    support::TempDir art_{"orveil-art"};
    support::TempDir shots_{"orveil-shots"};
    int shotCount_ = 0;
};

} // namespace rendertest
