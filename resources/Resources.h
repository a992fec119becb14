#pragma once

// The program's resources as data: dialog templates, the string table, the
// version block and the About texts, each in the languages of
// resources/Texts.h. Everything is UTF-8.

#include "framework/types/DialogTemplate.h"
#include "resources/Language.h"
#include "resources/ResourceIds.h"

#include <string>
#include <string_view>

// The template with that id, with its texts in the program's language (or
// in the language given), or nullptr.
const DialogTemplate* FindDialogTemplate(int id);
const DialogTemplate* FindDialogTemplate(int id, Language language);

// The string table entry in the program's language (or in the language
// given), or the empty text when there is none.
std::string LoadResourceString(int id);
std::string LoadResourceString(int id, Language language);

struct VersionInfo {
    // "1.3.0.1", taken from the build's project version.
    std::string_view fileVersion;
    std::string_view productVersion;
    std::uint16_t language = 0;
    std::string_view productName;
    std::string_view fileDescription;
    std::string_view internalName;
    std::string_view comments;
    std::string_view companyName;
    std::string_view legalCopyright;
    std::string_view legalTrademarks;
};

const VersionInfo& ProgramVersion();
