/*
 * Builds each tween from a getter, a setter, an end value and a duration, and passes the component
 * as the target and its GameObject's Life as the bound. The lambdas hold a plain pointer to the
 * component, so they must not run once it is gone.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace engine::Tweens {

// Writes the alpha alone, so red, green and blue set elsewhere during the fade are kept.
Tween Fade(Graphic& graphic, float alpha, float durationSeconds)
{
    Graphic* g = &graphic;
    return To<float>([g] { return g->color.a; }, [g](float a) { g->color.a = a; }, alpha, durationSeconds, g,
        graphic.gameObject().Life());
}

// The type is spelled engine::Color because plain Color names this function inside the namespace.
Tween Color(Graphic& graphic, engine::Color color, float durationSeconds)
{
    Graphic* g = &graphic;
    return To<engine::Color>([g] { return g->color; }, [g](engine::Color c) { g->color = c; }, color, durationSeconds,
        g, graphic.gameObject().Life());
}

Tween FillAmount(Image& image, float fillAmount, float durationSeconds)
{
    Image* i = &image;
    // The end value is passed on as given; nothing here clamps it to the range of a fill.
    return To<float>([i] { return i->fillAmount; }, [i](float v) { i->fillAmount = v; }, fillAmount, durationSeconds, i,
        image.gameObject().Life());
}

Tween AnchorPos(RectTransform& rect, Vector2 anchoredPosition, float durationSeconds)
{
    RectTransform* r = &rect;
    return To<Vector2>([r] { return r->anchoredPosition; }, [r](Vector2 v) { r->anchoredPosition = v; },
        anchoredPosition, durationSeconds, r, rect.gameObject().Life());
}

// Moves one axis and leaves the other untouched, so it can run beside AnchorPosY on the same
// rectangle with its own duration. AnchorPos writes both axes and would compete with either.
Tween AnchorPosX(RectTransform& rect, float x, float durationSeconds)
{
    RectTransform* r = &rect;
    return To<float>([r] { return r->anchoredPosition.x; }, [r](float v) { r->anchoredPosition.x = v; }, x,
        durationSeconds, r, rect.gameObject().Life());
}

Tween AnchorPosY(RectTransform& rect, float y, float durationSeconds)
{
    RectTransform* r = &rect;
    return To<float>([r] { return r->anchoredPosition.y; }, [r](float v) { r->anchoredPosition.y = v; }, y,
        durationSeconds, r, rect.gameObject().Life());
}

Tween Width(RectTransform& rect, float width, float durationSeconds)
{
    RectTransform* r = &rect;
    return To<float>([r] { return r->sizeDelta.x; }, [r](float v) { r->sizeDelta.x = v; }, width, durationSeconds, r,
        rect.gameObject().Life());
}

Tween SliderValue(Slider& slider, float value, float durationSeconds)
{
    Slider* s = &slider;
    // The value is reached through the slider's methods and not through a field, so change
    // handlers run inside the tween's own step.
    return To<float>([s] { return s->value(); }, [s](float v) { s->SetValue(v); }, value, durationSeconds, s,
        slider.gameObject().Life());
}

} // namespace engine::Tweens
