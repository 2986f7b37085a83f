#pragma once
// The conquest battle's animations: the opening, the win or lose title, and the closing tile wave with the exit.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/OperationTable.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tasks/Task.h"
#include "game/conquest/IBattleMovie.h"

#include <array>
#include <string>
#include <vector>

class BattleSystem;

class BattleTimeline : public engine::Component, public engine::INamedOperations, public IBattleMovie {
public:
    /// The opening animation's group, with its timeline.
    engine::Ref<engine::GameObject> stratMovie;
    /// The title's sprites.
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteImage;
    /// [0] the normal look, [1] the shown look.
    std::array<std::string, 2> titleBgImageMaterial;
    /// The win/lose animation's group, with its timeline.
    engine::Ref<engine::GameObject> matchMovie;
    engine::Ref<engine::TextMesh> matchText;
    engine::Ref<BattleSystem> battleSystem;
    std::string winText = "Win";
    std::string loseText = "Lose";

    /// 1 plays the opening, 2 the win animation, 3 the lose animation.
    engine::Task<void> MovieGo(int _index) override;
    /// MovieGo, not awaited; for scene bindings.
    void StartTimelineMovie(int _index);
    void TitleMaterialChange(bool isShowCheck);
    /// The closing tile wave, then the loss's way back (3) or the win's prize (2).
    engine::Task<void> TileAnimationStart(int _index);
    /// The timelines' end signals: 1 when the opening ends, 2 when the win/lose animation ends.
    void TimelineMovieEnd(int _index);

    void DeclareOperations(engine::OperationTable& table) override;

protected:
    void Awake() override;
};
