#include "game/interface/intro/StartIntro.h"

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/GameManager.h"

#include <algorithm>

namespace {

/// Whether the timeline ends the story by itself: a signal marker calling MovieOff.
bool HasEndSignal(const engine::TimelineAsset& timeline)
{
    for (const engine::TimelineTrack& track : timeline.tracks()) {
        if (track.kind != engine::TrackKind::Signal) {
            continue;
        }
        const auto& markers = track.markers();
        if (std::any_of(markers.begin(), markers.end(),
                [](const engine::SignalMarker& marker) { return marker.operation == "MovieOff"; })) {
            return true;
        }
    }
    return false;
}

} // namespace

void StartIntro::DeclareOperations(engine::OperationTable& table)
{
    table.Add("MovieOn", [this] { MovieOn(); });
    table.Add("MovieOff", [this] { MovieOff(); });
}

void StartIntro::Awake()
{
    moviePlayCheck = engine::PlayerPrefs::Current().GetString(prefKey, "on");
    if (!playable) {
        engine::Log::Error("StartIntro on '{}' has no story director; the story cannot play", gameObject().name);
        return;
    }
    const auto& timeline = playable->timeline();
    if (!timeline || !HasEndSignal(*timeline)) {
        engine::Log::Error(
            "The story timeline of '{}' has no end signal to MovieOff; the director's stop ends it", gameObject().name);
    }
    // The story also ends when its director stops for any other reason, so the HUD always comes back.
    listened_ = playable;
    stoppedHandler_ = playable->stopped.Add([this](engine::PlayableDirector&) { MovieOff(); }, this, Life());
}

void StartIntro::Start()
{
    // Started directly in a game scene (test mode) the story is left out, as is its preference.
    const bool isTestMode = GameManager::HasInstance() && GameManager::Instance().isGameTestCheck;
    if (moviePlayCheck != "on" || isTestMode || !playable) {
        MovieOff();
        return;
    }
    if (gameUI) {
        gameUI->SetEnabled(false);
    }
    MovieOn();
    if (startTimeline) {
        startTimeline->SetActive(true);
    }
    playable->Play();
    // Set at once, so that leaving during the story does not show it again.
    engine::PlayerPrefs::Current().SetString(prefKey, "off");
}

void StartIntro::OnDestroy()
{
    if (listened_) {
        listened_->stopped.Remove(stoppedHandler_);
    }
}

void StartIntro::MovieOn()
{
    if (GameManager::HasInstance()) {
        GameManager::Instance().isTimelineCheck = true;
    }
}

void StartIntro::MovieOff()
{
    // Hiding the panels may stop the director, whose stop notice comes back here.
    if (isEnding_) {
        return;
    }
    isEnding_ = true;
    if (startTimeline) {
        startTimeline->SetActive(false);
    }
    if (GameManager::HasInstance()) {
        GameManager& hub = GameManager::Instance();
        hub.isTimelineCheck = false;
        if (hub.mainCanvas) {
            hub.mainCanvas->SetEnabled(true);
        }
    }
    if (gameUI) {
        gameUI->SetEnabled(true);
    }
    isEnding_ = false;
}
