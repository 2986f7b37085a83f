#pragma once
// The available locales, the selected one, the string tables, and the events raised when the selection changes
// and when the tables are ready.

#include "engine/core/Delegate.h"
#include "engine/localization/StringTables.h"
#include "engine/tasks/Completion.h"

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct Locale {
    std::string name; ///< display name, e.g. "Korean (ko)"
    std::string code; ///< language code, e.g. "ko"; also the column of the string tables
};

class Localization {
public:
    /// The column an empty cell falls back to.
    static constexpr std::string_view kFallbackCode = "en";

    Localization();

    /// The running application's localisation; raises a Fault when none is set.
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

    /// The index of the first of `preferred` (language tags such as "ja-JP", "pt_BR" or "ko", best first) whose
    /// language matches the language of an available locale's code, compared without case; else 0.
    int ChooseInitialLocale(const std::vector<std::string>& preferred) const;
    /// The system's preferred languages, best first, as "language" or "language-COUNTRY"; empty when the system
    /// gives none.
    static std::vector<std::string> SystemPreferredLanguages();
    /// Selects `ChooseInitialLocale(SystemPreferredLanguages())`; call it after the locales are installed.
    void SelectSystemLocale();

    /// Replaces the string tables with those of `folder` (see StringTables::LoadFolder) and marks the
    /// localisation as initialised, also when some file could not be used. Returns true when every table loaded
    /// without a warning.
    bool LoadStringTables(const std::filesystem::path& folder);
    /// Replaces the string tables and marks the localisation as initialised.
    void SetStringTables(StringTables tables);
    const StringTables& stringTables() const { return tables_; }

    /// The text of `key` in `table` for the selected locale.
    std::string GetString(std::string_view table, std::string_view key) const;
    /// The text of `key` in `table` for the locale at `localeIndex` (a fault outside the list). An empty cell, or
    /// a table without that locale's column, gives the English text; a missing table or entry, or one with no
    /// text at all, gives `key` itself and logs a warning the first time for each (table, key).
    std::string GetString(std::string_view table, std::string_view key, int localeIndex) const;

    /// Set once the string tables have been loaded; labels await it before their first look-up.
    const Completion& InitializationOperation() const { return initialized_; }
    /// The same event, for `co_await Localization::Current().WaitUntilInitialized();`.
    Completion WaitUntilInitialized() const { return initialized_; }
    bool IsInitialized() const { return initialized_.IsSet(); }

private:
    std::string Missing(std::string_view table, std::string_view key, std::string_view why) const;

    std::vector<Locale> locales_;
    int selected_ = 0;
    StringTables tables_;
    Completion initialized_ = Completion::Make();
    mutable std::set<std::pair<std::string, std::string>> warned_; // (table, key) already logged
};

} // namespace engine
