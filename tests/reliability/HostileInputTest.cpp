// Extreme and hostile input through the whole window on the headless
// backend: numbers beyond the double range, overflowing memory, NaN, texts
// far longer than the input line holds, keys held for thousands of
// repetitions. Every step is also checked by WindowProbe.
#include "framework/shared/MemoryClipboard.h"
#include "framework/types/KeyCodes.h"
#include "fuzz/WindowProbe.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const std::string k309Nines(309, '9'); // beyond the double range: infinity
const std::string k1e308 = "1" + std::string(308, '0');

std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

void Play(WindowProbe& probe, const std::string& script) {
    std::vector<ScriptStep> steps;
    ScriptError error;
    ASSERT_TRUE(ParseKeyScript(script, steps, error)) << error.message;
    for (const ScriptStep& step : steps)
        ASSERT_EQ(probe.Play(step), "")
            << "at " << step.written << " (offset " << step.offset << ")";
}

void Hold(WindowProbe& probe, char32_t ch, unsigned vk, int times) {
    ScriptStep step;
    step.key = {.vk = vk, .ch = ch};
    for (int i = 0; i < times; ++i)
        ASSERT_EQ(probe.Play(step), "") << "repetition " << i;
}

struct Case {
    const char* name;
    std::string script;
    const char* input;  // nullptr: not checked
    const char* result; // nullptr: not checked
    const char* op;
    const char* memory;
    std::size_t boxes;
};

void RunCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryClipboard::SetText("");
        WindowProbe probe;
        Play(probe, c.script);
        const DialogDriver& d = probe.Driver();
        if (c.input) {
            EXPECT_EQ(d.ControlText(IDC_INPUT), c.input);
        }
        if (c.result) {
            EXPECT_EQ(d.ControlText(IDC_RESULT), c.result);
        }
        EXPECT_EQ(d.ControlText(IDC_OPERATOR), c.op);
        EXPECT_EQ(d.ControlText(IDC_MEMORY), c.memory);
        EXPECT_EQ(probe.MessageBoxes(), c.boxes);
    }
}

TEST(Hostile, InfinityTypedShownAndUsed) {
    RunCases({
        {"typed", k309Nines, nullptr, "0d  0h  ∞m  0s", "", "", 0},
        {"in absolute mode", k309Nines + "{click:Abs}", nullptr, "0d  0h  0m  ∞s", "", "", 0},
        {"plus one", k309Nines + "+1\n", "", "0d  0h  0m  0s", "", "", 1},
        {"times zero is NaN", k309Nines + "*0\n", "", "0d  0h  0m  0s", "", "", 1},
        {"as the second operand", "5-" + k309Nines + "\n", "", "0d  0h  0m  0s", "", "", 1},
        {"then an operator", k309Nines + "/2/", "", nullptr, "÷", "", 1},
        {"largest finite doubled", k1e308 + "*2\n", "", nullptr, "", "", 1},
        {"into memory", k309Nines + "m", nullptr, nullptr, "", "M", 0},
    });
}

TEST(Hostile, InfiniteTypedValueKeepsItsDigitsAndSign) {
    WindowProbe probe;
    Play(probe, k309Nines + "s");
    EXPECT_EQ(probe.Driver().ControlText(IDC_INPUT), k309Nines);
    EXPECT_EQ(probe.Driver().ControlText(IDC_SIGN), "－");
    EXPECT_TRUE(std::isinf(probe.Engine().Value().Seconds()));
    EXPECT_LT(probe.Engine().Value().Seconds(), 0.0);
}

// A memory that overflows keeps its infinity ("M" shown); recalling it is
// the arithmetic error, after which the calculator works on as cleared and
// the memory is still there.
TEST(Hostile, MemoryOverflowThenRecallAndOperator) {
    RunCases({
        {"overflow", k1e308 + "mm", nullptr, nullptr, "", "M", 0},
        {"recall", k1e308 + "mmr", "", "0d  0h  0m  0s", "", "M", 1},
        {"recall then operator", k1e308 + "mmr+5\n", "0:5", "0d  0h  0m  5s", "", "M", 1},
        {"recall with an operator pending", k1e308 + "mm7*r", "", nullptr, "", "M", 1},
        {"cleared after", k1e308 + "mmrc", "", nullptr, "", "", 1},
    });
}

