#pragma once
// What a tween animates: it reads a start value from its target and writes values between start and end.

#include "engine/core/Math.h"

#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

/// The value side of a tween. The manager owns one per tween and calls it only while the tween's
/// link is alive; it decides when (progress, loops), the driver decides what is written.
class TweenDriver {
public:
    TweenDriver() = default;
    TweenDriver(const TweenDriver&) = delete;
    TweenDriver& operator=(const TweenDriver&) = delete;
    virtual ~TweenDriver() = default;

    /// Reads the start value from the target. With `isRelative` the end value given at creation is
    /// an offset from that start.
    virtual void Capture(bool isRelative) = 0;
    /// Writes start + (end - start) * `eased`, both ends shifted by `loopShift` whole changes
    /// (incremental loops).
    virtual void Apply(float eased, std::int64_t loopShift) = 0;
    /// Writes exactly the start (`atEnd` false) or the end value, shifted by `loopShift` whole changes.
    virtual void ApplyEdge(bool atEnd, std::int64_t loopShift) = 0;
    /// Reverses the tween before it starts: the target's current value becomes the end, and the target
    /// jumps at once to the end value given at creation (an offset from the current value when `isRelative`).
    virtual void From(bool isRelative) = 0;
};

/// Arithmetic a value type needs to be tweened.
template <class T> struct TweenValueTraits;

template <> struct TweenValueTraits<float> {
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    static float Add(float a, float b) { return a + b; }
    static float Sub(float a, float b) { return a - b; }
    static float Times(float a, std::int64_t k) { return a * static_cast<float>(k); }
};

template <> struct TweenValueTraits<double> {
    static double Lerp(double a, double b, float t) { return a + (b - a) * static_cast<double>(t); }
    static double Add(double a, double b) { return a + b; }
    static double Sub(double a, double b) { return a - b; }
    static double Times(double a, std::int64_t k) { return a * static_cast<double>(k); }
};

template <> struct TweenValueTraits<std::int64_t> {
    // Counts move in whole steps; halves go to the even neighbour like every other rounding in the game.
    static std::int64_t Lerp(std::int64_t a, std::int64_t b, float t)
    {
        const double change = static_cast<double>(b) - static_cast<double>(a);
        return a + static_cast<std::int64_t>(std::nearbyint(change * static_cast<double>(t)));
    }
    static std::int64_t Add(std::int64_t a, std::int64_t b) { return a + b; }
    static std::int64_t Sub(std::int64_t a, std::int64_t b) { return a - b; }
    static std::int64_t Times(std::int64_t a, std::int64_t k) { return a * k; }
};

template <> struct TweenValueTraits<Vector2> {
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return Vector2::Lerp(a, b, t); }
    static Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
    static Vector2 Sub(Vector2 a, Vector2 b) { return a - b; }
    static Vector2 Times(Vector2 a, std::int64_t k) { return a * static_cast<float>(k); }
};

template <> struct TweenValueTraits<Vector3> {
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return Vector3::Lerp(a, b, t); }
    static Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
    static Vector3 Sub(Vector3 a, Vector3 b) { return a - b; }
    static Vector3 Times(Vector3 a, std::int64_t k) { return a * static_cast<float>(k); }
};

template <> struct TweenValueTraits<Color> {
    static Color Lerp(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
    static Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    static Color Times(Color a, std::int64_t k)
    {
        const auto s = static_cast<float>(k);
        return {a.r * s, a.g * s, a.b * s, a.a * s};
    }
};

/// A type the generic tween can animate: float, double, int64_t, Vector2, Vector3, Color.
template <class T>
concept TweenValue = requires(T a, T b, float t, std::int64_t k)
{
    {
        TweenValueTraits<T>::Lerp(a, b, t)
        } -> std::same_as<T>;
    {
        TweenValueTraits<T>::Add(a, b)
        } -> std::same_as<T>;
    {
        TweenValueTraits<T>::Sub(a, b)
        } -> std::same_as<T>;
    {
        TweenValueTraits<T>::Times(a, k)
        } -> std::same_as<T>;
};

/// Animates any value reached through a getter and a setter.
template <TweenValue T> class ValueDriver final : public TweenDriver {
public:
    ValueDriver(std::function<T()> getter, std::function<void(T)> setter, T endValue) noexcept
        : getter_(std::move(getter))
        , setter_(std::move(setter))
        , start_(endValue)
        , end_(endValue)
    {
    }

    void Capture(bool isRelative) override
    {
        start_ = getter_();
        if (isRelative) {
            end_ = Traits::Add(start_, end_);
        }
    }

    void Apply(float eased, std::int64_t loopShift) override
    {
        setter_(Traits::Lerp(Shifted(start_, loopShift), Shifted(end_, loopShift), eased));
    }

    void ApplyEdge(bool atEnd, std::int64_t loopShift) override { setter_(Shifted(atEnd ? end_ : start_, loopShift)); }

    void From(bool isRelative) override
    {
        const T current = getter_();
        start_ = isRelative ? Traits::Add(current, end_) : end_;
        end_ = current;
        setter_(start_);
    }

private:
    using Traits = TweenValueTraits<T>;

    T Shifted(T value, std::int64_t loopShift) const
    {
        return loopShift == 0 ? value : Traits::Add(value, Traits::Times(Traits::Sub(end_, start_), loopShift));
    }

    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_;
    T end_;
};

/// One tween's driver, held in place when it fits so that a reused tween slot allocates nothing; a larger driver
/// lives on the heap. Destroys the driver it holds when reset or destroyed.
class DriverSlot {
public:
    /// Room for a value driver of any tweened type with its getter and setter.
    static constexpr std::size_t kBytes = 128;

    DriverSlot() = default;
    DriverSlot(const DriverSlot&) = delete;
    DriverSlot& operator=(const DriverSlot&) = delete;
    ~DriverSlot() { Reset(); }

    /// Replaces the held driver with a `D` built from `args`.
    template <class D, class... Args> void Emplace(Args&&... args)
    {
        static_assert(std::is_base_of_v<TweenDriver, D>);
        Reset();
        if constexpr (sizeof(D) <= kBytes && alignof(D) <= alignof(std::max_align_t)
            && std::is_nothrow_constructible_v<D, Args&&...>) {
            driver_ = ::new (static_cast<void*>(storage_)) D(std::forward<Args>(args)...);
            isInPlace_ = true;
        } else {
            driver_ = new D(std::forward<Args>(args)...);
            isInPlace_ = false;
        }
    }

    /// Replaces the held driver with one made elsewhere.
    void Adopt(std::unique_ptr<TweenDriver> driver)
    {
        Reset();
        driver_ = driver.release();
        isInPlace_ = false;
    }

    void Reset()
    {
        TweenDriver* driver = std::exchange(driver_, nullptr);
        if (driver == nullptr) {
            return;
        }
        if (isInPlace_) {
            driver->~TweenDriver();
        } else {
            delete driver;
        }
    }

    explicit operator bool() const { return driver_ != nullptr; }
    TweenDriver& operator*() const { return *driver_; }
    TweenDriver* operator->() const { return driver_; }

private:
    alignas(std::max_align_t) std::byte storage_[kBytes];
    TweenDriver* driver_ = nullptr;
    bool isInPlace_ = false;
};

} // namespace engine
