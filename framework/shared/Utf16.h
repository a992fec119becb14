#pragma once

// UTF-8 is the framework's text; UTF-16 is what toolkits count in (the W
// API, QString, a browser's strings): the conversion at the edge, and
// positions in both counts, since the framework counts characters (code
// points) where those count UTF-16 units. The string type is the platform's
// own: std::wstring on Windows, where the W API takes it, std::u16string
// elsewhere.

#include <cstddef>
#include <string>

#ifdef _WIN32
using Utf16String = std::wstring;
#else
using Utf16String = std::u16string;
#endif
using Utf16Unit = Utf16String::value_type;

// Malformed input becomes U+FFFD, as the framework's own decoding does.
Utf16String ToUtf16(const std::string& utf8);
std::string FromUtf16(const Utf16String& utf16);

// The UTF-16 index of the character at codePoints; the text's length beyond
// it.
std::size_t Utf16Index(const Utf16String& text, std::size_t codePoints);
// The character count of the first utf16 units (a pair cut in half counts).
std::size_t CodePointIndex(const Utf16String& text, std::size_t utf16);

// The units of one character, as WM_CHAR carries them.
Utf16String Utf16Units(char32_t ch);

bool IsHighSurrogate(Utf16Unit unit);
bool IsLowSurrogate(Utf16Unit unit);
char32_t CombineSurrogates(Utf16Unit high, Utf16Unit low);
