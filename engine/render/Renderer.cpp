/*
 * Runs the drawing of a frame, either into the window or into a software surface for a screenshot.
 * RenderFrame and Screenshot each prepare a context and a matching texture cache and hand them to
 * Draw, which clears, runs the negative-order passes, draws the world for each camera and runs the
 * remaining passes. While Draw runs, the context and cache are kept in members, so SpriteTexture
 * and the output size queries answer for the target being painted. Before a target goes away,
 * ReleaseTarget tells the listeners while its SDL renderer still exists.
 */
#include "engine/render/Renderer.h"

#include "engine/app/Window.h"
#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/TextureCache.h"
#include "engine/render/WorldRenderer.h"

#include <fmt/format.h>

#include <SDL_image.h>

#include <algorithm>

namespace engine {
namespace {

// Set through SetCurrent, not by the constructor. The destructor clears it only when it still
// points at the renderer being destroyed.
Renderer* currentRenderer = nullptr;

// Clamping keeps the cast in range, and adding 0.5 rounds to nearest: 0.5 becomes 127.5, then 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

/// Restores the drawing target when a draw ends, also by a fault.
template <class T> class Restore {
public:
    // The old value is saved in the initialiser list, before the body overwrites the slot.
    Restore(T& slot, T value)
        : slot_(slot)
        , saved_(slot)
    {
        slot_ = value;
    }
    ~Restore() { slot_ = saved_; }
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;

private:
    T& slot_;
    T saved_;
};

} // namespace

Renderer::Renderer() = default;

Renderer::~Renderer()
{
    DetachWindow();
    if (currentRenderer == this) {
        currentRenderer = nullptr;
    }
}

Renderer& Renderer::Current()
{
    if (currentRenderer == nullptr) {
        RaiseFault("no Renderer is running");
    }
    return *currentRenderer;
}

Renderer* Renderer::TryCurrent() { return currentRenderer; }

void Renderer::SetCurrent(Renderer* renderer) { currentRenderer = renderer; }

void Renderer::AttachWindow(Window& window)
{
    // Attaching again first releases what was made for the previous window.
    DetachWindow();
    windowRenderer_ = window.renderer();
    if (windowRenderer_ != nullptr) {
        windowCache_ = std::make_unique<TextureCache>(windowRenderer_);
        SDL_SetRenderDrawBlendMode(windowRenderer_, SDL_BLENDMODE_BLEND);
    }
}

void Renderer::DetachWindow()
{
    if (windowRenderer_ == nullptr) {
        return;
    }
    // Listeners and the cache let go of their textures while the SDL renderer is still known; the
    // pointer is cleared last.
    ReleaseTarget(windowRenderer_);
    windowCache_.reset();
    windowRenderer_ = nullptr;
}

void Renderer::ReleaseTarget(SDL_Renderer* target)
{
    // Iterates over a copy, so a listener may add or remove listeners without invalidating the
    // loop.
    const auto listeners = releaseListeners_;
    // Not a structured binding: clang 14 (the fuzz build) cannot capture one.
    for (const auto& entry : listeners) {
        Guard("render target release", [&] { entry.second(target); });
    }
}

int Renderer::AddPass(int order, std::function<void(RenderContext&)> pass)
{
    const int id = nextPassId_++;
    passes_.push_back(Pass{id, order, std::move(pass)});
    // The list stays sorted here, so RunPasses can take it as it stands.
    std::stable_sort(passes_.begin(), passes_.end(), [](const Pass& a, const Pass& b) { return a.order < b.order; });
    return id;
}

void Renderer::RemovePass(int id)
{
    std::erase_if(passes_, [id](const Pass& p) { return p.id == id; });
}

int Renderer::AddTargetReleasedListener(std::function<void(SDL_Renderer*)> listener)
{
    const int id = nextListenerId_++;
    releaseListeners_.emplace_back(id, std::move(listener));
    return id;
}

void Renderer::RemoveTargetReleasedListener(int id)
{
    std::erase_if(releaseListeners_, [id](const auto& entry) { return entry.first == id; });
}

void Renderer::WarnOnce(const std::string& key, std::string_view message)
{
    if (currentRenderer != nullptr) {
        // insert reports false in second when the key was already present, which marks a repeat.
        if (!currentRenderer->warned_.insert(key).second) {
            return;
        }
    }
    Log::Warn(message);
}

bool Renderer::HasSprite(std::string_view sprite) { return art_.Has(sprite); }

Vector2 Renderer::SpriteSize(std::string_view sprite)
{
    if (!art_.Has(sprite)) {
        // SpriteTexture uses the same key, so a missing sprite is logged once whichever of the two
        // is asked first.
        WarnOnce(fmt::format("sprite:{}", sprite), fmt::format("Sprite '{}' does not exist in the art folder", sprite));
        return {};
    }
    return art_.Size(sprite).value_or(Vector2{});
}

SDL_Texture* Renderer::SpriteTexture(std::string_view sprite, int pixelWidth, int pixelHeight)
{
    // SDL textures belong to the renderer that made them, so a screenshot in progress must use its
    // own cache even when a window is attached.
    TextureCache* cache = drawingCache_ != nullptr ? drawingCache_ : windowCache_.get();
    if (cache == nullptr) {
        return nullptr;
    }
    const auto file = art_.Find(sprite);
    if (!file) {
        WarnOnce(fmt::format("sprite:{}", sprite), fmt::format("Sprite '{}' does not exist in the art folder", sprite));
        return nullptr;
    }
    const auto size = art_.Size(sprite);
    if (!size) {
        return nullptr;
    }
    // A tiny sprite can round down to 0 pixels, so each side is raised to at least 1.
    return cache->Get(sprite, *file, *size, std::max(1, pixelWidth), std::max(1, pixelHeight));
}

int Renderer::OutputWidth() const
{
    if (drawing_ != nullptr) {
        return drawing_->width;
    }
    if (windowRenderer_ != nullptr) {
        int w = 0;
        // A failed query or a size of zero falls through to the headless size, so callers get a
        // positive width.
        if (SDL_GetRendererOutputSize(windowRenderer_, &w, nullptr) == 0 && w > 0) {
            return w;
        }
    }
    return headlessWidth_;
}

int Renderer::OutputHeight() const
{
    if (drawing_ != nullptr) {
        return drawing_->height;
    }
    if (windowRenderer_ != nullptr) {
        int h = 0;
        if (SDL_GetRendererOutputSize(windowRenderer_, nullptr, &h) == 0 && h > 0) {
            return h;
        }
    }
    return headlessHeight_;
}

void Renderer::SetHeadlessSize(int width, int height)
{
    headlessWidth_ = std::max(1, width);
    headlessHeight_ = std::max(1, height);
}

void Renderer::RunPasses(RenderContext& context, bool beforeWorld)
{
    // Ids, not the passes themselves: a pass may add or remove passes while it runs.
    std::vector<int> ids;
    for (const Pass& p : passes_) {
        // Splits the passes by sign: order -5 belongs to the call before the world, 0 and 100 to
        // the call after it.
        if ((p.order < 0) == beforeWorld) {
            ids.push_back(p.id);
        }
    }
    for (const int id : ids) {
        // Looked up again because an earlier pass may have removed this one. A pass added
        // meanwhile is not among the ids and waits for a later call.
        const auto found = std::find_if(passes_.begin(), passes_.end(), [id](const Pass& p) { return p.id == id; });
        if (found == passes_.end()) {
            continue;
        }
        // Runs a copy: a pass that removes itself, or adds one and makes the vector grow, would
        // otherwise destroy or move the function while it executes.
        const auto draw = found->draw;
        Guard("drawing pass", [&] { draw(context); });
    }
}

void Renderer::DrawWorld(RenderContext& context)
{
    const std::vector<WorldRenderer*> ordered = WorldRenderer::InDrawingOrder();
    for (Camera* camera : Camera::allCameras()) {
        for (WorldRenderer* item : ordered) {
            // The try block sits inside the loop, so one failing item is reported and the rest
            // still draw.
            try {
                item->Draw(context, *camera);
                // Counted only when Draw returns normally, once per camera: 10 items under 2
                // cameras give 20.
                ++lastWorldDrawCount_;
            } catch (...) {
                ReportFault(fmt::format("draw of {} on '{}'", item->TypeName(), item->gameObject().name),
                    std::current_exception());
            }
        }
    }
}

void Renderer::Draw(RenderContext& context, TextureCache& cache)
{
    // Both members return to their earlier values on every exit from Draw, including an exception.
    Restore<RenderContext*> target(drawing_, &context);
    Restore<TextureCache*> textures(drawingCache_, &cache);
    lastWorldDrawCount_ = 0;

    const Camera* main = Camera::main();
    const Color background = main != nullptr ? main->backgroundColor : Color{0.02f, 0.03f, 0.08f, 1.0f};
    SDL_SetRenderDrawBlendMode(context.renderer, SDL_BLENDMODE_NONE);
    // The camera's alpha is ignored; the background is cleared with alpha 255.
    SDL_SetRenderDrawColor(context.renderer, Channel(background.r), Channel(background.g), Channel(background.b), 255);
    SDL_RenderClear(context.renderer);
    SDL_SetRenderDrawBlendMode(context.renderer, SDL_BLENDMODE_BLEND);

    RunPasses(context, true);
    DrawWorld(context);
    RunPasses(context, false);
}

void Renderer::RenderFrame()
{
    if (windowRenderer_ == nullptr || !windowCache_) {
        return;
    }
    RenderContext context{windowRenderer_, 0, 0};
    // Asked anew each frame, so the context follows changes of the window's size.
    SDL_GetRendererOutputSize(windowRenderer_, &context.width, &context.height);
    Draw(context, *windowCache_);
    SDL_RenderPresent(windowRenderer_);
}

bool Renderer::Screenshot(const std::filesystem::path& png, int width, int height)
{
    if (width <= 0 || height <= 0) {
        Log::Error("Screenshot {} not taken: size {}x{} is empty", png.string(), width, height);
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        Log::Error("Screenshot {} not taken: {}", png.string(), SDL_GetError());
        return false;
    }
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
    if (software == nullptr) {
        Log::Error("Screenshot {} not taken: {}", png.string(), SDL_GetError());
        SDL_FreeSurface(surface);
        return false;
    }
    {
        TextureCache cache(software);
        RenderContext context{software, width, height};
        Draw(context, cache);
        // SDL may queue drawing commands; flushing makes sure that the pixels have reached the
        // surface before it is saved.
        SDL_RenderFlush(software);
        ReleaseTarget(software);
    }
    SDL_DestroyRenderer(software);
    // The surface is separate from the software renderer and still holds the picture after that is
    // destroyed. IMG_SavePNG returns 0 on success.
    const bool saved = IMG_SavePNG(surface, png.string().c_str()) == 0;
    if (!saved) {
        Log::Error("Screenshot {} could not be written: {}", png.string(), SDL_GetError());
    } else {
        Log::Info("Screenshot written to {} ({}x{})", png.string(), width, height);
    }
    SDL_FreeSurface(surface);
    return saved;
}

} // namespace engine
