/*
 * Runs one star of the conquest map. Start draws the link lines, fills the point label and
 * subscribes StateCamera to the camera-height signal; StateCamera then touches the objects only
 * when the star's visibility flips. A tap goes from StarClick to DetailedInformation, which either
 * acts on the box at once or flies the camera over and fills the box when the tween ends, and
 * StarUiView then opens it, closes it or hands it over. isMovingCheck drops further taps from the
 * start of that path until it is cleared.
 */
#include "game/conquest/StarLink.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Tasks.h"
#include "engine/tween/Tweens.h"
#include "game/conquest/InvasionControl.h"
#include "game/conquest/SeizeManager.h"
#include "game/conquest/StarUiBox.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/Util.h"
#include "game/core/data/SeizeStarData.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

// Prefers the hub's camera and falls back to the engine's main one. The result can be null, so
// both callers test it before use.
engine::Camera* MapCamera()
{
    if (GameManager::HasInstance() && GameManager::Instance().mainCamera) {
        return GameManager::Instance().mainCamera.Get();
    }
    return engine::Camera::main();
}

} // namespace

std::string_view StarLink::MarkFor(std::string_view language)
{
    if (language == "English (en)") {
        return "Occupu-en";
    }
    if (language == "Japanese (ja)") {
        return "Occupu-jp";
    }
    if (language == "Korean (ko)") {
        return "Occupu-kr";
    }
    if (language == "Spanish (es)") {
        return "Occupu-sp";
    }
    return {};
}

void StarLink::Start()
{
    isStarted_ = true;
    DrawLines();
    // Without star data there is no label to fill, and OccupuCheck must not start because it reads
    // starData->starName.
    if (starData != nullptr) {
        pointText->sortingLayerName = "star";
        pointText->sortingOrder = 20;
        pointText->text = fmt::format("{}", starData->starPoint);
        OccupuCheck().Forget();
    }
    InvasionControl::moveYvalue.Add([this] { StateCamera(); }, this, Life());
    // The map may have opened before this star started: it takes the camera's height as it is now.
    StateCamera();
}

// The language may change while the star is inactive. Only a conquered star whose mark was set for
// another language picks its sprite again; before Start has run there is nothing to refresh.
void StarLink::OnEnable()
{
    if (isStarted_ && isOccupuCheck && GameManager::Instance().userLanguage != beforeLanguage) {
        LanguageCheck();
    }
}

void StarLink::DrawLines()
{
    const engine::Vector3 own = transform().Position();
    for (std::size_t i = 0; i < starLinks.size(); ++i) {
        if (!starLinks[i]) {
            engine::Log::Warn("StarLink: {} has no star at link {}", gameObject().name, i);
            continue;
        }
        engine::GameObject& line = engine::GameObject::Create(fmt::format("Line {}", i), &startImage->transform());
        auto& renderer = line.AddComponent<engine::LineRenderer>();
        if (SeizeManager::lineMat.IsEmpty()) {
            engine::Log::Warn("StarLink: no line material is handed out; {} draws its lines plain", gameObject().name);
        } else {
            renderer.sprite = SeizeManager::lineMat();
        }
        renderer.startWidth = lineWidth;
        renderer.endWidth = lineWidth;
        renderer.sortingLayerName = "star";
        renderer.sortingOrder = 1;
        const engine::Vector3 other = starLinks[i]->transform().Position();
        // The star's own end keeps its z, while the far end is put at z 0 whatever the linked
        // star's depth.
        renderer.SetPositions({own, {other.x, other.y, 0.0f}});
        renderer.textureMode = engine::LineTextureMode::Tile;
        lineRenderer = &renderer;
    }
}

engine::Task<void> StarLink::OccupuCheck()
{
    // The conquered list is there once the save has been read.
    co_await engine::WaitUntil([] { return DataManager::HasInstance() && DataManager::Instance().isLoadFinished(); });
    const std::vector<std::string>& conquered = DataManager::Instance().seizeJson;
    if (std::find(conquered.begin(), conquered.end(), starData->starName) != conquered.end()) {
        isOccupuCheck = true;
        LanguageCheck();
    }
}

void StarLink::LanguageCheck()
{
    const std::string& language = GameManager::Instance().userLanguage;
    // A language outside the four leaves the sprite as it is, yet it is still recorded in
    // beforeLanguage, so OnEnable does not repeat the lookup for it.
    if (const std::string_view mark = MarkFor(language); !mark.empty()) {
        occupuText->sprite = spriteAtlas.GetSprite(mark);
    }
    beforeLanguage = language;
}

void StarLink::StateCamera()
{
    engine::Camera* camera = MapCamera();
    if (camera == nullptr) {
        return;
    }
    y = camera->transform().Position().y;
    // Both bounds count as visible: a star at height 10 shows for camera heights from 4 to 21.
    const bool isVisible = IsInView(transform().Position().y, y);
    // The picture's enabled state serves as the memory of the last result, so the labels are
    // switched only together with it.
    if (isVisible == startImage->enabled()) {
        return;
    }
    startImage->SetEnabled(isVisible);
    for (const engine::Ref<engine::GameObject>& text : textObj) {
        if (text) {
            text->SetActive(isVisible);
        }
    }
    if (pointText) {
        pointText->SetEnabled(isVisible);
    }
}

void StarLink::StarClick()
{
    // Conquered stars, the player's own star and a star with a tap still in progress ignore the
    // tap.
    if (isOccupuCheck || isOrveilCheck || isMovingCheck) {
        return;
    }
    isMovingCheck = true;
    DetailedInformation().Forget();
}

engine::Task<void> StarLink::DetailedInformation()
{
    GameManager& hub = GameManager::Instance();
    hub.PlaySound(static_cast<int>(Util::SoundName::ObjectClickSound));
    co_await hub.ClickTweenView(transform(), 0.2f);

    // The box already shows this star, so no flight is needed: the picture gets its normal
    // material back and StarUiView closes the box.
    if (uiBox->IsShown() && uiBox->starObject == &gameObject()) {
        if (uiBox->oldImage) {
            uiBox->oldImage->material = uiBox->starMaterials[0];
        }
        isMovingCheck = false;
        StarUiView();
        co_return;
    }
    engine::Camera* camera = MapCamera();
    if (camera == nullptr) {
        isMovingCheck = false;
        co_return;
    }
    const engine::Vector3 at = transform().Position();
    engine::Tweens::Move(camera->transform(), {at.x, at.y, -10.0f}, moveSeconds)
        .OnUpdate([] { InvasionControl::CameraYvalue(); })
        .OnComplete([this, life = Life()] {
            // The star may be destroyed during the flight, so its life token is tested before a
            // member is read.
            if (!engine::IsLive(life)) {
                return;
            }
            // The box is filled before StarUiView opens it, so it does not unfold with the
            // previous star's texts.
            if (starData != nullptr) {
                uiBox->StarUiBoxInit(starData, *startImage, transform());
            }
            isMovingCheck = false;
            StarUiView();
            InvasionControl::CameraYvalue();
        });
}

// A box that is still closing counts as not shown, so a tap during the closing tween opens it
// again.
void StarLink::StarUiView()
{
    if (!uiBox->IsShown()) {
        uiBox->Open();
        uiBox->starObject = &gameObject();
    } else if (uiBox->starObject == &gameObject()) {
        uiBox->Close();
    } else {
        // The box stays open here: StarUiBoxInit has already replaced its contents, so only the
        // owner changes.
        uiBox->starObject = &gameObject();
    }
}
