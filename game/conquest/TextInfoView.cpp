/*
 * Writes a module's values into the labels of the module window and pulses the star point. The
 * tower record's fields serve other ends here than their names say: turnSpeed fills the star point
 * gain and bulletSpeed is the price.
 */
#include "game/conquest/TextInfoView.h"

#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/core/GeneralMethod.h"
#include "game/core/Util.h"

#include <fmt/format.h>

#include <cmath>

void TextInfoView::TextView(int /*i*/, const DefenseTower& module)
{
    titleText->LocalizeTextString(std::string(Util::uiTable), module.towerName);
    damageText->SetText(GameManager::GoldTextConvert(module.turnSpeed));
    // The description's key is the title's key plus "-i", so "Laser" looks up "Laser-i".
    weaponInfo->LocalizeTextString(std::string(Util::uiTable), module.towerName + "-i");
    weaponDamage->SetText(fmt::format("{}", module.towerDamage));
    // The price is cut to a whole number, 1250.9 to 1250. NaN and infinity become 0, because
    // converting them to an integer is undefined.
    const float price = std::isfinite(module.bulletSpeed) ? std::trunc(module.bulletSpeed) : 0.0f;
    weaponCost->SetText(GameManager::GoldTextConvert(static_cast<int64_t>(price)));
}

void TextInfoView::CloseText()
{
    weaponInfo->LocalizeTextString(std::string(Util::mpaItemTable), "Null");
    weaponDamage->SetText("0");
    weaponCost->SetText("0");
}

void TextInfoView::StarPointInit(float point)
{
    starPoint->SetText(fmt::format("Star Point : <b><#f200dc>{}</b>", point));
}

void TextInfoView::PointTextScaleAnimation()
{
    engine::Text& text = *starPoint;
    auto size = [&text] { return text.fontSize; };
    auto setSize = [&text](float value) { text.fontSize = value; };
    // Linking the sequence to the label's life matters because both lambdas hold a reference to
    // it.
    engine::Tweens::Sequence()
        .Append(engine::Tweens::To<float>(size, setSize, pulseSize, pulseSeconds, &text, text.Life()))
        .Append(engine::Tweens::To<float>(size, setSize, restSize, pulseSeconds, &text, text.Life()))
        .SetLink(text.Life());
}

void TextInfoView::UpgradeButtonTextColor(const std::string& hex)
{
    upgradeBtnText->color = GeneralMethod::ColorHEX(hex);
}
