/*
 * Drives the title scene as a chain of tween completions and coroutines. IntroAnimation pops up
 * the gate and the office and starts the blink; the gate's completion leads to RobotAnimation,
 * whose rise leads to the landing. The music runs apart from this, started by Start after a short
 * wait. The tweens are linked to this component's life, which matters because their callbacks use
 * `this` without a check.
 */
#include "game/interface/intro/MainIntroMovie.h"

#include "engine/tasks/Tasks.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/core/Util.h"

void MainIntroMovie::DeclareOperations(engine::OperationTable& table)
{
    table.Add("IntroAnimation", [this] { IntroAnimation(); });
    table.Add("TextAnimationStart", [this] { TextAnimationStart(); });
}

void MainIntroMovie::Start() { StartCoroutine(TitleMusic()); }

engine::Routine MainIntroMovie::TitleMusic()
{
    co_await Util::DELAY03;
    if (soundPool) {
        soundPool->PlaySound("bg", 0);
    }
}

void MainIntroMovie::OnDisable()
{
    // The blink loops without end, so it has to be stopped by hand when the component is disabled.
    if (textAnimation.IsActive()) {
        textAnimation.Kill();
    }
}

void MainIntroMovie::IntroAnimation()
{
    gateObj->SetActive(true);
    officeObj->SetActive(true);
    ScaleAnimation(*gateObj, true);
    ScaleAnimation(*officeObj, false);
    TextAnimationStart();
}

void MainIntroMovie::ScaleAnimation(engine::GameObject& value, bool isEndCheck)
{
    engine::Tween pop
        = engine::Tweens::Scale(value.transform(), popScale, 0.4f).SetEase(engine::Ease::OutBounce).SetLink(Life());
    // Both pops last 0.4 s, and chaining from the gate alone makes the robot start once instead of
    // twice.
    if (isEndCheck) {
        pop.OnComplete([this] {
            if (gateAnim) {
                gateAnim->SetBool("isGateOpen", true);
            }
            StartCoroutine(RobotAnimation());
        });
    }
}

void MainIntroMovie::TextAnimationStart()
{
    if (!textButton) {
        return;
    }
    // IntroAnimation and the named operation can both start the blink; ending the running one
    // keeps two endless tweens from working on the same alpha.
    if (textAnimation.IsActive()) {
        textAnimation.Kill();
    }
    textAnimation = engine::Tweens::Fade(*textButton, 0.2f, 1.5f).SetLoops(-1, engine::LoopType::Yoyo).SetLink(Life());
}

void MainIntroMovie::SetStillGate(bool shown)
{
    for (const engine::Ref<engine::GameObject>& still : gateStillObj) {
        if (still) {
            still->SetActive(shown);
        }
    }
}

engine::Routine MainIntroMovie::RobotAnimation()
{
    co_await Util::DELAY02;
    // The still gate replaces the animated one from here until the rise completes, when the two
    // are swapped back and the gate is told to close.
    SetStillGate(true);
    gateObj->SetActive(false);
    robotObj->SetActive(true);
    if (robotAnim) {
        robotAnim->SetBool("isFly", true);
    }
    engine::Tweens::MoveY(robotObj->transform(), robotRiseY, 1.0f)
        .SetEase(engine::Ease::OutCubic)
        .SetLink(Life())
        .OnComplete([this] {
            gateObj->SetActive(true);
            SetStillGate(false);
            if (gateAnim) {
                gateAnim->SetBool("isGateOpen", false);
            }
            // Starting the landing from the rise's completion keeps two tweens off the same y: up
            // to -1.56 in 1 s, then down to -2.34 in 0.7 s.
            engine::Tweens::MoveY(robotObj->transform(), robotLandY, 0.7f)
                .SetEase(engine::Ease::InCubic)
                .SetLink(Life())
                .OnComplete([this] {
                    if (robotAnim) {
                        robotAnim->SetBool("isFly", false);
                    }
                });
        });
}
