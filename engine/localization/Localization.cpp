/*
 * Turns a table and key into display text for one locale, falling back from that locale's column
 * to the English one and then to the key itself. Selection and look-up share the locale list and
 * an index into it, so the list must stay non-empty and the index in range. Install locales before
 * choosing one, because installing resets the choice. Replacing the tables leaves the selection
 * alone and sets the completion that waiting labels observe.
 */
#include "engine/localization/Localization.h"

#include "engine/core/Fault.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {
Localization* currentLocalization = nullptr;

/// The language of a tag ("ja" of "ja-JP", "pt" of "pt_BR.UTF-8"), in lower case.
std::string LanguageOf(std::string_view tag)
{
    // Without a separator the search gives npos and the whole tag is kept; a tag that starts with
    // one gives an empty language.
    std::string language(tag.substr(0, tag.find_first_of("-_.@")));
    std::transform(language.begin(), language.end(), language.begin(),
        [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return language;
}
} // namespace

// Starts with one locale so that index 0 is valid before any list is installed.
Localization::Localization()
    : locales_{{"English (en)", "en"}}
{
}

Localization& Localization::Current()
{
    if (currentLocalization == nullptr) {
        RaiseNotCurrent("Localization");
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
    // The old index may lie past the end of the new list, while 0 exists in any non-empty one.
    selected_ = 0;
}

void Localization::SelectLocale(int index)
{
    if (index < 0 || index >= static_cast<int>(locales_.size())) {
        RaiseFault(fmt::format("no locale at index {} ({} available)", index, locales_.size()));
    }
    // Compared before the overwrite, and raised after it, so a listener that calls GetString
    // already reads the new locale. Selecting the current index again raises nothing.
    const bool changed = index != selected_;
    selected_ = index;
    if (changed) {
        selectedLocaleChanged.InvokeIfAny(locales_[static_cast<size_t>(index)]);
    }
}

const Locale& Localization::SelectedLocale() const { return locales_[static_cast<size_t>(selected_)]; }

int Localization::ChooseInitialLocale(const std::vector<std::string>& preferred) const
{
    // The user's order outranks the list's: with "fr-CA", "ko-KR" preferred and locales en, ko,
    // "fr" matches nothing and "ko" returns 1.
    for (const std::string& tag : preferred) {
        const std::string language = LanguageOf(tag);
        if (language.empty()) {
            continue;
        }
        for (std::size_t i = 0; i < locales_.size(); ++i) {
            if (LanguageOf(locales_[i].code) == language) {
                return static_cast<int>(i);
            }
        }
    }
    return 0;
}

std::vector<std::string> Localization::SystemPreferredLanguages()
{
    std::vector<std::string> languages;
    SDL_Locale* list = SDL_GetPreferredLocales();
    if (list == nullptr) {
        Log::Debug("The system names no preferred language: {}", SDL_GetError());
        return languages;
    }
    // SDL ends the array with an entry whose language is null. Each tag is copied into a string,
    // so the list can be freed afterwards.
    for (const SDL_Locale* locale = list; locale->language != nullptr; ++locale) {
        std::string tag = locale->language;
        if (locale->country != nullptr) {
            tag += '-';
            tag += locale->country;
        }
        languages.push_back(std::move(tag));
    }
    SDL_free(list);
    return languages;
}

void Localization::SelectSystemLocale()
{
    const std::vector<std::string> preferred = SystemPreferredLanguages();
    const int index = ChooseInitialLocale(preferred);
    Log::Info("Preferred languages [{}]: starting in {}", fmt::join(preferred, ", "),
        locales_[static_cast<size_t>(index)].name);
    SelectLocale(index);
}

bool Localization::LoadStringTables(const std::filesystem::path& folder)
{
    StringTables loaded;
    const bool isClean = loaded.LoadFolder(folder);
    SetStringTables(std::move(loaded));
    return isClean;
}

void Localization::SetStringTables(StringTables tables)
{
    tables_ = std::move(tables);
    warned_.clear(); // a key missing from the old tables may be present now
    // Set last, so that whoever it wakes finds the new tables in place.
    initialized_.Set();
}

std::string Localization::GetString(std::string_view table, std::string_view key) const
{
    return GetString(table, key, selected_);
}

std::string Localization::GetString(std::string_view table, std::string_view key, int localeIndex) const
{
    if (localeIndex < 0 || localeIndex >= static_cast<int>(locales_.size())) {
        RaiseFault(fmt::format("no locale at index {} ({} available)", localeIndex, locales_.size()));
    }
    const StringTable* strings = tables_.Find(table);
    if (strings == nullptr) {
        return Missing(table, key, "there is no such string table");
    }
    const std::string* text = strings->Find(key, locales_[static_cast<size_t>(localeIndex)].code);
    if (text != nullptr && !text->empty()) {
        return *text;
    }
    // Separates an unknown key from an empty cell or absent column; only the latter two go on to
    // the English text.
    if (!strings->Contains(key)) {
        return Missing(table, key, "the table has no such entry");
    }
    const std::string* english = strings->Find(key, kFallbackCode);
    if (english != nullptr && !english->empty()) {
        return *english;
    }
    return Missing(table, key, "the entry has no text");
}

std::string Localization::Missing(std::string_view table, std::string_view key, std::string_view why) const
{
    // The insertion succeeds once per pair, so the same key missing in a second locale, or for
    // another reason, logs nothing more.
    if (warned_.emplace(std::string(table), std::string(key)).second) {
        Log::Warn("String \"{}\" of table \"{}\" is shown as its key: {}", key, table, why);
    }
    return std::string(key);
}

} // namespace engine
