/*
 * Drifts a meteor's name label, opens the panel on a tap and picks minerals by weight. Both
 * meteors share one MeteorView: a tap sets view.meteor before the panel is filled, and the panel
 * reads picture, name and minerals back through IMeteorInfo. The isMenuOpen flags tell which
 * meteor the panel is open for, and both the tap handling and the delayed hiding depend on them.
 */
#include "game/mining/Meteor.h"

#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Tasks.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "game/core/Util.h"
#include "game/core/data/Item.h"

namespace {

/// Closes the panel and hides it once its tween is done, unless a meteor opened it again meanwhile.
engine::Task<void> ClosePanel(engine::LifeToken owner, engine::Ref<MeteorView> view)
{
    (void)owner;
    co_await GameManager::Instance().ScaleXYtweenView(view->transform(), 0.0f, Meteor::panelSeconds, false, false);
    // Tested after the wait, since the panel may be gone by then. If a meteor has claimed the
    // panel during the fold, its flag is set and the panel stays active.
    if (view && !(view->meteor && view->meteor->IsMenuOpen())) {
        view->gameObject().SetActive(false);
    }
}

} // namespace

const std::vector<const Item*>& Meteor::Minerals() const
{
    GeneralMethod& general = *GameManager::Instance().generalMethod;
    return isMeteorA ? general.itmeTypeA : general.itmeTypeB;
}

const Item* Meteor::AddItem()
{
    const std::vector<const Item*>& list = Minerals();
    chanceList.clear();
    for (const Item* item : list) {
        // A null entry gets weight 0 instead of being skipped, so that an index into chanceList is
        // also an index into list.
        chanceList.push_back(item != nullptr ? item->chance : 0.0f);
    }
    const int index = GameManager::Instance().Choose(chanceList);
    if (index < 0 || index >= static_cast<int>(list.size())) {
        engine::Log::Warn(fmt::format("Meteor '{}' has no mineral to give", gameObject().name));
        return nullptr;
    }
    return list[static_cast<std::size_t>(index)];
}

void Meteor::Start() { StartCoroutine(TextColor()); }

// Sends the label to a random point every 20 s. With the default duration of 10 s it drifts for
// half of that time and then rests; a duration above 20 s would start a move before the last one
// has ended.
engine::Routine Meteor::TextColor()
{
    engine::Random& random = engine::Random::Current();
    while (true) {
        engine::Vector3 next;
        if (isMeteorA) {
            next = {random.Range(-0.61f, 0.23f), random.Range(-0.03f, 1.12f), 0.0f};
            positionA = next;
        } else {
            next = {random.Range(-0.584f, 0.405f), random.Range(-0.51f, 0.434f), 0.0f};
            positionB = next;
        }
        if (text != nullptr) {
            engine::Tweens::LocalMove(*text, next, duration);
        }
        if (lineRenderer) {
            engine::Ref<engine::LineRenderer> line = lineRenderer;
            // Same target and duration as the label's move, so the line's first point travels
            // along with it.
            engine::Tweens::To<engine::Vector3>([line] { return line->GetPosition(0); },
                [line](engine::Vector3 value) {
                    if (line) {
                        line->SetPosition(0, value);
                    }
                },
                next, duration, lineRenderer.Get(), lineRenderer->Life());
        }
        co_await engine::Wait(driftEverySeconds);
    }
}

void Meteor::OnDisable()
{
    engine::TweenManager& tweens = engine::TweenManager::Current();
    if (text != nullptr) {
        tweens.Kill(text);
    }
    if (lineRenderer) {
        tweens.Kill(lineRenderer.Get());
    }
}

void Meteor::OnPointerClick(engine::PointerEventData& /*eventData*/)
{
    if (!meteorView) {
        engine::RaiseFault(fmt::format("Meteor '{}' has no panel", gameObject().name));
    }
    MeteorView& view = *meteorView;
    Meteor* shown = dynamic_cast<Meteor*>(view.meteor.Get());
    // A panel open on the other meteor is refilled in place without folding. If it is already
    // folding away, the other meteor's flag is false and the tap goes to MeteorMenu.
    if (view.gameObject().activeSelf() && shown != nullptr && shown != this && shown->isMenuOpen) {
        view.InfoViewClose();
        GameManager::Instance().PlaySound(static_cast<int>(Util::SoundName::ClickSound));
        shown->isMenuOpen = false;
        view.meteor = this;
        view.ViewDataInput();
        isMenuOpen = true;
        return;
    }
    MeteorMenu();
}

void Meteor::MeteorMenu()
{
    if (!meteorView) {
        engine::RaiseFault(fmt::format("Meteor '{}' has no panel", gameObject().name));
    }
    GameManager& hub = GameManager::Instance();
    // Flipped first, because ClosePanel reads the flag after its tween to decide whether to hide
    // the panel.
    isMenuOpen = !isMenuOpen;
    hub.ClickTweenView(transform(), 0.1f).Forget();
    MeteorView& view = *meteorView;
    if (isMenuOpen) {
        hub.PlaySound(static_cast<int>(Util::SoundName::SpaceMenuOpen));
        // Set before SetActive, since enabling the panel fills it from view.meteor.
        view.meteor = this;
        if (view.gameObject().activeSelf()) {
            view.ViewDataInput(); // still folding away: enabling would not refill it
        } else {
            view.gameObject().SetActive(true);
        }
        hub.ScaleXYtweenView(view.transform(), 1.0f, panelSeconds, false, false).Forget();
        return;
    }
    hub.PlaySound(static_cast<int>(Util::SoundName::SpaceMenuClose));
    ClosePanel(Life(), meteorView).Forget();
}
