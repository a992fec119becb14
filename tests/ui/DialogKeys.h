#pragma once

#include "ui/KeyScript.h"

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

class Platform;

// What the main window shows after one of the dialog's keys (Tab, Shift+Tab,
// Enter, Escape, F1, Space, with and without Shift and Ctrl) among typing
// and clicks: the focus, the input line and, while it has the focus, its
// selection, the boxes ticked, the notifications and message boxes the key
// gave, and the result the window ended with. The dialog-key differential tests play the same
// random keys into two dialog managers and demand the same after every key.
struct AfterDialogKey {
    int focus = 0;
    std::string input;
    std::uint32_t selStart = 0;
    std::uint32_t selEnd = 0;
    // Abs., Day, Hour, Min., Sec.: '1' ticked, '0' not.
    std::string ticks;
    // 'y' or 'n' for each notification, then "[text -> answer]" for each box.
    std::string events;
    // -1 while open.
    int closed = -1;

    bool operator==(const AfterDialogKey&) const = default;
};

std::string Describe(const AfterDialogKey& state);
void PrintTo(const AfterDialogKey& state, std::ostream* os);

// The steps played into a fresh main window on the platform, one
// AfterDialogKey for each, until the window has closed.
std::vector<AfterDialogKey> PlayDialogKeys(Platform& platform,
                                           const std::vector<ScriptStep>& steps);

std::string RandomDialogKeyScript(std::mt19937& random, int keys);

// Random scripts of `keys` keys for seeds 1 to `seeds`, played into both
// platforms (scripted, their help failing); a gtest failure at the first key
// after which they differ.
void ExpectSameDialogKeys(Platform& reference, const char* referenceName, Platform& other,
                          const char* otherName, unsigned seeds, int keys);
