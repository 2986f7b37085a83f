#pragma once
// The game's hub: global state in public fields, the delegate slots through which the scene services are
// reached, and the shortcuts every subsystem uses (gold, star HP, volumes, language, weighted choice,
// number text, interface tweens).

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/Camera.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Singleton.h"
#include "game/core/Util.h"
#include "game/core/interfaces/IGeneralMethod.h"
#include "game/core/model/ItemPlaneModel.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct CreatedWeaponInfo;
class GeneralMethod;
class Inventory;
class Node;
struct SaveWeaponModel;
class MapItem;
class TileItem;

class GameManager : public Singleton<GameManager> {
public:
    // Global state.

    /// The player's gold, never below 0; changed only through GoldAdd.
    int64_t goldAmount = 0;
    /// The home star's maximum HP (saved as the star's HP) and its HP during a wave.
    float maxHP = 0.0f;
    float nowHP = 0.0f;
    /// The global menu lock: while set, world taps do nothing and most windows refuse to open.
    bool isOpenMenu = false;
    /// The window registered as open.
    Util::OpenMenuList menuList = Util::OpenMenuList::None;
    engine::Ref<engine::GameObject> activeObject;
    bool isInventoryOpenCheck = false;
    /// The first-launch story timeline is playing.
    bool isTimelineCheck = false;
    /// Effect and music volumes, 0 to 1.
    float fxSound = 0.0f;
    float bgSound = 0.0f;
    /// Name of the selected locale, for example "Korean (ko)".
    std::string userLanguage;
    /// The current scene's camera; empty from a scene load until it is searched again.
    engine::Ref<engine::Camera> mainCamera;
    /// A defence wave is running.
    bool isAttackStage = false;
    /// Name of the scene last loaded through a scene change.
    std::string nowSceneName;
    /// A scene load is in progress.
    bool isSceneChangeCheck = false;
    /// Advertisement offers allowed; double speed active; the double-speed reward running.
    bool isAdmobState = false;
    bool isSpeedState = false;
    bool isSpeedAdmobState = false;
    /// The crafting panels over the placed production items.
    std::vector<ItemPlaneModel> itemPlaneList;
    /// The enemy ships of the running wave and the enemy missiles in flight.
    std::vector<engine::Ref<engine::GameObject>> enemyActive;
    std::vector<engine::Ref<engine::GameObject>> enemyWeapon;
    /// The base editor's selected item and tile entries, and whether the tile list was used last.
    engine::Ref<MapItem> nowItem;
    engine::Ref<TileItem> nowTileItem;
    bool isTileItemCheck = false;

    // References set by the scene data.

    /// The game was started directly in a game scene rather than from the boot scene.
    bool isGameTestCheck = false;
    /// The HUD canvas; hidden at creation, shown when the story intro ends.
    engine::Ref<engine::Canvas> mainCanvas;
    /// Listeners raised after every volume change. The scene data adds its listeners directly; code that
    /// listens at run time goes through AddSoundValueListener so that the hub can drop it again.
    engine::Delegate<void()> soundValueEvent{"soundValueEvent"};
    /// The loading screen and its images that fade out.
    engine::Ref<engine::GameObject> loadingImage;
    std::vector<engine::Ref<engine::Image>> fadeInOutImage;
    /// The four weapon catalogue entries in the order Vulcan, Cannon, Laser, Robot.
    std::vector<const CreatedWeaponInfo*> weaponItem;
    /// The status bar.
    engine::Ref<engine::GameObject> stateUI;
    /// The inventory window.
    engine::Ref<engine::GameObject> inventoryObj;
    /// The gold labels of the HUD and of the inventory window.
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Text> goldInventoryText;
    /// The HUD's top button row, hidden while full-screen panels are open.
    engine::Ref<engine::GameObject> topButtons;
    engine::Ref<Inventory> inventory;
    engine::Ref<GeneralMethod> generalMethod;
    /// The same helper as the hub and the inventory grid call it (they do not include its header); the scene data
    /// sets both.
    engine::Ref<IGeneralMethod> generalCalls;
    /// Parent of the crafting panels; lives as long as the hub.
    engine::Transform* itemPlanePos = nullptr;

