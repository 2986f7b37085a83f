#pragma once
// The star map's camera: a held pointer drags it over the map within its range, and a hold closes the star box.

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

class StarUiBox;

class InvasionControl : public engine::Component {
public:
    /// The star map's information box.
    engine::Ref<StarUiBox> uiBox;
    /// The highest camera y the drag reaches, in world units.
    float yMap = 12.0f;

    /// World units per viewport unit of pointer offset and second of hold.
    static constexpr float dragSpeed = 26.0f;
    /// The drag reaches xMap - xSubtract world units either side of where the map view opened.
    static constexpr float xMap = 20.0f;
    static constexpr float xSubtract = 4.0f;
    /// The y range below where the map view opened.
    static constexpr float yBelow = 5.0f;
    /// Seconds a press must be held before it closes the box.
    static constexpr float holdSeconds = 0.2f;

    /// Dragging is on (the map view is shown).
    bool isInvasionCheck = false;
    engine::Ref<engine::Camera> mainCamera;
    /// The camera's x and y when the map view opened.
    engine::Vector2 cameraOrgPosition;
    /// Pointer position (screen pixels) at the last press.
    engine::Vector3 clickPoint;
    /// Seconds the pointer has been held.
    float dragTime = 0.0f;

    /// Raised whenever the map camera has moved. Emptied when an InvasionControl is created and when it is disabled.
    static engine::Delegate<void()> moveYvalue;

    /// Raises moveYvalue (when anything listens).
    static void CameraYvalue();
    /// One frame of the drag, run by Update while dragging is on: reads the pointer, moves the camera and counts
    /// the hold. Nothing happens over the interface or without a camera.
    void DragFrame();
    /// Counts the hold; a hold longer than holdSeconds closes a shown box.
    void UiBoxState();
    /// Gives the star the box shows its normal material again.
    void StarMatrial();
    /// Takes the hub's camera and its current x, y as the drag origin.
    void InvasionInit();
    /// Closes the information box if it is shown.
    void UiBoxClose();

    /// The camera position a drag frame gives: `position` moved against the pointer's viewport offset
    /// `viewportOffset` for `frameSeconds`, kept within the range around `origin` up to `yTop`.
    static engine::Vector2 DragStep(engine::Vector2 position, engine::Vector2 viewportOffset, float frameSeconds,
        engine::Vector2 origin, float yTop);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    /// The press being held went down on the map, not over the interface.
    bool isPressOnMap_ = false;
};
