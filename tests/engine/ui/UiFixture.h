#pragma once
// A headless engine with a 1920 x 1080 screen, builders for canvases and boxes, and injected pointer input.

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace uitest {

using engine::Vector2;

/// Writes every pointer event it receives to a shared log as "<event> <object name>".
class EventRecorder : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler,
                      public engine::IDropHandler {
public:
    explicit EventRecorder(std::vector<std::string>& log)
        : log_(&log)
    {
    }
    void OnPointerDown(engine::PointerEventData&) override { Write("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Write("up"); }
    void OnPointerClick(engine::PointerEventData&) override { Write("click"); }
    void OnBeginDrag(engine::PointerEventData& e) override
    {
        Write("begin");
        beginPress = e.pressPosition;
    }
    void OnDrag(engine::PointerEventData&) override { Write("drag"); }
    void OnEndDrag(engine::PointerEventData&) override { Write("end"); }
    void OnDrop(engine::PointerEventData& e) override
    {
        Write("drop");
        droppedFrom = e.pointerDrag;
    }

    Vector2 beginPress{};
    engine::GameObject* droppedFrom = nullptr;

private:
    void Write(const char* what) { log_->push_back(std::string(what) + " " + gameObject().name); }
    std::vector<std::string>* log_;
};

/// Counts clicks only.
class ClickCounter : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData&) override { ++clicks; }
    int clicks = 0;
};

/// A screenshot read back, for counting pixels of a kind in a box.
class Shot {
public:
    explicit Shot(const std::string& png)
    {
        if (SDL_Surface* loaded = IMG_Load(png.c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Shot()
    {
        if (surface_ != nullptr) {
            SDL_FreeSurface(surface_);
        }
    }
    Shot(const Shot&) = delete;
    Shot& operator=(const Shot&) = delete;

    bool isLoaded() const { return surface_ != nullptr; }

    /// Pixels in the box [x0, x1) x [y0, y1) for which `test(r, g, b)` holds.
    int Count(int x0, int y0, int x1, int y1, const std::function<bool(int, int, int)>& test) const
    {
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(y1, surface_->h); ++y) {
            for (int x = std::max(0, x0); x < std::min(x1, surface_->w); ++x) {
                const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
                n += test(p[0], p[1], p[2]) ? 1 : 0;
            }
        }
        return n;
    }
    /// Pixels clearly brighter than the dark background.
    int Lit(int x0, int y0, int x1, int y1) const
    {
        return Count(x0, y0, x1, y1, [](int r, int g, int b) { return r > 100 || g > 100 || b > 100; });
    }

private:
    SDL_Surface* surface_ = nullptr;
};

class UiFixture : public ::testing::Test {
protected:
    static constexpr float kWidth = 1920.0f;
    static constexpr float kHeight = 1080.0f;

    UiFixture() { h.app().renderer.SetHeadlessSize(static_cast<int>(kWidth), static_cast<int>(kHeight)); }

    engine::Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0)
    {
        engine::GameObject& object = engine::GameObject::Create(name);
        auto& canvas = object.AddComponent<engine::Canvas>();
        canvas.sortingOrder = sortingOrder;
        return canvas;
    }

    /// A box under `parent` with point anchors at the parent's centre: `center` is its offset from there.
    engine::RectTransform& Box(engine::Component& parent, const std::string& name, Vector2 center, Vector2 size)
    {
        engine::GameObject& object = engine::GameObject::Create(name, &parent.transform());
        auto& rt = object.AddComponent<engine::RectTransform>();
        rt.anchoredPosition = center;
        rt.sizeDelta = size;
        return rt;
    }

    engine::Image& ImageBox(engine::Component& parent, const std::string& name, Vector2 center, Vector2 size)
    {
        return Box(parent, name, center, size).gameObject().AddComponent<engine::Image>();
    }

    /// Screen pixel (y down) of a point given in canvas units from the screen's centre (y up), at scale 1.
    static Vector2 Screen(Vector2 fromCenter) { return {kWidth * 0.5f + fromCenter.x, kHeight * 0.5f - fromCenter.y}; }

    engine::Input& input() { return h.app().input; }
    engine::EventSystem& events() { return h.app().eventSystem; }

    void Press(Vector2 screen)
    {
        input().InjectPress(screen);
        h.Step();
    }
    void MoveTo(Vector2 screen)
    {
        input().InjectMove(screen);
        h.Step();
    }
    void Release(Vector2 screen)
    {
        input().InjectRelease(screen);
        h.Step();
    }
    void Tap(Vector2 screen)
    {
        Press(screen);
        Release(screen);
    }
    /// Press at `from`, move to `to` in `steps` frames, release there.
    void Drag(Vector2 from, Vector2 to, int steps = 4)
    {
        Press(from);
        for (int i = 1; i <= steps; ++i) {
            MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        }
        Release(to);
    }

    /// Renders a frame of `width` x `height` in software and reads it back.
    std::unique_ptr<Shot> Screenshot(int width, int height)
    {
        const std::string png = (h.dataDir().path() / "shot.png").string();
        EXPECT_TRUE(h.app().renderer.Screenshot(png, width, height));
        auto shot = std::make_unique<Shot>(png);
        EXPECT_TRUE(shot->isLoaded());
        return shot;
    }

    support::EngineHarness h;
};

} // namespace uitest
