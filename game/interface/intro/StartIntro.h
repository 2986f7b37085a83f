#pragma once
// The first-launch story: played once per installation with the HUD and the scene's interface hidden, which come
// back when it ends.

#include "engine/anim/PlayableDirector.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/OperationTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

#include <string>
#include <string_view>

class StartIntro : public engine::Component, public engine::INamedOperations {
public:
    /// The preference that says whether the story is still to be shown: "on" (also when absent), then "off".
    static constexpr std::string_view prefKey = "startMovieValue";

    /// The director of the story timeline.
    engine::Ref<engine::PlayableDirector> playable;
    /// The object holding the story's panels, hidden while the story is not playing.
    engine::Ref<engine::GameObject> startTimeline;
    /// The scene's own interface canvas; it stops drawing while the story plays and keeps its components running.
    engine::Ref<engine::Canvas> gameUI;
    /// The preference "startMovieValue" as it stood when this component was created.
    std::string moviePlayCheck;

    /// The story starts: the hub's isTimelineCheck is set.
    void MovieOn();
    /// The story ends (its end signal, the director stopping, or at once when it is not to be shown): the panels
    /// hide, isTimelineCheck clears, the HUD canvas and the scene's interface draw again. Safe to call again.
    void MovieOff();

    void DeclareOperations(engine::OperationTable& table) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::PlayableDirector> listened_;
    engine::DelegateId stoppedHandler_{};
    bool isEnding_ = false;
};
