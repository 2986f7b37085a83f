/*
 * Runs the hub's shared state: gold, star HP, volumes and language, plus window closing, scene
 * changes, the loading screen and the routing of taps. Each frame Update reads the event system's
 * press and passes the collider it hit to the tap interfaces, which open windows or raise delegate
 * slots. SceneMove starts SceneLoad, which closes the open window, covers the screen, waits for
 * the load and then sets the hub up. The cover stays until FadeIn is called. Counters tie each
 * fade to one showing of the screen, so work resumed after a wait can tell that it has been
 * overtaken.
 */
#include "game/core/GameManager.h"

#include "engine/app/Application.h"
#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/tasks/WaitForSeconds.h"
#include "engine/tasks/WaitUntil.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/core/HpHooks.h"
#include "game/core/interfaces/IMineralObject.h"
#include "game/core/interfaces/IPlayerObject.h"
#include "game/core/interfaces/IStarLink.h"
#include "game/core/interfaces/ITower.h"
#include "game/core/interfaces/IWeapon.h"

#include <array>
#include <cmath>
#include <limits>
#include <string_view>

namespace {

constexpr int kTargetFrameRate = 50;
constexpr float kGoldCountSeconds = 0.5f;
constexpr float kPulseSeconds = 0.2f;

// Nearest integer with halves to the even neighbour, clamped into 64 bits; NaN counts as nothing.
int64_t ToGoldInteger(double value)
{
    // NaN needs its own test because every comparison with it is false: it would pass both limit
    // checks and reach the cast, which is undefined for it.
    if (std::isnan(value)) {
        return 0;
    }
    const double rounded = std::nearbyint(value);
    // 2^63 is exact in a double; everything at or beyond it does not fit.
    constexpr double kLimit = 9223372036854775808.0;
    // The upper test includes the limit and the lower one does not, since -2^63 itself fits in 64
    // bits. Infinities end in these two clamps as well.
    if (rounded >= kLimit) {
        return std::numeric_limits<int64_t>::max();
    }
    if (rounded < -kLimit) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(rounded);
}

} // namespace

void GameManager::Awake()
{
    Singleton<GameManager>::Awake();
    // A copy applies these too before it goes; they are the same for every hub.
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    engine::Application::SetKeepScreenOn(true);
    if (mainCanvas) {
        mainCanvas->SetEnabled(false);
    }
    InstallLocales();
}

void GameManager::OnEnable()
{
    // The rest applies only to a game started directly in a game scene. SceneMove compares
    // nowSceneName with "MainScene" to decide whether to stop music track 1, so such a start
    // counts as leaving the main scene.
    if (!isGameTestCheck) {
        return;
    }
    nowSceneName = "MainScene";
    if (engine::SceneManager::Current().GetActiveScene().name == "StarBase" && stateUI) {
        stateUI->SetActive(false);
    }
}

void GameManager::Start()
{
    // A copy found in a newly loaded scene is already on its way out.
    if (gameObject().IsDestroying()) {
        return;
    }
    mainCamera = engine::Camera::main();
    // One check by the registered hub is enough. A missing scene is only logged here; SceneLoad
    // deals with the failed load when a move is tried.
    if (IsRegisteredInstance()) {
        for (const auto& member : Util::Members<Util::MoveScenes>()) {
            const std::string_view name = member.second;
            if (!engine::SceneManager::Current().HasScene(name)) {
                engine::Log::Error("Scene '{}' is not in the build; moves to it will fail", name);
            }
        }
    }
    // Recorded before this hub has run a fade, because RestoreLoadingImages later puts this colour
    // back on the first image.
    if (!fadeInOutImage.empty() && fadeInOutImage.front()) {
        loadImageOrgColor = fadeInOutImage.front()->color;
    }
    isSpeedState = false;
    if (!isGameTestCheck) {
        return;
    }
    const engine::Scene& active = engine::SceneManager::Current().GetActiveScene();
    // Awake hid the canvas; a direct start in any scene but the one with build index 0 shows it
    // again here and looks for the camera a second later.
    if (active.buildIndex != 0 && mainCanvas && !mainCanvas->enabled()) {
        mainCanvas->SetEnabled(true);
        ReadyToCamera().Forget();
    }
    if (active.name != "IntroScene") {
        isAdmobState = true;
        generalCalls->StartAdmob();
    }
}

