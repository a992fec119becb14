#include "resources/LanguageChoice.h"

#include <cstddef>

namespace {

// The language part of a locale name: "en" of "en_GB.UTF-8@euro".
std::string_view LanguagePart(std::string_view locale) {
    return locale.substr(0, locale.find_first_of("_.@"));
}

// The locale that asks for a program's own texts. gettext tells it by
// name, so C.UTF-8 is not among them: LANGUAGE counts under it.
bool IsCLocale(std::string_view locale) {
    return locale == "C" || locale == "POSIX";
}

// The language we have texts for that a locale or LANGUAGE entry names.
std::optional<Language> Known(std::string_view entry) {
    if (IsCLocale(entry))
        return Language::Japanese;
    return LanguageFromCode(LanguagePart(entry));
}

const char* SetValue(const EnvironmentLookup& lookup, const char* name) {
    const char* value = lookup(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

std::optional<Language> FromLanguageList(std::string_view list) {
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        if (const std::optional<Language> language = Known(list.substr(0, colon)))
            return language;
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    return std::nullopt;
}

} // namespace

Language LanguageFromEnvironment(const EnvironmentLookup& lookup) {
    const char* locale = nullptr;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = SetValue(lookup, name);
        if (locale)
            break;
    }
    if (locale && IsCLocale(locale))
        return Language::Japanese;
    if (const char* list = SetValue(lookup, "LANGUAGE"))
        return FromLanguageList(list).value_or(Language::Japanese);
    return locale ? Known(locale).value_or(Language::Japanese) : Language::Japanese;
}

Language LanguageFromLangId(std::uint16_t langId) {
    // PRIMARYLANGID and LANG_ENGLISH of the SDK.
    constexpr std::uint16_t kPrimaryMask = 0x3FF;
    constexpr std::uint16_t kEnglish = 0x09;
    return (langId & kPrimaryMask) == kEnglish ? Language::English : Language::Japanese;
}

Language LanguageFromBrowser(const std::vector<std::string>& languages) {
    if (languages.empty())
        return Language::Japanese;
    // "en", "en-US", "EN-gb": BCP 47 tags are case-insensitive.
    const std::string_view first = languages.front();
    const std::string_view primary = first.substr(0, first.find_first_of("-_"));
    const bool english =
        primary.size() == 2 && (primary[0] | 0x20) == 'e' && (primary[1] | 0x20) == 'n';
    return english ? Language::English : Language::Japanese;
}

std::optional<Language> LanguageFromCode(std::string_view code) {
    if (code == "ja")
        return Language::Japanese;
    if (code == "en")
        return Language::English;
    return std::nullopt;
}

const char* LanguageCode(Language language) {
    return language == Language::English ? "en" : "ja";
}
