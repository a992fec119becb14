#pragma once

// Bytes turned into what a user can do to the main window: characters
// (digits, separators, commands, multi-byte characters from an input
// method), named keys with and without modifiers, clicks, mouse selections,
// clipboard texts up to 131,070 bytes, message-box answers, held keys, and
// raw key strokes with any key code, character and repeat count. The fuzz
// target draws from libFuzzer's bytes, the soak test from a random stream.

#include "fuzz/FuzzInput.h"
#include "ui/KeyScript.h"

#include <vector>

// Appends the next action (a held key gives many steps) to steps.
void DrawSteps(FuzzInput& in, std::vector<ScriptStep>& steps);
