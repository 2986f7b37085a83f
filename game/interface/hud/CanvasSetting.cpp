/*
 * Setup is a single step at creation: a missing main camera is only warned about, and the canvas
 * still gets its layer name and order.
 */
#include "game/interface/hud/CanvasSetting.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void CanvasSetting::Awake()
{
    mainCamera = engine::Camera::main();
    if (!mainCamera) {
        engine::Log::Warn("CanvasSetting on '{}': no main camera to bind the canvas to", gameObject().name);
    }
    weaponCanvas->worldCamera = mainCamera;
    weaponCanvas->sortingLayerName = layerName;
    weaponCanvas->sortingOrder = layerOrder;
}
