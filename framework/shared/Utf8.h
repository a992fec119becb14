#pragma once

// UTF-8 <-> UTF-32 for the places that count characters (edit positions,
// key scripts). Malformed bytes decode as U+FFFD, one per byte.

#include <string>

std::u32string DecodeUtf8(const std::string& text);
std::string EncodeUtf8(const std::u32string& text);
std::string EncodeUtf8(char32_t ch);