    // Working state.

    /// The count-up's start value and the value it shows now.
    int64_t _gold = 0;
    int64_t animationGold = 0;
    /// The last tap marker.
    engine::Ref<engine::GameObject> point;
    /// Colour of the first loading image when the hub started.
    engine::Color loadImageOrgColor;
    /// The current fade of the loading screen.
    engine::Sequence sequence;

    // Delegate slots: each service adds its handler when it starts or is enabled and removes it when it goes.
    // Invoking an empty slot is a fault, except for attackPlay, attackStop and starMoveUi.

    /// Takes a pooled object: "fx" selects the effect list, any other name the object list.
    engine::Delegate<engine::GameObject*(const std::string& name, int entry)> objectPool{"objectPool"};
    engine::Delegate<void(const std::string& name, int entry, engine::GameObject* object)> returnPool{"returnPool"};
    /// Takes and gives back an enemy-side object.
    engine::Delegate<engine::GameObject*(int entry)> enemyPool{"enemyPool"};
    engine::Delegate<void(int entry, engine::GameObject* object)> returnEnemyPool{"returnEnemyPool"};
    /// Plays or stops a sound: "fx" an effect by Util::SoundName index, any other kind a music track
    /// (0 battle, 1 home).
    engine::Delegate<void(const std::string& kind, int index)> soundPlay{"soundPlay"};
    engine::Delegate<void(const std::string& kind, int index)> soundStop{"soundStop"};
    /// A build node was tapped.
    engine::Delegate<void(engine::Transform* node, Node* nodeData)> nodeClick{"nodeClick"};
    /// Rebuilds one saved weapon on its node.
    engine::Delegate<void(const SaveWeaponModel& weapon)> loadDataWeapon{"loadDataWeapon"};
    /// A wave starts or ends: every turret wakes or stops.
    engine::Delegate<void()> attackPlay{"attackPlay"};
    engine::Delegate<void()> attackStop{"attackStop"};
    /// Shows or hides the main scene's camera-move bar.
    engine::Delegate<void(bool show)> starMoveUi{"starMoveUi"};

    /// Adds a signed amount of gold and counts both gold labels to the new total in 0.5 s; the total never
    /// goes below 0. The only way any code changes the player's gold.
    void GoldAdd(int64_t gold, bool isSoundPlay);
    /// Damage to the home star; ignored unless a wave runs. At 0 HP the wave is lost.
    void HpControl(float _damage);
    /// Sets both the maximum and the current HP of the home star.
    void SetStarHp(float hp);
    /// Stores both volumes (0 to 1), then raises soundValueEvent.
    void SoundValue(float _fxSound, float _bgSound);
    /// Selects the locale at `index` (Util::LocalizationSelect order) and stores its name in userLanguage.
    /// An index outside the available locales is a fault.
    void UserLocalization(int index);
    /// Plays effect `index` (Util::SoundName) through soundPlay.
    void PlaySound(int index);
    /// A weighted random index over `probs`; -1 for an empty list.
    int Choose(const std::vector<float>& probs) const;
    /// The index Choose returns for the uniform value `uniform01` in [0, 1]: the first whose running sum
    /// exceeds total x uniform01, else the last.
    static int ChooseWith(const std::vector<float>& probs, float uniform01);
    /// The first collider on the layers of the mask `layer` met by a ray from `pos` along `rayDiraction` within
    /// `length` world units; an empty hit when none. A zero direction probes the point `pos`.
    engine::RaycastHit2D Raycast(engine::Vector2 pos, engine::Vector2 rayDiraction, float length, int layer) const;

