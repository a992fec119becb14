#pragma once

#include <string>
#include <string_view>

// The text as a JSON string literal, quotes included. UTF-8 passes through
// as it is; only the quote, the backslash and control characters are
// escaped, which is all JSON asks, so that the traces and tables the
// programs print stay readable in Japanese.
std::string JsonString(std::string_view text);
