#pragma once
// Draws a frame: clears to the main camera's colour, paints the world's renderers in sorting order, then the passes.

#include "engine/core/Math.h"
#include "engine/render/ArtIndex.h"
#include "engine/render/RenderContext.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextureCache;
class Window;

/// One per application, owned by it and current while it lives. Draws into the window's hardware renderer
/// each frame, or into a software surface for a screenshot; a headless run draws nothing and makes no
/// textures unless a screenshot is taken.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    static Renderer& Current();
    /// The current renderer, or nullptr outside a running application.
    static Renderer* TryCurrent();
    static void SetCurrent(Renderer* renderer);

    /// Draws every frame into `window`'s SDL renderer from now on.
    void AttachWindow(Window& window);
    /// Releases everything made for the window; call before the window closes.
    void DetachWindow();

    /// Adds a drawing pass; passes run in ascending `order` after the world (cameras and sprites, order 0).
    /// The UI uses order 100 for its canvases. Returns an id for RemovePass.
    /// A pass with a negative order runs after the clear and before the world. Equal orders run in the order
    /// they were added. A pass may remove itself or others while it runs.
    int AddPass(int order, std::function<void(RenderContext&)> pass);
    void RemovePass(int id);

    /// A texture of `sprite` (the name of data/art/**/<sprite>.svg, without folder or extension) rasterised at
    /// about `pixelWidth` x `pixelHeight` (cached per size bucket); nullptr (and one log line) when missing.
    /// It belongs to the target being drawn (inside a draw) or the window (outside one); headless outside a
    /// screenshot there is no target and the result is nullptr without a log line.
    SDL_Texture* SpriteTexture(std::string_view sprite, int pixelWidth, int pixelHeight);
    /// Natural size of the sprite's SVG in its own units (its viewBox), for aspect ratios; {0,0} when missing.
    Vector2 SpriteSize(std::string_view sprite);
    /// Whether data/art holds the sprite; does not log.
    bool HasSprite(std::string_view sprite);

    /// Renders one frame into a software surface of `width` x `height` and writes it as PNG; false on failure.
    bool Screenshot(const std::filesystem::path& png, int width, int height);

    /// Frame step: draws the frame into the window and shows it. Nothing happens without a window.
    void RenderFrame();
    /// Draws the scene into `context` (clear, passes before the world, world, passes after) without showing
    /// it. Textures come from `cache`, which must belong to `context.renderer`.
    void Draw(RenderContext& context, TextureCache& cache);

    /// Pixel size of the current output: the target being drawn, else the window's renderer output, else the
    /// headless size (1280 x 720 unless set).
    int OutputWidth() const;
    int OutputHeight() const;
    void SetHeadlessSize(int width, int height);

    /// The sprites under the art folder (data/art unless set).
    ArtIndex& art() { return art_; }
    void SetArtRoot(std::filesystem::path root) { art_.SetRoot(std::move(root)); }

    /// `listener` is told just before an SDL renderer this Renderer drew into is destroyed (the software
    /// renderer after each screenshot, the window's at shutdown), so that textures made for it can go first.
    int AddTargetReleasedListener(std::function<void(SDL_Renderer*)> listener);
    void RemoveTargetReleasedListener(int id);

    /// Number of world renderer draws in the last frame drawn (all cameras together).
    int lastWorldDrawCount() const { return lastWorldDrawCount_; }

    /// Logs `message` as a warning the first time `key` is seen by the current renderer (plainly when there
    /// is none), so a per-frame problem costs one line.
    static void WarnOnce(const std::string& key, std::string_view message);

private:
    struct Pass {
        int id;
        int order;
        std::function<void(RenderContext&)> draw;
    };

    void RunPasses(RenderContext& context, bool beforeWorld);
    void DrawWorld(RenderContext& context);
    void ReleaseTarget(SDL_Renderer* target);

    ArtIndex art_;
    std::vector<Pass> passes_;
    int nextPassId_ = 1;
    std::vector<std::pair<int, std::function<void(SDL_Renderer*)>>> releaseListeners_;
    int nextListenerId_ = 1;

    SDL_Renderer* windowRenderer_ = nullptr;
    std::unique_ptr<TextureCache> windowCache_;
    RenderContext* drawing_ = nullptr;
    TextureCache* drawingCache_ = nullptr;
    int headlessWidth_ = 1280;
    int headlessHeight_ = 720;
    int lastWorldDrawCount_ = 0;
    std::set<std::string, std::less<>> warned_;
};

} // namespace engine