    /// Number text of gold and counts: "0" for 0 or less, else the digits grouped by three with ','.
    /// Fractions go to the nearest integer, a half to the even one; values beyond 64 bits are clamped.
    static std::string GoldTextConvert(int32_t value);
    static std::string GoldTextConvert(int64_t value);
    static std::string GoldTextConvert(float value);
    static std::string GoldTextConvert(double value);

    /// Opens or closes a window by tweening its X (or Y) scale to `value` over `durationSeconds` (OutBounce),
    /// then waits until no tween remains on it. Resolves true.
    engine::Task<bool> ScaleXYtweenView(
        engine::Transform& view, float value, float durationSeconds, bool isXaxis, bool isSounPlay);
    /// Press pulse: scale up by `scaleValue` on every axis in 0.2 s and back in 0.2 s, then wait until no tween
    /// remains on the view. Resolves true, or false when the view was destroyed before the pulse ended.
    engine::Task<bool> ClickTweenView(engine::Transform& view, float scaleValue);
    /// Shows or hides the status bar; bound by the scene data.
    void UIcontrol(bool isShowCheck);

    /// The per-frame tap step: a press on the world (not over the interface) reaches the tap interfaces of the
    /// collider the event system found under it while no menu is open, and always shows a tap marker. It reads the
    /// event system's press of the frame (EventSystem::pressHit), so it runs after the input step.
    void ObjetcClicked();
    /// True when an interface element lies under the screen position (pixels, y down).
    bool IsPointerOverUIObject(engine::Vector2 touchPos) const;
    /// Calls the tap interfaces of the object that was hit, in their fixed order.
    void HitChckeObject(const engine::RaycastHit2D& hit);
    /// Calls `action` with the first component of type T on the hit object, if it has one.
    template <class T, class Action> void HandleComponent(const engine::RaycastHit2D& hit, Action&& action)
    {
        if (hit.collider) {
            if (T* target = hit.collider->gameObject().template GetComponent<T>()) {
                action(*target);
            }
        }
    }

    /// Registers a window as the open one (`isClose` false), or closes `_activeObject`: its X scale goes to 0 in
    /// 0.4 s and it is hidden, and the registration is cleared.
    void OpenMenuCheck(Util::OpenMenuList _menuList, engine::GameObject* _activeObject, bool isClose);
    /// Changes to `sceneName`: closes the open window, shows the loading screen, loads in the background and sets
    /// the hub up for the new scene. Ignored while a scene load is under way.
    void SceneMove(Util::MoveScenes sceneName);
    /// Ends the loading screen; called by the new scene's manager once it is ready.
    void FadeIn();
    /// The routine behind FadeIn: after 0.2 s the loading images fade out in 0.5 s, then the screen hides.
    engine::Task<void> LoadImageHide();

    /// Searches the camera again one second (game time) later.
    engine::Task<void> ReadyToCamera();
    /// Sets mainCamera to the first camera found in the loaded scenes.
    void CameraSearch();

    /// Adds a listener to soundValueEvent that the hub removes again when it is disabled.
    engine::DelegateId AddSoundValueListener(
        std::function<void()> handler, const void* key = nullptr, engine::LifeToken owner = {});

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::Routine SceneLoad(Util::MoveScenes sceneName);
    /// Per-scene set-up of the hub once a scene has loaded.
    void SceneSetUp(Util::MoveScenes sceneName);

    /// Shows the loading screen fully covered, ending a fade of it that is still running.
    void ShowLoadingScreen();
    /// The loading images' colours before a fade: the first as the hub started, the others opaque white.
    void RestoreLoadingImages();

    /// Makes the four game locales available unless the list already holds them.
    static void InstallLocales();
    void ShowGold(int64_t value);

    std::vector<engine::DelegateId> codeSoundListeners_;
    /// Times the loading screen was shown, and fades of it started: a fade ends the screen only while it is the
    /// latest of both.
    int loadingShowCount_ = 0;
    int fadeCount_ = 0;
    /// The showing of the loading screen a FadeIn is lifting (-1 when none): a newer showing needs its own lift.
    int liftingShow_ = -1;
};
