/*
 * Taps pass from PlayerObjectClcik through the awaited pulse in Press to Act, which branches on
 * the type. The bank path shares GameManager's isOpenMenu lock: BankOpen takes it, BankClose
 * returns it, and taps are dropped while it is held. The warp gate path disables the HUD canvas,
 * and EndWipe is the one place here that enables it again.
 */
#include "game/interface/PlayerObjectClick.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/conquest/InvasionControl.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/Util.h"
#include "game/core/interfaces/IClickJoin.h"
#include "game/core/inventory/InventoryButton.h"
#include "game/mining/StarLabManager.h"

void PlayerObjectClick::Start() { clickJoin = gameObject().GetComponent<IClickJoin>(); }

void PlayerObjectClick::OnDisable()
{
    // Disabled in mid-wipe, the object must still end it, or the HUD canvas would stay off and the
    // cover would stay up.
    if (isWiping_) {
        EndWipe();
    }
}

void PlayerObjectClick::PlayerObjectClcik()
{
    if (GameManager::Instance().isOpenMenu || isPreventDoubleClick) {
        return;
    }
    isPreventDoubleClick = true;
    // The bank sounds here, at the tap; the other two types play their sound in Act, after the
    // pulse.
    if (type == StarlabType::BANK) {
        GameManager::Instance().PlaySound(static_cast<int>(Util::SoundName::ObjectClickSound));
    }
    Press().Forget();
}

engine::Task<void> PlayerObjectClick::Press()
{
    engine::Transform& body = aniBody ? aniBody->transform() : transform();
    co_await GameManager::Instance().ClickTweenView(body, 0.1f);
    // The tap is handled until its action has run, so a second tap during the pulse is ignored.
    isPreventDoubleClick = false;
    Act();
}

void PlayerObjectClick::Act()
{
    GameManager& hub = GameManager::Instance();
    switch (type) {
    case StarlabType::BANK:
        if (DataManager::Instance().bankState == bankOwned) {
            BankOpen();
        } else {
            starLab->BankStateMessage();
        }
        return;
    case StarlabType::WARPGATE:
        // Without a cover the gate behaves just like STARSHIP. With one, the wipe is only started
        // here and the case falls through, so the panel opens while the cover is still waiting out
        // its 0.5 seconds.
        if (coverImage) {
            if (invasionControl) {
                invasionControl->UiBoxClose();
            }
            coverImage->gameObject().SetActive(true);
            hub.mainCanvas->SetEnabled(false);
            StartCoroutine(CoverWipe());
        }
        [[fallthrough]];
    case StarlabType::STARSHIP:
        hub.PlaySound(static_cast<int>(Util::SoundName::SpaceMenuOpen));
        if (!clickJoin) {
            engine::Log::Error("PlayerObjectClick: {} has no panel to open", gameObject().name);
            return;
        }
        clickJoin->OpenUI();
        return;
    }
}

engine::Routine PlayerObjectClick::CoverWipe()
{
    isWiping_ = true;
    co_await engine::Wait(wipeDelaySeconds);
    co_await engine::Tweens::FillAmount(*coverImage, 0.0f, wipeSeconds).AwaitCompletion();
    // OnDisable may have ended the wipe during either wait; the flag keeps EndWipe from running
    // twice.
    if (isWiping_) {
        EndWipe();
    }
}

void PlayerObjectClick::EndWipe()
{
    isWiping_ = false;
    GameManager& hub = GameManager::Instance();
    if (hub.mainCanvas) {
        hub.mainCanvas->SetEnabled(true);
    }
    if (coverImage) {
        // The tween goes first, so it cannot write over the fill of 1 that readies the cover for
        // its next use.
        engine::TweenManager::Current().Kill(coverImage.Get());
        coverImage->gameObject().SetActive(false);
        coverImage->fillAmount = 1.0f;
    }
}

void PlayerObjectClick::BankOpen()
{
    GameManager& hub = GameManager::Instance();
    // Toggle is called only while the inventory is inactive, so one that is already open is left
    // alone.
    if (!hub.inventoryObj->activeSelf()) {
        InventoryButton::Toggle(hub);
    }
    hub.isOpenMenu = true;
    hub.topButtons->SetActive(false);
    bankCanvas->SetEnabled(true);
    bankCover->SetActive(true);
    bankInventory->SetActive(true);
    engine::Tweens::ScaleX(bankInventory->transform(), 1.0f, bankSeconds).SetEase(engine::Ease::OutCubic);
}

void PlayerObjectClick::BankClose()
{
    GameManager& hub = GameManager::Instance();
    // The lock is released at once, while the top buttons and the hiding of the window wait for
    // the 0.3-second fold.
    hub.isOpenMenu = false;
    InventoryButton::Close(hub);
    const engine::Ref<PlayerObjectClick> self(this);
    engine::Tweens::ScaleX(bankInventory->transform(), 0.0f, bankSeconds)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([self] {
            if (!self) {
                return;
            }
            if (self->bankCover) {
                self->bankCover->SetActive(false);
            }
            if (self->bankInventory) {
                self->bankInventory->SetActive(false);
            }
            if (self->bankCanvas) {
                self->bankCanvas->SetEnabled(false);
            }
            GameManager& manager = GameManager::Instance();
            if (manager.topButtons) {
                manager.topButtons->SetActive(true);
            }
        });
}
