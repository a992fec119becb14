#pragma once

// The texts of the About box that are the same in every language, UTF-8.
// Its caption, guidance lines and button are in resources/Texts.h.

#include "resources/Version.h"
#include "resources/VersionTexts.h"

// Two blanks after the name.
inline constexpr const char* kAboutVersionLine = "Zeitel  Version " ZEITEL_VERSION_TEXT;
inline constexpr const char* kAboutMaker = ZEITEL_MAKER;
// The very notice of LICENSE, which the version block carries too.
inline constexpr const char* kAboutLegalNotice = ZEITEL_LEGAL_NOTICE;