void GameManager::OnDisable()
{
    // Only listeners added through AddSoundValueListener are dropped. Those put straight into
    // soundValueEvent are not in this list and stay.
    for (const engine::DelegateId id : codeSoundListeners_) {
        soundValueEvent.Remove(id);
    }
    codeSoundListeners_.clear();
    if (IsRegisteredInstance()) {
        engine::TweenManager::Current().KillAll();
    } else {
        // A copy being removed must not stop the registered hub's count-ups or anyone's window tweens.
        engine::TweenManager::Current().Kill(this);
    }
}

engine::DelegateId GameManager::AddSoundValueListener(
    std::function<void()> handler, const void* key, engine::LifeToken owner)
{
    const engine::DelegateId id = soundValueEvent.Add(std::move(handler), key, std::move(owner));
    codeSoundListeners_.push_back(id);
    return id;
}

void GameManager::InstallLocales()
{
    engine::Localization& localization = engine::Localization::Current();
    // Codes pair with Util::localeNames by position, so both lists must keep the same length and
    // order; a longer name list would index past the end of this array.
    static constexpr std::array<std::string_view, 4> codes = {"en", "ja", "ko", "es"};
    const std::vector<engine::Locale>& available = localization.AvailableLocales();
    bool isInstalled = available.size() == Util::localeNames.size();
    for (size_t i = 0; isInstalled && i < available.size(); ++i) {
        isInstalled = available[i].name == Util::localeNames[i] && available[i].code == codes[i];
    }
    // Leaving here also skips SelectSystemLocale, so a language already chosen is not reset when
    // another hub wakes.
    if (isInstalled) {
        return;
    }
    std::vector<engine::Locale> locales;
    for (size_t i = 0; i < Util::localeNames.size(); ++i) {
        locales.push_back(engine::Locale{std::string(Util::localeNames[i]), std::string(codes[i])});
    }
    localization.SetAvailableLocales(std::move(locales));
    // A new player starts in the language of the device; a saved language replaces it once the save is read.
    localization.SelectSystemLocale();
}

