#include "engine/localization/Localization.h"

namespace engine {
namespace {
Localization* currentLocalization = nullptr;
} // namespace

Localization::Localization() : locales_{{"English (en)", "en"}} {}

Localization& Localization::Current()
{
    if (currentLocalization == nullptr) {
        static Localization fallback;
        return fallback;
    }
    return *currentLocalization;
}

void Localization::SetCurrent(Localization* localization) { currentLocalization = localization; }

void Localization::SetAvailableLocales(std::vector<Locale> locales)
{
    if (locales.empty()) {
        RaiseFault("a game needs at least one locale");
    }
    locales_ = std::move(locales);
    selected_ = 0;
}

void Localization::SelectLocale(int index)
{
    if (index < 0 || index >= static_cast<int>(locales_.size())) {
        RaiseFault(fmt::format("no locale at index {} ({} available)", index, locales_.size()));
    }
    const bool changed = index != selected_;
    selected_ = index;
    if (changed) {
        selectedLocaleChanged.InvokeIfAny(locales_[static_cast<size_t>(index)]);
    }
}

const Locale& Localization::SelectedLocale() const { return locales_[static_cast<size_t>(selected_)]; }

} // namespace engine
