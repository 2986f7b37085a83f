#pragma once
// A small particle emitter: sparks, showers and puffs simulated in game time and drawn as sprites or discs.

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/WorldRenderer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// A value drawn uniformly between `min` and `max` for each particle.
struct ParticleRange {
    float min = 1.0f;
    float max = 1.0f;
};

/// `count` particles emitted at once, `time` seconds into each cycle.
struct ParticleBurst {
    float time = 0.0f;
    int count = 0;
};

enum class ParticleSpace { Local, World };

/// What happens once a system that does not loop has emitted its cycle and its last particle has died.
enum class ParticleStopAction { None, Disable, Destroy };

/// Emits for `duration` seconds per cycle (again and again when `looping`), at `rateOverTime` particles a
/// second plus the bursts. Particles start at the emitter (spread over `shapeRadius`), fly at a start speed
/// in a direction within `shapeArc` degrees around `shapeAngle` (0 is the object's right, 90 its up), fall
/// with `gravity`, and fade through `colorOverLifetime`. Simulated in scaled time during Update; positions
/// are world units. Switching the component off stops it and clears its particles.
class ParticleSystem : public WorldRenderer {
public:
    struct Particle {
        Vector2 position; ///< world units (relative to the emitter in local simulation space)
        Vector2 velocity; ///< world units per second
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 0.1f;
        Color color;
    };

    ParticleSystem();

    float duration = 5.0f; ///< seconds of one emission cycle
    bool looping = true;
    bool playOnAwake = true; ///< plays from the start whenever the component becomes enabled
    ParticleRange startLifetime{1.0f, 1.0f}; ///< seconds
    ParticleRange startSpeed{1.0f, 1.0f}; ///< world units per second
    ParticleRange startSize{0.1f, 0.1f}; ///< diameter in world units
    Color startColor = Color::white();
    /// Multiplies the start colour from birth (`start`) to death (`end`).
    Color colorOverLifetimeStart = Color::white();
    Color colorOverLifetimeEnd = Color::white();
    /// Multiplies the start size from birth to death.
    float sizeOverLifetimeStart = 1.0f;
    float sizeOverLifetimeEnd = 1.0f;
    Vector2 gravity{}; ///< world units per second squared
    float rateOverTime = 10.0f; ///< particles per second
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;
    float shapeRadius = 0.0f; ///< world units
    float shapeAngle = 90.0f; ///< degrees, in the object's frame
    float shapeArc = 360.0f; ///< degrees
    ParticleSpace simulationSpace = ParticleSpace::Local;
    ParticleStopAction stopAction = ParticleStopAction::None;
    /// Drawn for each particle when set; a filled disc otherwise.
    std::string sprite;

    /// Starts emitting from the beginning of a cycle; particles alive go on.
    void Play();
    /// Stops emitting; the particles alive finish their lives unless `clear`.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    /// Emits `count` particles now, playing or not.
    void Emit(int count);
    /// Advances the system by `seconds` of game time (Update does this every frame).
    void Simulate(float seconds);
    /// Reseeds the system's own random source, for repeatable effects.
    void SetRandomSeed(std::uint64_t seed) { random_.Seed(seed); }

    bool isPlaying() const { return isPlaying_; }
    /// Playing and still inside its cycle (a finished system without looping no longer emits).
    bool isEmitting() const { return isPlaying_ && (looping || time_ < duration); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    /// Seconds into the current cycle.
    float time() const { return time_; }

    Bounds bounds() const override;
    void Draw(RenderContext& context, const Camera& camera) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void EmitOne();
    int DueBursts(float from, float to) const;
    Color ColorAt(const Particle& p) const;
    float SizeAt(const Particle& p) const;
    Vector2 ToWorld(Vector2 position) const;

    std::vector<Particle> particles_;
    Random random_;
    float time_ = 0.0f;
    float emitDebt_ = 0.0f;
    bool isPlaying_ = false;
};

} // namespace engine
