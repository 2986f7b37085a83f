#pragma once
// The tap marker's effect: plays its burst whenever the marker is shown and hands the marker back to the
// scene's pool whenever it is hidden again.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

#include <cstdint>

class ClickAniamtion : public engine::Component {
public:
    /// The burst; its stop action hides the marker when the last spark dies.
    engine::Ref<engine::ParticleSystem> p;
    /// The marker's ring sprite, pulsed when `isCheck` is raised.
    engine::Ref<engine::SpriteRenderer> ring;
    /// True from creation until the first disable. A first disable in the frame of creation is the pool putting
    /// away a fresh copy that was made active, and only clears the flag; any other disable returns the marker.
    bool isStart = true;
    /// Raised by whoever shows the marker to ask for the ring's pulse; cleared once the pulse starts.
    bool isCheck = false;

    /// The pool list and entry the marker belongs to.
    static constexpr const char* poolName = "bg";
    static constexpr int poolEntry = 0;

    ClickAniamtion();

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    std::int64_t creationFrame_;
};
