/*
 * Spawns, moves and draws short-lived particles. Update feeds the frame time to Simulate, which
 * ages, removes and moves the living particles, then works out how many new ones the rate and the
 * bursts owe and creates them through EmitOne. Simulate, Play and Stop share the cycle clock and
 * the fraction of a particle still owed. Draw and bounds read the same list, converting stored
 * positions with ToWorld and taking the current diameter from SizeAt.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Vector2 Rotate(Vector2 v, float degrees)
{
    const float r = degrees * Deg2Rad;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

} // namespace

// Each system gets its own random source, so effects never shift the game's seeded sequence.
ParticleSystem::ParticleSystem() { random_.Seed(0x9e3779b97f4a7c15ull * creationSerial()); }

void ParticleSystem::OnEnable()
{
    WorldRenderer::OnEnable();
    if (playOnAwake) {
        // Play leaves living particles alone, so the list is emptied first to begin from nothing.
        Clear();
        Play();
    }
}

void ParticleSystem::OnDisable()
{
    WorldRenderer::OnDisable();
    Stop(true);
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Play()
{
    isPlaying_ = true;
    time_ = 0.0f;
    emitDebt_ = 0.0f;
}

void ParticleSystem::Stop(bool clear)
{
    isPlaying_ = false;
    emitDebt_ = 0.0f;
    if (clear) {
        Clear();
    }
}

void ParticleSystem::Emit(int count)
{
    for (int i = 0; i < count; ++i) {
        EmitOne();
    }
}

void ParticleSystem::EmitOne()
{
    // At the cap a new particle is dropped, not queued; it does not push out an older one.
    if (static_cast<int>(particles_.size()) >= maxParticles) {
        return;
    }
    Particle p;
    // The square root spreads starts evenly over the disc's area: a draw of 0.25 gives half of
    // shapeRadius, and that inner circle holds a quarter of the area. Without it particles would
    // crowd the centre.
    const float radius = shapeRadius * std::sqrt(random_.Value());
    const float spot = random_.Range(0.0f, 360.0f);
    const Vector2 offset = Rotate({radius, 0.0f}, spot);
    // The arc is centred on shapeAngle: 90 with an arc of 60 gives headings from 60 to 120
    // degrees.
    const float heading = shapeAngle + (random_.Value() - 0.5f) * shapeArc;
    const Vector2 direction = Rotate({1.0f, 0.0f}, heading);
    const float speed = random_.Range(startSpeed.min, startSpeed.max);
    // World particles take the emitter's transform once, at birth, so they stay behind when it
    // moves. Local ones keep emitter-relative values and are converted by ToWorld whenever they
    // are read.
    if (simulationSpace == ParticleSpace::World) {
        p.position = transform().TransformPoint(offset).xy();
        p.velocity = Rotate(direction, transform().EulerAngles().z) * speed;
    } else {
        p.position = offset;
        p.velocity = direction * speed;
    }
    // The floor keeps lifetime above zero, because ColorAt and SizeAt divide by it.
    p.lifetime = std::max(1e-3f, random_.Range(startLifetime.min, startLifetime.max));
    p.size = random_.Range(startSize.min, startSize.max);
    p.color = startColor;
    particles_.push_back(p);
}

int ParticleSystem::DueBursts(float from, float to) const
{
    int count = 0;
    for (const ParticleBurst& b : bursts) {
        // The window includes its start and excludes its end, so a burst exactly on a step
        // boundary is counted by the later step only.
        if (b.time >= from && b.time < std::min(to, duration)) {
            count += b.count;
        }
        // A looping cycle that wraps within this step also reaches the bursts at the start of the next one.
        if (looping && to > duration && b.time >= 0.0f && b.time < to - duration) {
            count += b.count;
        }
    }
    return count;
}

void ParticleSystem::Simulate(float seconds)
{
    const float dt = std::max(0.0f, seconds);
    for (Particle& p : particles_) {
        p.age += dt;
    }
    // Expired particles go before the motion step, and new ones are added after it, so a newborn
    // is first seen at its start position with age 0.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    for (Particle& p : particles_) {
        // Velocity is updated before position, so gravity already acts on this step's movement.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }

    // Returning only here lets the particles of a stopped system finish their lives; it also means
    // that Stop does not trigger stopAction.
    if (!isPlaying_) {
        return;
    }
    if (isEmitting()) {
        const float from = time_;
        const float to = time_ + dt;
        // A one-shot system earns particles only up to its end: with a duration of 5, a step from
        // 4.95 to 5.05 counts 0.05 seconds.
        const float emittingFor = looping ? dt : std::max(0.0f, std::min(to, duration) - from);
        // A little slack so that a rate times a whole number of frames comes out whole despite rounding.
        emitDebt_ += rateOverTime * emittingFor;
        // Whole particles are emitted and the fraction is carried over. At a rate of 10 and steps
        // of 0.016 the debt grows by 0.16, reaches 1.12 on the seventh step, emits one and keeps
        // 0.12.
        const int fromRate = static_cast<int>(std::floor(emitDebt_ + 1e-4f));
        // The slack can round a debt just under 1 up to a whole particle, which would leave a tiny
        // negative remainder.
        emitDebt_ = std::max(0.0f, emitDebt_ - static_cast<float>(fromRate));
        const int total = fromRate + DueBursts(from, to);
        // Without looping the clock may run past duration, which is what makes isEmitting() false.
        time_ = to;
        if (looping && duration > 0.0f) {
            time_ = std::fmod(time_, duration);
        }
        Emit(total);
    }
    if (!looping && time_ >= duration && particles_.empty()) {
        // Cleared before the action, so the action runs once per Play.
        isPlaying_ = false;
        switch (stopAction) {
        case ParticleStopAction::None:
            break;
        case ParticleStopAction::Disable:
            gameObject().SetActive(false);
            break;
        case ParticleStopAction::Destroy:
            engine::Destroy(gameObject());
            break;
        }
    }
}

Color ParticleSystem::ColorAt(const Particle& p) const
{
    const float t = Mathf::Clamp01(p.age / p.lifetime);
    return Multiply(p.color, Color::Lerp(colorOverLifetimeStart, colorOverLifetimeEnd, t));
}

float ParticleSystem::SizeAt(const Particle& p) const
{
    const float t = Mathf::Clamp01(p.age / p.lifetime);
    // The absolute value keeps sizes positive on an object mirrored by a negative x scale. The y
    // scale has no effect on size.
    return p.size * Mathf::Lerp(sizeOverLifetimeStart, sizeOverLifetimeEnd, t) * std::fabs(transform().LossyScale().x);
}

Vector2 ParticleSystem::ToWorld(Vector2 position) const
{
    return simulationSpace == ParticleSpace::World ? position : transform().TransformPoint(position).xy();
}

Bounds ParticleSystem::bounds() const
{
    if (particles_.empty()) {
        return WorldRenderer::bounds();
    }
    const float z = transform().Position().z;
    // Starts inverted, so the first particle replaces both corners.
    Vector3 lo{1e30f, 1e30f, z};
    Vector3 hi{-1e30f, -1e30f, z};
    for (const Particle& p : particles_) {
        const Vector2 at = ToWorld(p.position);
        const float half = SizeAt(p) * 0.5f;
        lo = {std::min(lo.x, at.x - half), std::min(lo.y, at.y - half), z};
        hi = {std::max(hi.x, at.x + half), std::max(hi.y, at.y + half), z};
    }
    return Bounds::FromMinMax(lo, hi);
}

void ParticleSystem::Draw(RenderContext& context, const Camera& camera)
{
    if (particles_.empty()) {
        return;
    }
    const float ppu = camera.PixelsPerUnit();
    const SDL_BlendMode blend = Material::BlendMode(material);
    Renderer& renderer = Renderer::Current();
    if (!sprite.empty() && renderer.HasSprite(sprite)) {
        const Vector2 natural = renderer.SpriteSize(sprite);
        const float aspect = natural.x > 0.0f ? natural.y / natural.x : 1.0f;
        float largest = 0.0f;
        for (const Particle& p : particles_) {
            largest = std::max(largest, SizeAt(p));
        }
        // One texture, sized for the largest particle, serves them all; smaller ones are scaled
        // down from it.
        const int texturePixels = static_cast<int>(std::ceil(largest * ppu));
        SDL_Texture* texture = renderer.SpriteTexture(sprite, texturePixels, static_cast<int>(texturePixels * aspect));
        if (texture == nullptr) {
            return;
        }
        for (const Particle& p : particles_) {
            const float pixels = SizeAt(p) * ppu;
            const Vector2 at = camera.WorldToScreenPoint(ToWorld(p.position)).xy();
            if (pixels >= 0.5f && Draw2D::IsOnScreen(context, at, pixels)) {
                Draw2D::Texture(context, texture, at, {pixels, pixels * aspect}, 0.0f, false, false, ColorAt(p), blend);
            }
        }
        return;
    }
    if (!sprite.empty()) {
        renderer.SpriteSize(sprite); // logs the missing name once; discs stand in
    }
    std::vector<SDL_Vertex> vertices;
    for (const Particle& p : particles_) {
        // This is a radius, so the 0.25 limit below matches the half-pixel diameter limit of the
        // sprite path.
        const float radius = SizeAt(p) * ppu * 0.5f;
        const Vector2 at = camera.WorldToScreenPoint(ToWorld(p.position)).xy();
        if (radius >= 0.25f && Draw2D::IsOnScreen(context, at, radius)) {
            Draw2D::AppendDisc(vertices, at, radius, ColorAt(p));
        }
    }
    // All discs go out in one call, built from a single vertex list.
    Draw2D::Triangles(context, vertices, blend);
}

} // namespace engine