// Stores the new total at once and lets only the labels lag behind. With 100 gold, adding -250
// gives -150, which is stored and shown as 0 without sound or count-up; adding 50 stores 150 and
// counts from 100 to 150.
void GameManager::GoldAdd(int64_t gold, bool isSoundPlay)
{
    _gold = goldAmount;
    int64_t total = 0;
    // The sum saturates instead of wrapping, so a huge gain stays at the 64-bit maximum rather
    // than turning negative and being stored as 0.
    if (__builtin_add_overflow(goldAmount, gold, &total)) {
        total = gold > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    goldAmount = total;
    animationGold = total;
    if (total <= 0) {
        goldAmount = 0;
        ShowGold(0);
        return;
    }
    if (isSoundPlay) {
        PlaySound(static_cast<int>(Util::SoundName::CoinUpDown));
    }
    // A count-up already running keeps going; each one ends by showing the total of that moment.
    const int64_t start = _gold;
    // The start is captured by value because the next GoldAdd overwrites _gold. The tween is keyed
    // by the hub, which is how Kill(this) in OnDisable finds it.
    engine::Tweens::To<int64_t>([start] { return start; }, [this](int64_t value) { animationGold = value; }, total,
        kGoldCountSeconds, this, Life())
        .OnUpdate([this] { ShowGold(animationGold); })
        .OnComplete([this] { ShowGold(goldAmount); });
}

void GameManager::ShowGold(int64_t value)
{
    const std::string text = GoldTextConvert(value);
    goldText->SetText(text);
    goldInventoryText->SetText(text);
}

void GameManager::HpControl(float _damage)
{
    if (!isAttackStage) {
        return;
    }
    nowHP -= _damage;
    // The wave flag is cleared before LoseAnimation, so further hits return at the top and the
    // loss is handled once. The hook below still runs for the final blow and gets the full damage:
    // 50 against 30 HP leaves 0 and reports 50.
    if (nowHP <= 0.0f) {
        soundStop.Invoke("bg", 0);
        isAttackStage = false;
        nowHP = 0.0f;
        generalCalls->LoseAnimation();
    }
    HpHooks::Current().hpDamage.Invoke(_damage);
}

void GameManager::SetStarHp(float hp)
{
    maxHP = hp;
    nowHP = hp;
}

void GameManager::SoundValue(float _fxSound, float _bgSound)
{
    // Both volumes are stored before the event is raised, so listeners that read them from the hub
    // see the new values.
    fxSound = _fxSound;
    bgSound = _bgSound;
    soundValueEvent.InvokeIfAny();
}

void GameManager::UserLocalization(int index)
{
    engine::Localization& localization = engine::Localization::Current();
    localization.SelectLocale(index);
    userLanguage = localization.SelectedLocale().name;
}

void GameManager::PlaySound(int index) { soundPlay.Invoke("fx", index); }

int GameManager::Choose(const std::vector<float>& probs) const
{
    return ChooseWith(probs, engine::Random::Current().Value());
}

// The weights need not add up to 1. For {1, 3, 6} the running sums are 1, 4 and 10; uniform01 =
// 0.35 gives r = 3.5, and the first sum above it is 4, so index 1 is returned.
int GameManager::ChooseWith(const std::vector<float>& probs, float uniform01)
{
    if (probs.empty()) {
        return -1;
    }
    std::vector<float> sums;
    sums.reserve(probs.size());
    float total = 0.0f;
    for (const float p : probs) {
        total += p;
        sums.push_back(total);
    }
    const float r = total * uniform01;
    for (size_t i = 0; i < sums.size(); ++i) {
        // The strict comparison keeps a leading zero weight from being picked when r is 0. When r
        // equals the total no sum exceeds it, and the last index is returned below; a list of
        // zeros ends there too.
        if (sums[i] > r) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(probs.size()) - 1;
}

engine::RaycastHit2D GameManager::Raycast(
    engine::Vector2 pos, engine::Vector2 rayDiraction, float length, int layer) const
{
    return engine::Physics2D::Raycast(pos, rayDiraction, length, layer);
}

std::string GameManager::GoldTextConvert(int32_t value) { return GoldTextConvert(static_cast<int64_t>(value)); }

std::string GameManager::GoldTextConvert(int64_t value)
{
    if (value <= 0) {
        return "0";
    }
    const std::string digits = std::to_string(value);
    std::string text;
    text.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits left form whole groups of three: 1234567 gets one
        // with 6 left and one with 3 left, giving 1,234,567. The test on i prevents a leading
        // comma for lengths such as 6.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text.push_back(',');
        }
        text.push_back(digits[i]);
    }
    return text;
}

std::string GameManager::GoldTextConvert(float value) { return GoldTextConvert(static_cast<double>(value)); }

std::string GameManager::GoldTextConvert(double value) { return GoldTextConvert(ToGoldInteger(value)); }

engine::Task<bool> GameManager::ScaleXYtweenView(
    engine::Transform& view, float value, float durationSeconds, bool isXaxis, bool isSounPlay)
{
    if (isSounPlay) {
        PlaySound(static_cast<int>(Util::SoundName::ClickSound));
    }
    engine::Tween tween = isXaxis ? engine::Tweens::ScaleX(view, value, durationSeconds)
                                  : engine::Tweens::ScaleY(view, value, durationSeconds);
    co_await tween.SetEase(engine::Ease::OutBounce).AwaitCompletion();
    // Only the key is read from here on: the view may be gone, and then nothing tweens it any more.
    const void* viewKey = &view;
    co_await engine::WaitUntil([viewKey] { return !engine::TweenManager::Current().IsTweening(viewKey); });
    co_return true;
}

