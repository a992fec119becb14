#pragma once

// How a program's main picks the language from what the desktop says: pure
// functions, so that every rule can be fed and checked without touching the
// process's own environment.

#include "resources/Language.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The value of an environment variable, or nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// The POSIX desktop's choice. The message locale is the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty. LANGUAGE, when set and
// not empty, comes first, read as gettext reads it: a colon-separated list
// of languages in order of preference, the first one we have texts for
// deciding; a C entry there stands for the program's own texts. As in
// gettext, a message locale of exactly C or POSIX (a request for the
// program's own texts, as scripts make it) silences LANGUAGE. English
// wherever the choice names English; Japanese for everything else (C.UTF-8,
// other languages, an empty environment), since the program's own
// language is the best fallback.
Language LanguageFromEnvironment(const EnvironmentLookup& lookup);

// The Windows user's UI language (a LANGID): English when its primary
// language is English, else Japanese.
Language LanguageFromLangId(std::uint16_t langId);

// A browser's choice: its languages in order of preference
// (navigator.languages: "en-US", "ja", ...); English where the first names
// English, Japanese otherwise (none given, another language), as on the
// desktop.
Language LanguageFromBrowser(const std::vector<std::string>& languages);

// A language by its code on the command line: "ja" or "en".
std::optional<Language> LanguageFromCode(std::string_view code);
// Its code, as LanguageFromCode reads it and a page's lang names it.
const char* LanguageCode(Language language);
