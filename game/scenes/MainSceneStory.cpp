/*
 * Builds the opening story as a timeline over two canvases. A table of pictures and caption keys
 * is turned into screen objects, and each object is bound by track name to the tracks that show
 * it, fade it in or change the playing speed. The director, the speed controller and the intro
 * component share one object outside the story canvas, so they stay active while that canvas is
 * switched off. Tracks and bindings are completed before the timeline is handed to the director,
 * and the intro component receives its references last.
 */
#include "game/scenes/MainSceneStory.h"

#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/core/GameObject.h"
#include "engine/localization/LocalizedText.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Util.h"
#include "game/interface/intro/StartIntro.h"
#include "game/interface/intro/TimelineSpeedController.h"
#include "game/interface/intro/TimelineSpeedTrack.h"

#include <fmt/format.h>

#include <memory>
#include <string>

namespace MainSceneStory {

// The order here is the playing order: entry i starts at panelSeconds * i, and its picture and
// caption always go together.
const std::array<Panel, 7> panels{{
    {"story_panel_1", "story_caption_1"},
    {"story_panel_2", "story_caption_2"},
    {"story_panel_3", "story_caption_3"},
    {"story_panel_4", "story_caption_4"},
    {"story_panel_5", "story_caption_5"},
    {"story_panel_6", "story_caption_6"},
    {"story_panel_7", "story_caption_7"},
}};

namespace {

// Drawn over the HUD's canvas (10), which is off while the story plays anyway.
constexpr int kStorySortingOrder = 15;
// Seconds a panel takes to fade in over the one before.
constexpr float kFadeSeconds = 0.6f;

// Makes a root canvas that scales with the screen, weighing width and height equally. Both
// canvases come from here, so their layouts scale alike.
engine::Canvas& ScreenCanvas(const char* name, int sortingOrder)
{
    engine::GameObject& object = engine::GameObject::Create(name);
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.sortingOrder = sortingOrder;
    auto& scaler = object.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler.matchWidthOrHeight = 0.5f;
    object.AddComponent<engine::RectTransform>();
    return canvas;
}

// A panel fades in over the one before and brightens a little while it shows. Panels stay inside the screen:
// the software renderer of screenshots cannot draw pictures that reach past its edges.
std::shared_ptr<engine::AnimationClip> PanelMotion(int index)
{
    // The clip lasts through the following panel's fade as well. Alpha reaches 1 after 0.6 s and
    // has no later key, so the picture holds until its track turns it off.
    const float length = static_cast<float>(panelSeconds) + kFadeSeconds;
    auto clip = std::make_shared<engine::AnimationClip>(fmt::format("StoryPanel{}", index + 1), length);
    // The first panel starts opaque, since there is no earlier picture for it to fade in over.
    clip->Alpha("", {{0.0f, index == 0 ? 1.0f : 0.0f}, {kFadeSeconds, 1.0f}});
    return clip;
}

} // namespace

// Returns the GameUI canvas, which has no children yet, for the caller to fill; the story is wired
// up but not started here.
engine::Canvas& Build()
{
    engine::Canvas& gameUI = ScreenCanvas("GameUI", 0);

    engine::Canvas& storyCanvas = ScreenCanvas("StartTimeline", kStorySortingOrder);
    engine::GameObject& story = storyCanvas.gameObject();
    // A black backdrop that also keeps every tap off the scene below.
    engine::GameObject& backdrop = engine::GameObject::Create("StoryBackdrop", &story.transform());
    backdrop.AddComponent<engine::RectTransform>().Stretch();
    backdrop.AddComponent<engine::Image>().color = {0.0f, 0.0f, 0.02f, 1.0f};

    auto timeline = std::make_shared<engine::TimelineAsset>("Story");
    timeline->fixedDuration = storyEnd;
    engine::GameObject& directorObject = engine::GameObject::Create("StoryDirector");
    auto& director = directorObject.AddComponent<engine::PlayableDirector>();

    std::vector<engine::GameObject*> captions;
    // Panels are created in playing order, after the backdrop and before the caption bar. Later
    // siblings draw on top, so each panel can fade in over the one before while the captions stay
    // above them all.
    for (size_t i = 0; i < panels.size(); ++i) {
        const int index = static_cast<int>(i);
        engine::GameObject& panel = engine::GameObject::Create(fmt::format("StoryPanel{}", i + 1), &story.transform());
        panel.AddComponent<engine::RectTransform>().Stretch();
        auto& image = panel.AddComponent<engine::Image>();
        image.sprite = std::string(panels[i].sprite);
        image.raycastTarget = false;
        panel.SetActive(false);
        // Each panel stays up through the next one's fade, so no black shows between them.
        const double start = panelSeconds * index;
        // Panel 1 runs from 0 to panelSeconds + 0.6 while panel 2 starts at panelSeconds, giving
        // 0.6 s of overlap. The last panel has no successor and runs on to storyEnd.
        const double shown = i + 1 < panels.size() ? panelSeconds + kFadeSeconds : storyEnd - start;
        const std::string panelTrack = fmt::format("Panel{}", i + 1);
        // The panel is left inactive once the timeline is over. The name passed here must equal
        // the one in the binding below, as it is the only link between track and object.
        timeline->ActivationTrack(panelTrack).PostPlayback(engine::ActivationPostPlayback::Inactive).Clip(start, shown);
        director.SetBinding(panelTrack, &panel);
        const std::string motionTrack = fmt::format("PanelMotion{}", i + 1);
        timeline->AnimationTrack(motionTrack).Clip(start, shown).Animation(PanelMotion(index));
        director.SetBinding(motionTrack, &panel);
    }

    // The caption bar across the foot of the screen, one caption per panel.
    engine::GameObject& bar = engine::GameObject::Create("CaptionBar", &story.transform());
    auto& barRect = bar.AddComponent<engine::RectTransform>();
    barRect.anchorMin = barRect.anchorMax = barRect.pivot = {0.5f, 0.0f};
    barRect.anchoredPosition = {0.0f, 40.0f};
    // The frame is 120 units wider than a caption, 60 on each side, and 190 high against 160,
    // which leaves 15 above and below.
    barRect.sizeDelta = {captionWidth + 120.0f, 190.0f};
    auto& barImage = bar.AddComponent<engine::Image>();
    barImage.sprite = "story_caption_frame";
    barImage.raycastTarget = false;
    for (size_t i = 0; i < panels.size(); ++i) {
        engine::GameObject& caption
            = engine::GameObject::Create(fmt::format("StoryCaption{}", i + 1), &bar.transform());
        auto& rect = caption.AddComponent<engine::RectTransform>();
        rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
        rect.sizeDelta = {captionWidth, 160.0f};
        auto& text = caption.AddComponent<engine::Text>();
        text.fontSize = captionFontSize;
        text.alignment = engine::TextAnchor::MiddleCenter;
        text.color = {0.92f, 0.97f, 1.0f, 1.0f};
        text.richText = false;
        caption.AddComponent<engine::LocalizedText>().SetEntry(
            std::string(Util::uiTable), std::string(panels[i].captionKey));
        caption.SetActive(false);
        const std::string track = fmt::format("Caption{}", i + 1);
        const double start = panelSeconds * static_cast<double>(i);
        // Unlike the panels, captions don't overlap: each goes off as the next comes on, so two
        // texts never share the bar.
        const double shown = i + 1 < panels.size() ? panelSeconds : storyEnd - start;
        timeline->ActivationTrack(track).PostPlayback(engine::ActivationPostPlayback::Inactive).Clip(start, shown);
        director.SetBinding(track, &caption);
        captions.push_back(&caption);
    }

    // The attack on the shield plays at half speed, easing in and out of it.
    engine::TimelineTrack& speed = TimelineSpeedTrack::Create(*timeline, "Speed");
    // The start uses the same formula as the panels, so slowPanel is a zero-based index and the
    // clip covers that panel's own time without the closing fade.
    TimelineSpeedTrack::AddClip(speed, panelSeconds * slowPanel, panelSeconds, slowSpeed)
        .BlendIn(speedBlendSeconds)
        .BlendOut(speedBlendSeconds);
    auto& controller = directorObject.AddComponent<TimelineSpeedController>();
    controller.director = &director;
    director.SetBinding("Speed", &directorObject);

    // The signal lies 0.1 s before the timeline's end, so it is reached while the story is still
    // playing.
    timeline->SignalTrack("End").Signal(storyEnd - 0.1, "MovieOff");
    director.SetBinding("End", &directorObject);
    director.SetTimeline(timeline);

    // Only the canvas with the pictures is switched off. The director's object isn't its child, so
    // StartIntro below is added to an active object and can turn the story on through its
    // reference.
    story.SetActive(false);
    auto& intro = directorObject.AddComponent<StartIntro>();
    intro.playable = &director;
    intro.startTimeline = &story;
    intro.gameUI = &gameUI;
    return gameUI;
}

} // namespace MainSceneStory