engine::Task<bool> GameManager::ClickTweenView(engine::Transform& view, float scaleValue)
{
    // Taken before the first wait, because afterwards the `view` reference may dangle and only
    // this Ref can tell whether the object still exists.
    const engine::Ref<engine::GameObject> viewObject = &view.gameObject();
    const void* viewKey = &view;
    // The pulse adds to this scale and then returns to it: with scaleValue 0.1, a scale of 1 goes
    // to 1.1 and back to 1.
    const engine::Vector3 orgScale = view.localScale;
    co_await engine::Tweens::Scale(view, orgScale + engine::Vector3{scaleValue, scaleValue, scaleValue}, kPulseSeconds)
        .AwaitCompletion();
    if (!viewObject) {
        co_return false;
    }
    co_await engine::Tweens::Scale(view, orgScale, kPulseSeconds).AwaitCompletion();
    co_await engine::WaitUntil([viewKey] { return !engine::TweenManager::Current().IsTweening(viewKey); });
    co_return static_cast<bool>(viewObject);
}

void GameManager::UIcontrol(bool isShowCheck) { stateUI->SetActive(isShowCheck); }

engine::Task<void> GameManager::ReadyToCamera()
{
    co_await engine::Wait(1.0f);
    CameraSearch();
}

void GameManager::CameraSearch() { mainCamera = engine::FindObjectOfType<engine::Camera>(); }

void GameManager::OpenMenuCheck(Util::OpenMenuList _menuList, engine::GameObject* _activeObject, bool isClose)
{
    if (!isClose) {
        menuList = _menuList;
        activeObject = _activeObject;
        return;
    }
    // With nothing to close, the registration and the inventory flag stay as they are. SceneLoad
    // and HitChckeObject rely on this when they pass an empty activeObject. Closing never changes
    // isOpenMenu; callers set it themselves.
    if (_activeObject == nullptr) {
        return;
    }
    // The registered window decides here; the _menuList argument is not read when closing.
    if (menuList == Util::OpenMenuList::Inventory) {
        // Whatever the flag said, the inventory is closed from here on.
        isInventoryOpenCheck = false;
    }
    // Cleared before the closing tween starts, so another window can register during those 0.4 s
    // without being wiped when the tween completes.
    menuList = Util::OpenMenuList::None;
    activeObject = nullptr;
    engine::Transform& window = _activeObject->transform();
    // Stops an opening tween that is still running, which would otherwise write the same scale as
    // the closing one.
    engine::TweenManager::Current().Kill(&window);
    // The window may be destroyed before the tween completes, so the callback holds a Ref and
    // tests it.
    engine::Ref<engine::GameObject> closing(_activeObject);
    engine::Tweens::ScaleX(window, 0.0f, 0.4f).OnComplete([closing] {
        if (closing) {
            closing->SetActive(false);
        }
    });
}

void GameManager::SceneMove(Util::MoveScenes sceneName)
{
    if (isSceneChangeCheck) {
        engine::Log::Debug("SceneMove to {} ignored: a scene is still loading", Util::Name(sceneName));
        return;
    }
    if (nowSceneName == "MainScene") {
        soundStop.Invoke("bg", 1);
    }
    StartCoroutine(SceneLoad(sceneName));
}