// NaN reaches the window only through the memory (infinity plus minus
// infinity): the indicator shows no "M" for it, recalling it is the error,
// and 'c' clears it.
TEST(Hostile, NaNMemory) {
    RunCases({
        {"made", k309Nines + "msm", nullptr, nullptr, "", "", 0},
        {"recalled", k309Nines + "msmr", "", "0d  0h  0m  0s", "", "", 1},
        {"recalled in absolute mode", k309Nines + "msm{click:Abs}r", "",
         "1 / 1 / 1 (Sun.)  -  0 : 0 : 0", "", "", 1},
        {"added to", k309Nines + "msm5m", nullptr, nullptr, "", "", 0},
        {"cleared", k309Nines + "msmc 5mr", "0:5", nullptr, "", "M", 0},
    });
}

// Results of many digits are written in full and read back.
TEST(Hostile, HugeFiniteResultsAreWrittenInFull) {
    WindowProbe probe;
    Play(probe, k1e308 + "+1\n");
    const std::string input = probe.Driver().ControlText(IDC_INPUT);
    EXPECT_GT(input.size(), 300u);
    CTimeValue back;
    ASSERT_EQ(back.Parse(input), 1);
    EXPECT_DOUBLE_EQ(back.Seconds(), 1e308);
    EXPECT_EQ(probe.MessageBoxes(), 0u);
}

TEST(Hostile, LongPasteNeverHangsAndReadsAsTyped) {
    struct Paste {
        const char* name;
        std::string clip;
        const char* keys;
        const char* result;
    } pastes[] = {
        {"digits: infinity", std::string(100000, '1'), "{Ctrl+V}", "0d  0h  ∞m  0s"},
        {"too many fields: refused", std::string(100000, ':'), "5{Ctrl+V}", "0d  0h  0m  5s"},
        {"multi-byte: refused", Repeat("１：", 50000), "5{Ctrl+V}", "0d  0h  0m  5s"},
        {"Shift+Insert: refused", "1:2:" + std::string(99996, '.'), "5{Shift+Ins}",
         "0d  0h  0m  5s"},
    };
    for (const Paste& p : pastes) {
        SCOPED_TRACE(p.name);
        MemoryClipboard::SetText(p.clip);
        WindowProbe probe;
        Play(probe, p.keys);
        EXPECT_EQ(probe.Driver().ControlText(IDC_RESULT), p.result);
        // The calculator goes on working after it.
        Play(probe, "{Ctrl+V}+2\n");
        Play(probe, " 4+3\n");
        EXPECT_EQ(probe.Driver().ControlText(IDC_INPUT), "0:7");
    }
}

// The input line holds at most 32,767 characters, as the standard control
// does: a longer paste is cut to what fits, a key into a full line changes
// nothing, and typing over a selection makes room again.
TEST(Hostile, LongPasteIsCutToTheLimit) {
    const std::size_t limit = WindowProbe::kInputLimit;
    MemoryClipboard::SetText(std::string(100000, '1'));
    WindowProbe probe;
    Play(probe, "{Ctrl+V}1");
    EXPECT_EQ(probe.Driver().ControlText(IDC_INPUT), std::string(limit, '1'));
    Play(probe, "{select:0,-1}5");
    EXPECT_EQ(probe.Driver().ControlText(IDC_INPUT), "5");
    Play(probe, "{select:0,1}{Shift+Ins}{Shift+Ins}");
    EXPECT_EQ(probe.Driver().ControlText(IDC_INPUT).size(), limit);
}

TEST(Hostile, KeysHeldForThousandsOfRepetitions) {
    struct Held {
        const char* name;
        const char* before;
        char32_t ch;
        unsigned vk;
        int times;
        std::string input;
    } held[] = {
        {"a digit", "", U'7', '7', 2500, std::string(2500, '7')},
        {"the point", "1", U'.', VK_OEM_PERIOD, 3000, "1."},
        {"the separator", "1", U':', VK_OEM_1, 3000, "1:::::"},
        {"backspace", "1:2:3", CH_BACKSPACE, VK_BACK, 4000, ""},
        {"an operator", "5", U'+', VK_OEM_PLUS, 3000, "5"},
        {"enter on a product", "2*", CH_RETURN, VK_RETURN, 2000, ""},
        {"a right arrow", "12", 0, VK_RIGHT, 3000, "12"},
    };
    for (const Held& h : held) {
        SCOPED_TRACE(h.name);
        WindowProbe probe;
        Play(probe, h.before);
        Hold(probe, h.ch, h.vk, h.times);
        EXPECT_EQ(probe.Driver().ControlText(IDC_INPUT), h.input);
        EXPECT_EQ(probe.Dialog().InputEdit().m_lastKeyCount, h.times - 1);
    }
}

} // namespace
