#include "core/JsonString.h"

#include <gtest/gtest.h>

TEST(JsonString, EscapesWhatJsonAsksAndPassesTheRestThrough) {
    const struct {
        std::string_view text;
        std::string_view json;
    } cases[] = {
        {"", "\"\""},
        {"1:30", "\"1:30\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"a\\b", "\"a\\\\b\""},
        {"{Enter}\n\t\x01", "\"{Enter}\\u000a\\u0009\\u0001\""},
        {"浮動小数点演算エラー", "\"浮動小数点演算エラー\""},
        {"\x7f", "\"\x7f\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JsonString(c.text), c.json) << c.text;
}