engine::Routine GameManager::SceneLoad(Util::MoveScenes sceneName)
{
    const std::string name(Util::Name(sceneName));
    engine::AsyncOperation load = engine::SceneManager::Current().LoadSceneAsync(name);
    // This exit comes before nowSceneName and isSceneChangeCheck change, so a failed load does not
    // block the next SceneMove.
    if (load.failed()) {
        // The scene is not in the build: nothing would ever end the loading screen.
        if (loadingImage) {
            loadingImage->SetActive(false);
        }
        co_return;
    }
    OpenMenuCheck(menuList, activeObject.Get(), true);
    engine::GameObject* speedBadge = generalCalls ? generalCalls->SpeedCountView() : nullptr;
    if (speedBadge != nullptr && speedBadge->activeSelf()) {
        speedBadge->SetActive(false);
    }
    ShowLoadingScreen();
    nowSceneName = name;
    isSceneChangeCheck = true;
    isOpenMenu = false;

    co_await load.done();
    SceneSetUp(sceneName);
    // While this is empty ObjetcClicked ignores presses; taps work again once ReadyToCamera has
    // found the new scene's camera.
    mainCamera = nullptr;
    ReadyToCamera().Forget();
    isSceneChangeCheck = false;

    // Fetched again because the earlier raw pointer may not have outlived the load; the same is
    // done after the one-second wait below.
    speedBadge = generalCalls ? generalCalls->SpeedCountView() : nullptr;
    if (sceneName == Util::MoveScenes::MainScene && isSpeedState && speedBadge != nullptr
        && !speedBadge->activeSelf()) {
        co_await engine::Wait(1.0f);
        if (engine::GameObject* badge = generalCalls ? generalCalls->SpeedCountView() : nullptr) {
            badge->SetActive(true);
        }
    }
}

void GameManager::SceneSetUp(Util::MoveScenes sceneName)
{
    auto showStatusBar = [this](bool show) {
        if (stateUI) {
            stateUI->SetActive(show);
        }
    };
    // MainScene shows the status bar and the next four scenes hide it. The last three leave both
    // bar and music as they were.
    switch (sceneName) {
    case Util::MoveScenes::MainScene:
        soundPlay.Invoke("bg", 1);
        showStatusBar(true);
        break;
    case Util::MoveScenes::StarBase:
    case Util::MoveScenes::StarLab:
    case Util::MoveScenes::Inside:
        showStatusBar(false);
        break;
    case Util::MoveScenes::MineralSpace:
        generalCalls->AddRestResource(false);
        showStatusBar(false);
        break;
    case Util::MoveScenes::IntroScene:
    case Util::MoveScenes::Seize:
    case Util::MoveScenes::BattlePlay:
        break;
    }
}

void GameManager::FadeIn()
{
    // One lift per showing: a scene whose ready step and manager both ask lifts the screen once, and a screen that
    // is not shown has nothing to lift.
    if (liftingShow_ == loadingShowCount_ || !loadingImage || !loadingImage->activeSelf()) {
        return;
    }
    // Marks this showing as being lifted. If the count is 3, a second FadeIn finds 3 here and
    // returns; the next ShowLoadingScreen makes the count 4, so a new lift is accepted.
    liftingShow_ = loadingShowCount_;
    LoadImageHide().Forget();
}

void GameManager::ShowLoadingScreen()
{
    // A fade still running from the last scene would otherwise leave the new load half covered, then hide it.
    ++loadingShowCount_;
    sequence.Kill();
    // A killed fade leaves the images partly transparent, so their colours are reset before the
    // screen is shown.
    RestoreLoadingImages();
    if (loadingImage) {
        loadingImage->SetActive(true);
    }
}

void GameManager::RestoreLoadingImages()
{
    for (size_t i = 0; i < fadeInOutImage.size(); ++i) {
        if (fadeInOutImage[i]) {
            fadeInOutImage[i]->color = i == 0 ? loadImageOrgColor : engine::Color::white();
        }
    }
}

