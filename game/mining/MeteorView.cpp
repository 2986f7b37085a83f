/*
 * Fills the meteor panel from the IMeteorInfo in `meteor` and runs a popup that names a tapped
 * mineral. Enabling the panel refills it, so `meteor` must be set first; a switch on an open panel
 * calls ViewDataInput directly. ItemButton runs ItemInfoView as a coroutine kept in infoCoroutin,
 * so that a new tap or InfoViewClose can stop it. Disabling the panel closes the popup at once.
 */
#include "game/mining/MeteorView.h"

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Tasks.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/core/LocalizeView.h"
#include "game/core/Util.h"
#include "game/core/data/Item.h"

#include <fmt/format.h>

#include <string>

void MeteorView::DeclareOperations(engine::OperationTable& table)
{
    table.AddInt("ItemButton", [this](int index) { ItemButton(index); });
    table.Add("InfoViewClose", [this] { InfoViewClose(); });
}

void MeteorView::OnEnable() { ViewDataInput(); }

void MeteorView::OnDisable() { InfoViewClose(); }

void MeteorView::ViewDataInput()
{
    if (!meteor) {
        return; // enabled before any meteor was tapped
    }
    const IMeteorInfo& shown = *meteor;
    if (mainImage) {
        mainImage->sprite = shown.MeteorSprite();
    }
    if (outlineImage) {
        outlineImage->sprite = shown.MeteorSprite();
    }
    const std::string table(Util::uiTable);
    if (localizeView) {
        localizeView->LocalizeTextString(table, shown.MeteorName());
    }
    if (contentText) {
        contentText->LocalizeTextString(table, shown.MeteorName() + "i");
    }
    const std::vector<const Item*>& minerals = shown.Minerals();
    // Image n shows mineral n, and a null mineral leaves its image hidden rather than moving the
    // rest up, so the same index works for ItemButton. With five images and three minerals, images
    // 3 and 4 are disabled.
    for (i = 0; i < static_cast<int>(listImage.size()); ++i) {
        engine::Image* image = listImage[static_cast<std::size_t>(i)].Get();
        if (image == nullptr) {
            continue;
        }
        const bool isUsed = i < static_cast<int>(minerals.size()) && minerals[static_cast<std::size_t>(i)] != nullptr;
        if (isUsed) {
            image->sprite = minerals[static_cast<std::size_t>(i)]->itemImage;
        }
        image->SetEnabled(isUsed);
    }
    if (minerals.size() > listImage.size()) {
        engine::Log::Warn(fmt::format("The meteor panel shows {} of the {} minerals of '{}'", listImage.size(),
            minerals.size(), shown.MeteorName()));
    }
}

void MeteorView::ItemButton(int index)
{
    if (!meteor) {
        engine::RaiseFault("The meteor panel shows no meteor");
    }
    const std::vector<const Item*>& minerals = meteor->Minerals();
    // Guards ItemInfoView, which indexes the list and dereferences the entry unchecked.
    if (index < 0 || index >= static_cast<int>(minerals.size())
        || minerals[static_cast<std::size_t>(index)] == nullptr) {
        engine::Log::Warn(fmt::format("The meteor panel has no mineral {}", index));
        return;
    }
    // An active popup means an earlier ItemInfoView may still be waiting; left running, it would
    // close the new popup too early.
    if (infoView && infoView->activeSelf()) {
        StopCoroutine(infoCoroutin);
    }
    infoCoroutin = StartCoroutine(ItemInfoView(index));
}

engine::Routine MeteorView::ItemInfoView(int index)
{
    const Item& item = *meteor->Minerals()[static_cast<std::size_t>(index)];
    GameManager::Instance().PlaySound(static_cast<int>(Util::SoundName::AddButtonSound));
    engine::GameObject& popup = *infoView;
    popup.SetActive(true);
    if (itemImage) {
        itemImage->sprite = item.itemImage;
    }
    if (itemInfo) {
        itemInfo->LocalizeTextString(std::string(Util::itemTable), item.itemName);
    }
    // Drops a fold or unfold left by the stopped coroutine; the popup then grows from its present
    // height.
    engine::TweenManager::Current().Kill(&popup.transform());
    engine::Tweens::ScaleY(popup.transform(), 1.0f, popupOpenSeconds);
    co_await engine::Wait(popupShownSeconds);
    engine::Tween closing = engine::Tweens::ScaleY(popup.transform(), 0.0f, popupCloseSeconds);
    co_await closing.AwaitCompletion();
    // A tween still on the popup means it is being opened again, so it must stay active.
    if (!engine::TweenManager::Current().IsTweening(&popup.transform())) {
        popup.SetActive(false);
    }
}

void MeteorView::InfoViewClose()
{
    if (!infoView || !infoView->activeSelf()) {
        return;
    }
    StopCoroutine(infoCoroutin);
    engine::TweenManager::Current().Kill(&infoView->transform());
    infoView->SetActive(false);
    // Flat in Y, so the next opening unfolds from nothing, as it does after a normal close.
    infoView->transform().localScale = {1.0f, 0.0f, 1.0f};
}
