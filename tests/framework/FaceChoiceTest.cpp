// The Windows faces of the templates as the kinds of installed Japanese
// face that stand for them.
#include "framework/shared/FaceChoice.h"

#include <gtest/gtest.h>

namespace {

TEST(FaceChoice, TellsTheTemplatesFacesByKind) {
    const struct {
        const char* face;
        FaceKind kind;
    } cases[] = {
        {"FixedSys", FaceKind::FixedPitch},
        {"fixedsys", FaceKind::FixedPitch},
        {"ＭＳ ゴシック", FaceKind::FixedPitch},
        {"MS Gothic", FaceKind::AsNamed},
        {"MS ゴシック", FaceKind::FixedPitch},
        {"ＭＳ　ゴシック", FaceKind::FixedPitch}, // an ideographic space
        {"ＭＳ Ｐゴシック", FaceKind::Proportional},
        {"MS Pゴシック", FaceKind::Proportional},
        {"ms  pゴシック ", FaceKind::Proportional},
        {"ＭＳ 明朝", FaceKind::AsNamed},
        {"Arial", FaceKind::AsNamed},
        {"", FaceKind::AsNamed},
    };
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<int>(KindOfFace(c.face)), static_cast<int>(c.kind)) << c.face;
}

TEST(FaceChoice, NamesNotoFirstForEachKind) {
    EXPECT_EQ(JapaneseFamilies(FaceKind::FixedPitch).front(), "Noto Sans Mono CJK JP");
    EXPECT_EQ(JapaneseFamilies(FaceKind::Proportional).front(), "Noto Sans CJK JP");
    EXPECT_TRUE(JapaneseFamilies(FaceKind::AsNamed).empty());
}

} // namespace
