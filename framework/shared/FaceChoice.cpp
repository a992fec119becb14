#include "framework/shared/FaceChoice.h"

#include "framework/shared/Utf8.h"

#include <string>

namespace {

// The face's name as NFKC compares it: full-width ASCII as ASCII, runs of
// blanks (the ideographic space too) as one, upper case.
std::u32string Folded(std::string_view face) {
    std::u32string folded;
    for (char32_t ch : DecodeUtf8(std::string(face))) {
        if (ch >= U'\uFF01' && ch <= U'\uFF5E')
            ch = ch - U'\uFF01' + U'!';
        if (ch == U'\u3000' || ch == U'\t')
            ch = U' ';
        if (ch >= U'a' && ch <= U'z')
            ch = ch - U'a' + U'A';
        if (ch == U' ' && (folded.empty() || folded.back() == U' '))
            continue;
        folded += ch;
    }
    if (!folded.empty() && folded.back() == U' ')
        folded.pop_back();
    return folded;
}

bool StartsWith(const std::u32string& text, std::u32string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

FaceKind KindOfFace(std::string_view face) {
    const std::u32string name = Folded(face);
    if (name == U"FIXEDSYS")
        return FaceKind::FixedPitch;
    const bool japanese =
        StartsWith(name, U"MS ") && name.find(U"ゴシック") != std::u32string::npos;
    if (!japanese)
        return FaceKind::AsNamed;
    return StartsWith(name, U"MS P") ? FaceKind::Proportional : FaceKind::FixedPitch;
}

const std::vector<std::string_view>& JapaneseFamilies(FaceKind kind) {
    static const std::vector<std::string_view> fixed = {"Noto Sans Mono CJK JP", "IPAGothic",
                                                        "VL Gothic", "TakaoGothic"};
    static const std::vector<std::string_view> proportional = {"Noto Sans CJK JP", "IPAPGothic",
                                                               "VL PGothic", "TakaoPGothic"};
    static const std::vector<std::string_view> none;
    switch (kind) {
    case FaceKind::FixedPitch:
        return fixed;
    case FaceKind::Proportional:
        return proportional;
    case FaceKind::AsNamed:
        break;
    }
    return none;
}
