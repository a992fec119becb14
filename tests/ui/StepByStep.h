#pragma once

// Plays key scripts into a fresh main window step by step and compares two
// backends after every step: the machinery of the differential tests
// (KeyByKey, DialogKeys).

#include "ui/KeyScript.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

class CZeitelDlg;
class Platform;

// What one step gave: 'y' or 'n' for each notification of the input line,
// and "[text -> answer]" for each message box.
struct StepEvents {
    std::string notifications;
    std::string boxes;
};

using StepReport = std::function<void(const CZeitelDlg& dlg, const DialogDriver& driver,
                                      const StepEvents& events)>;

// The steps played into a fresh main window on the platform (its
// application made first), report called after each; it stops once the
// window has closed.
void PlayStepByStep(Platform& platform, const std::vector<ScriptStep>& steps,
                    const StepReport& report);

// For seeds 1 to `seeds`: a random script from makeScript, played into both
// platforms by play; a gtest failure at the first step after which the two
// differ. State is printable through Describe(const State&).
template <typename State>
void ExpectSameStepByStep(
    unsigned seeds, const std::function<std::string(std::mt19937&)>& makeScript,
    const std::function<std::vector<State>(Platform&, const std::vector<ScriptStep>&)>& play,
    Platform& reference, const char* referenceName, Platform& other, const char* otherName) {
    for (unsigned seed = 1; seed <= seeds; ++seed) {
        std::mt19937 random(seed);
        const std::string script = makeScript(random);
        std::vector<ScriptStep> steps;
        ScriptError error;
        ASSERT_TRUE(ParseKeyScript(script, steps, error)) << error.message;

        const std::vector<State> expected = play(reference, steps);
        const std::vector<State> actual = play(other, steps);
        for (std::size_t i = 0; i < std::min(expected.size(), actual.size()); ++i) {
            ASSERT_EQ(actual[i], expected[i])
                << "seed " << seed << ", step " << i << " " << steps[i].written << "\n  "
                << referenceName << ": " << Describe(expected[i]) << "\n  " << otherName << ": "
                << Describe(actual[i])
                << "\n  before: " << (i > 0 ? Describe(expected[i - 1]) : std::string("-"))
                << "\n  script: " << script;
        }
        ASSERT_EQ(actual.size(), expected.size()) << "seed " << seed << ": " << script;
    }
}
