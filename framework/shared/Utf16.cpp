#include "framework/shared/Utf16.h"

#include "framework/shared/Utf8.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool StartsPair(const Utf16String& text, std::size_t i) {
    return IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]);
}

} // namespace

bool IsHighSurrogate(Utf16Unit unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(Utf16Unit unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

char32_t CombineSurrogates(Utf16Unit high, Utf16Unit low) {
    return 0x10000 + ((static_cast<char32_t>(high) - 0xD800) << 10) +
           (static_cast<char32_t>(low) - 0xDC00);
}

Utf16String Utf16Units(char32_t ch) {
    if (ch < 0x10000)
        return Utf16String(1, static_cast<Utf16Unit>(ch));
    if (ch > 0x10FFFF)
        return Utf16String(1, static_cast<Utf16Unit>(kReplacement));
    const char32_t v = ch - 0x10000;
    return {static_cast<Utf16Unit>(0xD800 + (v >> 10)),
            static_cast<Utf16Unit>(0xDC00 + (v & 0x3FF))};
}

Utf16String ToUtf16(const std::string& utf8) {
    Utf16String out;
    out.reserve(utf8.size());
    for (const char32_t ch : DecodeUtf8(utf8)) {
        const bool surrogate = ch >= 0xD800 && ch <= 0xDFFF;
        out += Utf16Units(surrogate ? kReplacement : ch);
    }
    return out;
}

std::string FromUtf16(const Utf16String& utf16) {
    std::u32string chars;
    chars.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        if (StartsPair(utf16, i)) {
            chars += CombineSurrogates(utf16[i], utf16[i + 1]);
            ++i;
        } else if (IsHighSurrogate(utf16[i]) || IsLowSurrogate(utf16[i])) {
            chars += kReplacement;
        } else {
            chars += static_cast<char32_t>(utf16[i]);
        }
    }
    return EncodeUtf8(chars);
}

std::size_t Utf16Index(const Utf16String& text, std::size_t codePoints) {
    std::size_t i = 0;
    for (std::size_t n = 0; n < codePoints && i < text.size(); ++n)
        i += StartsPair(text, i) ? 2 : 1;
    return i;
}

std::size_t CodePointIndex(const Utf16String& text, std::size_t utf16) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < utf16 && i < text.size(); ++n)
        i += StartsPair(text, i) ? 2 : 1;
    return n;
}