engine::Task<void> GameManager::LoadImageHide()
{
    // This copy is compared with the counter after each wait to detect that the screen has been
    // shown again in the meantime.
    const int shownAt = loadingShowCount_;
    co_await engine::Wait(0.2f);
    if (shownAt != loadingShowCount_) {
        co_return; // a newer scene change shows the screen again; its own scene ends it
    }
    sequence.Kill();
    const int fade = ++fadeCount_;
    sequence = engine::Tweens::Sequence();
    for (const engine::Ref<engine::Image>& image : fadeInOutImage) {
        if (!image) {
            continue;
        }
        engine::Image* target = image.Get();
        // Every image is inserted at time 0, so they all fade together. Each tween carries the
        // life token of its image's object, since the lambdas hold a raw pointer.
        sequence.Insert(0.0f,
            engine::Tweens::To<float>([target] { return target->color.a; }, [target](float a) { target->color.a = a; },
                0.0f, 0.5f, target, target->gameObject().Life()));
    }
    sequence.Play();
    co_await sequence.AwaitCompletion();
    // Released only if it still names this showing; a lift already begun for a newer one keeps its
    // mark.
    if (liftingShow_ == shownAt) {
        liftingShow_ = -1;
    }
    if (fade != fadeCount_ || shownAt != loadingShowCount_) {
        co_return; // a later fade or scene change took the screen over
    }
    if (loadingImage) {
        loadingImage->SetActive(false);
    }
    // The fade left the images at zero alpha; restoring them makes the next showing cover the
    // screen again.
    RestoreLoadingImages();
}

void GameManager::Update() { ObjetcClicked(); }

bool GameManager::IsPointerOverUIObject(engine::Vector2 touchPos) const
{
    engine::EventSystem* events = engine::EventSystem::TryCurrent();
    return events != nullptr && events->IsPointerOverGameObject(touchPos);
}

void GameManager::ObjetcClicked()
{
    // The event system has already hit tested this frame's press, the interface first, then the world's
    // colliders once; the routing only reads what it found.
    const engine::EventSystem* events = engine::EventSystem::TryCurrent();
    if (events == nullptr) {
        return;
    }
    const engine::PressHit& press = events->pressHit();
    if (!press.isPressed || press.isOverInterface || !mainCamera) {
        return;
    }
    const engine::Vector2 p = press.position;
    // Computed before the tap handlers run, so the marker lands where the press was even if a
    // handler moves the camera.
    const engine::Vector3 w = mainCamera->ScreenToWorldPoint({p.x, p.y, 0.0f});
    if (press.collider && !isOpenMenu) {
        engine::RaycastHit2D hit;
        hit.collider = press.collider;
        hit.point = press.worldPoint;
        HitChckeObject(hit);
    }
    engine::GameObject* marker = objectPool.Invoke("bg", 0);
    point = marker;
    // Placed before it is activated, so the reused marker does not appear at its previous
    // position. Depth is set to 0 rather than taken from the camera conversion.
    marker->transform().SetPosition({w.x, w.y, 0.0f});
    marker->SetActive(true);
}

// The checks are independent, so an object with several of these interfaces gets each matching
// call. A tower sets isOpenMenu, which makes the weapon step skip an object that is both.
void GameManager::HitChckeObject(const engine::RaycastHit2D& hit)
{
    HandleComponent<ITower>(hit, [&](ITower& tower) {
        // The old window is closed before nodeClick is raised; the other way round, this call
        // could close a window the handler had just registered.
        OpenMenuCheck(menuList, activeObject.Get(), true);
        isOpenMenu = true;
        nodeClick.Invoke(&hit.collider->transform(), tower.NodeData());
    });
    HandleComponent<IWeapon>(hit, [&](IWeapon& weapon) {
        if (isOpenMenu) {
            return;
        }
        OpenMenuCheck(menuList, activeObject.Get(), true);
        isOpenMenu = true;
        weapon.WeaponClick();
    });
    HandleComponent<IPlayerObject>(hit, [](IPlayerObject& target) { target.PlayerObjectClcik(); });
    HandleComponent<IMineralObject>(hit, [](IMineralObject& target) { target.MineralItem(); });
    HandleComponent<IStarLink>(hit, [](IStarLink& target) { target.StarClick(); });
}
