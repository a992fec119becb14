#pragma once

// The texts of the About box, UTF-8.

#include "resources/Version.h"
#include "resources/VersionTexts.h"

inline constexpr const char* kAboutCaption = "Zeitel - バージョン情報";
// Two blanks after the name.
inline constexpr const char* kAboutVersionLine = "Zeitel  Version " ZEITEL_VERSION_TEXT;
inline constexpr const char* kAboutMaker = ZEITEL_MAKER;
inline constexpr const char* kAboutLegalNotice = ZEITEL_LEGAL_NOTICE;
inline constexpr const char* kAboutGuidance = "使用許諾条件は付属のドキュメントをお読みください。\n"
                                              "ヘルプは [F1] キーを押すと表示されます。";
inline constexpr const char* kAboutButton = "確認";
