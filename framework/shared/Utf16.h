#pragma once

// UTF-8 is the framework's text, UTF-16 the W API's: the conversion at the
// edge, and positions in both counts, since the framework counts characters
// (code points) where the native edit counts UTF-16 units.

#include <cstddef>
#include <string>

// Malformed input becomes U+FFFD, as the framework's own decoding does.
std::wstring ToUtf16(const std::string& utf8);
std::string FromUtf16(const std::wstring& utf16);

// The UTF-16 index of the character at codePoints; the text's length beyond
// it.
std::size_t Utf16Index(const std::wstring& text, std::size_t codePoints);
// The character count of the first utf16 units (a pair cut in half counts).
std::size_t CodePointIndex(const std::wstring& text, std::size_t utf16);

// The units of one character, as WM_CHAR carries them.
std::wstring Utf16Units(char32_t ch);

bool IsHighSurrogate(wchar_t unit);
bool IsLowSurrogate(wchar_t unit);
char32_t CombineSurrogates(wchar_t high, wchar_t low);
