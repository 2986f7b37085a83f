/*
 * Copies one string-table entry into the object's text component, on enabling, on a new entry and
 * on each locale change while enabled.
 */
#include "engine/localization/LocalizedText.h"

#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"

namespace engine {

void LocalizedText::SetEntry(std::string table, std::string key)
{
    table_ = std::move(table);
    key_ = std::move(key);
    Refresh();
}

void LocalizedText::Refresh()
{
    if (key_.empty()) {
        return;
    }
    const std::string value = Localization::Current().GetString(table_, key_);
    // Text wins when the object has both components.
    if (auto* text = GetComponent<Text>()) {
        text->SetText(value);
    } else if (auto* mesh = GetComponent<TextMesh>()) {
        mesh->text = value;
    }
}

void LocalizedText::OnEnable()
{
    localeListener_
        = Localization::Current().selectedLocaleChanged.Add([this](const Locale&) { Refresh(); }, this, Life());
    // Catches up with a locale change made while disabled, when no listener was registered.
    Refresh();
}

void LocalizedText::OnDisable() { Localization::Current().selectedLocaleChanged.Remove(localeListener_); }

} // namespace engine
