/*
 * Builds the ad banner and the double-speed badge in code and wires them to the two components
 * that run them. The visuals hang under the canvas, the components on objects of their own under
 * the hub, so hiding a view does not deactivate its component. TwoSpeedTime is made first because
 * GoogleAdmob is given its address. The banner, its speed group and the badge all start inactive.
 */
#include "game/scenes/AdOffersBuilder.h"

#include "engine/localization/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GeneralMethod.h"
#include "game/core/Util.h"
#include "game/interface/admob/GoogleAdmob.h"
#include "game/interface/admob/TwoSpeedTime.h"

#include <string>

namespace AdOffersBuilder {
namespace {

// Both anchors are the same point, so the element does not stretch with its parent and sizeDelta
// is its actual size.
engine::RectTransform& Element(const char* name, engine::Transform& parent, engine::Vector2 anchor,
    engine::Vector2 pivot, engine::Vector2 position, engine::Vector2 size)
{
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = anchor;
    rect.pivot = pivot;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

// The aspect ratio is kept by default; a caller that wants the art to fill its rectangle switches
// that off on the returned image.
engine::Image& Picture(engine::RectTransform& rect, const char* sprite, bool isRaycastTarget)
{
    auto& image = rect.gameObject().AddComponent<engine::Image>();
    image.sprite = sprite;
    image.raycastTarget = isRaycastTarget;
    image.preserveAspect = true;
    return image;
}

engine::Text& Label(engine::RectTransform& rect, float fontSize, engine::Color color)
{
    auto& text = rect.gameObject().AddComponent<engine::Text>();
    text.fontSize = fontSize;
    text.bold = true;
    text.color = color;
    text.alignment = engine::TextAnchor::MiddleCenter;
    return text;
}

// Meant for fixed captions; the gold and time labels get no entry, since a localized entry and a
// value set from code would both write the same text.
void Localize(engine::Text& text, const char* key)
{
    text.gameObject().AddComponent<engine::LocalizedText>().SetEntry(std::string(Util::uiTable), key);
}

constexpr engine::Color kInk{0.29f, 0.12f, 0.0f, 1.0f};

} // namespace

// The banner's pivot is on its bottom edge, so at Y 0 all of it lies above the canvas, and at -200
// its 160 units cover the strip from 40 to 200 below the top. The returned component belongs to an
// object under `hub`; `general` also keeps its address and the badge's.
GoogleAdmob& Build(engine::Transform& hub, engine::Transform& canvas, GeneralMethod& general)
{
    // The banner hangs above the top edge (anchored Y 0) and slides down to -200, right of the status bar and
    // clear of the top-right buttons.
    engine::RectTransform& banner
        = Element("AdBanner", canvas, {0.5f, 1.0f}, {0.5f, 0.0f}, {430.0f, GoogleAdmob::kHiddenY}, {400.0f, 160.0f});
    // The banner's picture takes raycasts because the button on the same object needs them; the
    // other pictures here are decoration and let taps through.
    Picture(banner, "ad_banner", true).preserveAspect = false;
    auto& bannerButton = banner.gameObject().AddComponent<engine::Button>();
    engine::RectTransform& caption
        = Element("Caption", banner.transform(), {0.0f, 1.0f}, {0.0f, 1.0f}, {112.0f, -14.0f}, {276.0f, 44.0f});
    Localize(Label(caption, 30.0f, kInk), "ad_offer_caption");
    engine::RectTransform& goldRect
        = Element("GoldText", banner.transform(), {0.0f, 1.0f}, {0.0f, 1.0f}, {112.0f, -62.0f}, {276.0f, 80.0f});
    engine::Text& goldText = Label(goldRect, 36.0f, {1.0f, 1.0f, 1.0f, 1.0f});
    // With rich text off, markup characters in the text are shown as they are.
    goldText.richText = false;
    engine::RectTransform& speed
        = Element("SpeedAdmob", banner.transform(), {0.0f, 1.0f}, {0.0f, 1.0f}, {112.0f, -58.0f}, {276.0f, 96.0f});
    engine::RectTransform& speedArt
        = Element("SpeedArt", speed.transform(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {150.0f, 62.0f});
    Picture(speedArt, "ad_speed", false);
    engine::RectTransform& speedCaption
        = Element("SpeedCaption", speed.transform(), {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {276.0f, 34.0f});
    Localize(Label(speedCaption, 24.0f, kInk), "ad_offer_speed");
    // The speed group occupies nearly the same place as the gold text, from 58 to 154 below the
    // banner's top against 62 to 142, so showing both at once would overlap them.
    speed.gameObject().SetActive(false);
    banner.gameObject().SetActive(false);

    // The double-speed badge under the top-right buttons.
    engine::RectTransform& badge
        = Element("SpeedCountView", canvas, {1.0f, 1.0f}, {1.0f, 1.0f}, {-40.0f, -150.0f}, {240.0f, 90.0f});
    Picture(badge, "speed_badge", false).preserveAspect = false;
    // Anchored to the badge's right edge, the label spans 62 to 222 of its 240 units of width.
    engine::RectTransform& timeRect
        = Element("TimeText", badge.transform(), {1.0f, 0.5f}, {1.0f, 0.5f}, {-18.0f, 0.0f}, {160.0f, 70.0f});
    engine::Text& timeText = Label(timeRect, 40.0f, {1.0f, 0.81f, 0.29f, 1.0f});
    timeText.SetText("20:00");
    badge.gameObject().SetActive(false);

    engine::GameObject& speedObject = engine::GameObject::Create("TwoSpeedTime", &hub);
    auto& twoSpeed = speedObject.AddComponent<TwoSpeedTime>();
    twoSpeed.timeText = &timeText;
    twoSpeed.mainBody = &badge.gameObject();

    engine::GameObject& admobObject = engine::GameObject::Create("GoogleAdmob", &hub);
    auto& admob = admobObject.AddComponent<GoogleAdmob>();
    admob.goldText = &goldText;
    admob.speedAdmob = &speed.gameObject();
    admob.speedTime = &twoSpeed;
    admob.admobView = &banner;
    // The handler captures admob by reference, and the button sits under the canvas while admob
    // sits under the hub, so admob's Life() is passed along with it.
    bannerButton.onClick.Add([&admob] { admob.ShowRewardedInterstitialAd(); }, &admob, admob.Life());

    general.admob = &admob;
    general.speedCountView = &badge.gameObject();
    return admob;
}

} // namespace AdOffersBuilder
