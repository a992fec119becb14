#pragma once

#include "ui/KeyScript.h"

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

class Platform;

// What the input line shows after one key: its text and selection, and the
// notifications the key sent ('y' accepted, 'n' refused, one each). The
// differential tests play the same random editing into two backends and
// demand the same of both after every key.
struct AfterKey {
    std::string text;
    std::uint32_t selStart = 0;
    std::uint32_t selEnd = 0;
    std::string notifications;

    bool operator==(const AfterKey&) const = default;
};

std::string Describe(const AfterKey& state);
void PrintTo(const AfterKey& state, std::ostream* os);

// The steps played into a fresh main window on the platform, one AfterKey
// for each.
std::vector<AfterKey> PlayKeyByKey(Platform& platform, const std::vector<ScriptStep>& steps);

// Editing keys, weighted towards what keeps the line a time text, after a
// time text put on the clipboard.
std::string RandomEditingScript(std::mt19937& random, int keys);

// Random scripts of 50 keys for seeds 1 to `seeds`, played into both
// platforms; a gtest failure at the first key after which they differ.
void ExpectSameKeyByKey(Platform& reference, const char* referenceName, Platform& other,
                        const char* otherName, unsigned seeds);
