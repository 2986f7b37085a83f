#pragma once
// The base scene's pointer and camera: a press becomes a tapped cell and a point probe, and the active tool acts on
// it (Move selects items and drags the camera, Create builds, erases or places); also the tool, zoom, top-view and
// home buttons, and the build rules.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3Int.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/tasks/Tasks.h"
#include "engine/tilemap/TileBase.h"
#include "engine/ui/Image.h"
#include "game/base/IMapData.h"
#include "game/core/Util.h"
#include "game/core/model/Cell.h"

#include <array>
#include <string>

class MapManager;

class MapCursor : public engine::Component {
public:
    // Scene data.

    engine::Ref<MapManager> mapManager;
    /// The space backdrop, shown while the camera is above y 0.
    engine::Ref<engine::GameObject> spaceObj;
    /// The atlas of the tool and zoom icons.
    engine::SpriteAtlas atlas;
    engine::Ref<engine::Image> moveIcon;
    engine::Ref<engine::Image> createIcon;
    engine::Ref<engine::Image> ZoomIn;
    engine::Ref<engine::Image> ZoomOut;
    engine::Ref<engine::Image> topMoveIcon;
    /// A particle effect scaled with the zoom.
    engine::Ref<engine::GameObject> settingParticle;

    // Fixed defaults.

    /// The core room and its top, which the eraser refuses.
    std::array<Cell, 2> notEraser{{{8, 4, 0}, {8, 5, 0}}};
    float dragSpeed = 26.0f;
    float xSubtract = 4.0f;
    float particleScale = 1.0f;

    // Run-time state.

    engine::Ref<engine::Camera> mainCamera;
    engine::Vector2 cameraOrgPosition;
    float zoomValue = 5.0f;
    engine::Vector3 pos;
    engine::Vector3Int cellPosition;
    engine::Vector3 clickPoint;
    engine::Vector3 position;
    engine::RaycastHit2D hit;
    const engine::TileBase* tile = nullptr;
    const engine::TileBase* tileTopCheck = nullptr;
    const engine::TileBase* tileBuildCheck = nullptr;
    const engine::TileBase* roomCreateTileCheck = nullptr;
    std::string tileSprite;
    /// The selected item.
    engine::Ref<IMapData> iMapData;
    bool isMoving = false;
    bool isTileBuild = false;
    /// The Move tool is active (false: the Create tool).
    bool isScreenHandel = false;
    bool isSceneLoading = false;
    bool isCreatePlane = false;
    bool isCreatePlaneClose = false;
    float moveDelayCount = 0.0f;
    float x = 0.0f;
    Util::IconSelect orgSelectIcon = Util::IconSelect::Move;
    /// Zoom steps of 0.4 in from the widest view (0: size 5; 6: size 2.6), kept whole so the walk never drifts.
    int zoomStep = 0;

    static constexpr float kWideZoom = 5.0f;
    static constexpr float kCloseZoom = 2.6f;
    static constexpr int kZoomSteps = 6;

    /// `xSubtract` for a screen of `width` x `height` pixels: 6 up to 2658 x 960, else 4.
    static float XSubtractFor(int width, int height);
    /// The camera position a drag may reach from `camera`: x within `org.x` ± (`xPoint` - `xSubtract`), y within
    /// [14 - `yMap`, `org.y`]; a range that would be inverted collapses onto the start position.
    static engine::Vector2 ClampCamera(
        engine::Vector2 camera, engine::Vector2 org, int xPoint, float xSubtract, int yMap);

    // Bound to buttons.

    void MapIconButton(int selectNo);
    void ZoomButtom(bool isZoom);
    void UpButton();
    void HomeButton();

    void ItemWindowClose();
    void ItemWindowState();
    bool RuleTileSpriteNameSearch();
    void BuildTileCreate(const engine::RaycastHit2D& _hit);
    void ButtonIconImageChange(Util::IconSelect icon);
    void IconScale(engine::Transform& icon);
    void ZoomButtonImage();
    /// One frame of pointer handling (the per-frame step once the cursor is ready).
    void ViewControl();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Task<void> CameraCheck();
    void ItemSelect();
    void Drag();
    void CreateTool();
    void FlyCamera(engine::Vector3 to);
    void SetIcon(const engine::Ref<engine::Image>& image, std::string_view sprite) const;
};
