#pragma once
// The available locales, the selected one, and the event raised when the selection changes.

#include "engine/core/Delegate.h"

#include <string>
#include <vector>

namespace engine {

struct Locale {
    std::string name; ///< display name, e.g. "Korean (ko)"
    std::string code; ///< language code, e.g. "ko"
};

class Localization {
public:
    Localization();

    static Localization& Current();
    static void SetCurrent(Localization* localization);

    /// Replaces the list of locales; the first one becomes the selection.
    void SetAvailableLocales(std::vector<Locale> locales);
    const std::vector<Locale>& AvailableLocales() const { return locales_; }

    /// Selects the locale at `index`; an index outside the list is a fault of the caller.
    void SelectLocale(int index);
    int SelectedIndex() const { return selected_; }
    const Locale& SelectedLocale() const;

    /// Raised after the selection changed.
    Delegate<void(const Locale&)> selectedLocaleChanged{"selectedLocaleChanged"};

private:
    std::vector<Locale> locales_;
    int selected_ = 0;
};

} // namespace engine
