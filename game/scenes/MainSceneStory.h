#pragma once
// MainScene's first-launch story and its own interface canvas.

#include "engine/ui/Canvas.h"

#include <array>
#include <string_view>

namespace MainSceneStory {

/// The story's panels in order: each its picture and the UI Table key of its caption.
struct Panel {
    std::string_view sprite;
    std::string_view captionKey;
};
extern const std::array<Panel, 7> panels;

/// Timeline seconds each panel shows, the speed clip's place and speed, and the end of the story.
inline constexpr double panelSeconds = 3.5;
inline constexpr int slowPanel = 4;
inline constexpr float slowSpeed = 0.5f;
inline constexpr double speedBlendSeconds = 0.5;
inline constexpr double storyEnd = panelSeconds * 7 + 0.4;

/// Width and font size of the caption, in canvas units of the 1920x1080 reference layout.
inline constexpr float captionWidth = 1500.0f;
inline constexpr float captionFontSize = 44.0f;

/// Builds the scene's interface canvas "GameUI" (returned) and the story: the full-screen "StartTimeline" canvas of
/// panels and captions, its director "StoryDirector" with the speed track, and the StartIntro that plays it.
engine::Canvas& Build();

} // namespace MainSceneStory
