#include "FakeCalcWindow.h"

#include "core/TimeFields.h"
#include "engine/CZeitelDocument.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

const std::string kErrorBox =
    "MessageBox(浮動小数点演算エラーが発生しました。|Zeitel - 浮動小数点演算エラー|48)";

bool IsOperator(std::int32_t c) {
    return c == '+' || c == '-' || c == '*' || c == '/';
}

enum class State { Cleared, Result, OperatorChosen, SecondOperand, Invalid };

State StateOf(const CZeitelDocument& engine) {
    const bool pending = IsOperator(engine.Op());
    if (engine.Op() != 0 && !pending)
        return State::Invalid;
    if (engine.LastOp() != 0 && !IsOperator(engine.LastOp()))
        return State::Invalid;
    if (engine.HasOperand() == 1)
        return pending ? State::SecondOperand : State::Invalid;
    if (engine.HasOperand() != 0)
        return State::Invalid;
    if (pending)
        return State::OperatorChosen;
    return engine.LastOp() != 0 ? State::Result : State::Cleared;
}

std::string SymbolOf(std::int32_t op) {
    switch (op) {
    case '+':
        return "＋";
    case '-':
        return "－";
    case '*':
        return "×";
    case '/':
        return "÷";
    default:
        return "";
    }
}

TEST(EngineWithoutWindow, StartsClearedAndIgnoresKeys) {
    CZeitelDocument engine;
    EXPECT_EQ(engine.Window(), nullptr);
    EXPECT_EQ(StateOf(engine), State::Cleared);
    EXPECT_EQ(engine.Value().Seconds(), 0.0);
    EXPECT_EQ(engine.Operand().Seconds(), 0.0);
    EXPECT_EQ(engine.Memory().Seconds(), 0.0);
    EXPECT_EQ(engine.ProcessKey(), 0);
    EXPECT_EQ(engine.ShowCurrent(1), 0);
    EXPECT_EQ(engine.EnterInputValue(), 0);
}

// One keystroke from each state; every start holds 4 in the memory. The
// starts: Cleared "4m ", Result "4m 5+3\r" (8, operand 3), Operator chosen
// "4m 5+", Second operand "4m 5+3".
struct Transition {
    const char* start;
    char key;
    State next;
    double value;
    double operand;
    double memory;
    std::int32_t op;
};

const char* const kCleared = "4m ";
const char* const kResult = "4m 5+3\r";
const char* const kChosen = "4m 5+";
const char* const kSecond = "4m 5+3";

const Transition kTransitions[] = {
    // operand keystroke: the whole input line becomes accumulator or operand
    {kCleared, '7', State::Cleared, 7, 0, 4, 0},
    {kResult, '7', State::Result, 7, 3, 4, 0},
    {kChosen, '7', State::SecondOperand, 5, 7, 4, '+'},
    {kSecond, '7', State::SecondOperand, 5, 37, 4, '+'},
    // operator key
    {kCleared, '*', State::OperatorChosen, 0, 0, 4, '*'},
    {kResult, '*', State::OperatorChosen, 8, 3, 4, '*'},
    {kChosen, '*', State::OperatorChosen, 5, 0, 4, '*'},
    {kSecond, '*', State::OperatorChosen, 8, 3, 4, '*'},
    // Enter
    {kCleared, '\r', State::Cleared, 0, 0, 4, 0},
    {kResult, '\r', State::Result, 11, 3, 4, 0},
    {kChosen, '\r', State::Result, 10, 5, 4, 0},
    {kSecond, '\r', State::Result, 8, 3, 4, 0},
    // space
    {kCleared, ' ', State::Cleared, 0, 0, 4, 0},
    {kResult, ' ', State::Cleared, 0, 0, 4, 0},
    {kChosen, ' ', State::Cleared, 0, 0, 4, 0},
    {kSecond, ' ', State::Cleared, 0, 0, 4, 0},
    // memory recall
    {kCleared, 'r', State::Cleared, 4, 0, 4, 0},
    {kResult, 'r', State::Result, 4, 3, 4, 0},
    {kChosen, 'r', State::SecondOperand, 5, 4, 4, '+'},
    {kSecond, 'r', State::SecondOperand, 5, 4, 4, '+'},
    // memory add: the input line on show is added
    {kCleared, 'm', State::Cleared, 0, 0, 4, 0},
    {kResult, 'm', State::Result, 8, 3, 12, 0},
    {kChosen, 'm', State::OperatorChosen, 5, 0, 9, '+'},
    {kSecond, 'm', State::SecondOperand, 5, 3, 7, '+'},
    // memory clear
    {kCleared, 'c', State::Cleared, 0, 0, 0, 0},
    {kResult, 'c', State::Result, 8, 3, 0, 0},
    {kChosen, 'c', State::OperatorChosen, 5, 0, 0, '+'},
    {kSecond, 'c', State::SecondOperand, 5, 3, 0, '+'},
};

TEST(Engine, EveryStateTransition) {
    for (const Transition& t : kTransitions) {
        SCOPED_TRACE(std::string(t.start) + " then '" + t.key + "'");
        CZeitelDocument engine;
        FakeCalcWindow window(engine);
        window.Type(t.start);
        window.Type(std::string(1, t.key));
        EXPECT_EQ(StateOf(engine), t.next);
        EXPECT_EQ(engine.Value().Seconds(), t.value);
        EXPECT_EQ(engine.Operand().Seconds(), t.operand);
        EXPECT_EQ(engine.Memory().Seconds(), t.memory);
        EXPECT_EQ(engine.Op(), t.op);
        EXPECT_EQ(window.m_messageBoxes, 0);
    }
}

// Key sequences and everything visible afterwards. Shown values are the
// input line's text in seconds unless units say otherwise.
struct Sequence {
    std::string keys;
    double value = 0;
    double operand = 0;
    double memory = 0;
    std::int32_t op = 0;
    const char* input = "";
    int negative = 0;
    const char* operatorText = "";
    const char* memoryText = "";
    int messageBoxes = 0;
    unsigned units = TV_SEC;
};

const std::string kBillionSquaredUntilOverflow = "1000000000*" + std::string(40, '\r');
const std::string kInfiniteOperand = std::string(400, '9') + "+1\r";
const std::string kSubnormalResult = "1/1" + std::string(308, '0') + "/10\r";

const Sequence kSequences[] = {
    {.keys = "5+3\r", .value = 8, .operand = 3, .input = "8"},
    {.keys = "5+3\r\r", .value = 11, .operand = 3, .input = "11"},
    {.keys = "5+3\r\r\r", .value = 14, .operand = 3, .input = "14"},
    {.keys = "5*\r", .value = 25, .operand = 5, .input = "25"},
    {.keys = "5/\r", .value = 1, .operand = 5, .input = "1"},
    {.keys = "5+3\r2\r", .value = 5, .operand = 3, .input = "5"},
    {.keys = "5+3*", .value = 8, .operand = 3, .op = '*', .input = "8", .operatorText = "×"},
    {.keys = "5+3*2\r", .value = 16, .operand = 2, .input = "16"},
    {.keys = "5-3\r", .value = 2, .operand = 3, .input = "2"},
    {.keys = "5+3:30\r", .value = 215, .operand = 210, .input = "3:35", .units = TV_MIN | TV_SEC},
    // an operator right after another only replaces it
    {.keys = "5+", .value = 5, .op = '+', .input = "5", .operatorText = "＋"},
    {.keys = "5+*", .value = 5, .op = '*', .input = "5", .operatorText = "×"},
    {.keys = "5*-", .value = 5, .op = '-', .input = "5", .operatorText = "－"},
    {.keys = "5-/", .value = 5, .op = '/', .input = "5", .operatorText = "÷"},
    // a key without a character after an operator takes the shown value
    {.keys = "5+^*", .value = 10, .operand = 5, .op = '*', .input = "10", .operatorText = "×"},
    // after a negative result a shift key first clears the sign
    {.keys = "5-8\r", .value = -3, .operand = 8, .input = "3", .negative = 1},
    {.keys = "5-8\r+",
     .value = -3,
     .operand = 8,
     .op = '+',
     .input = "3",
     .negative = 1,
     .operatorText = "＋"},
    {.keys = "5-8\r^+", .value = 3, .operand = 8, .op = '+', .input = "3", .operatorText = "＋"},
    // the sign toggle changes the value read
    {.keys = "5s", .value = -5, .input = "5", .negative = 1},
    {.keys = "5+3s\r", .value = 2, .operand = -3, .input = "2"},
    // and so does the sign button ('~'), which is no key
    {.keys = "90~+10\r", .value = -80, .operand = 10, .input = "80", .negative = 1},
    {.keys = "5+3~\r", .value = 2, .operand = -3, .input = "2"},
    {.keys = "10~\r+1\r", .value = -9, .operand = 1, .input = "9", .negative = 1},
    // non-finite results
    {.keys = "6/0\r", .messageBoxes = 1},
    {.keys = "6/0\r\r", .messageBoxes = 1},
    {.keys = "6/0+", .op = '+', .operatorText = "＋", .messageBoxes = 1},
    {.keys = "0/\r", .messageBoxes = 1},
    {.keys = kBillionSquaredUntilOverflow, .messageBoxes = 1},
    {.keys = kInfiniteOperand, .messageBoxes = 1},
    {.keys = kSubnormalResult, .value = 1.0 / 1e308 / 10.0, .operand = 10, .input = "0"},
    // Enter with nothing to repeat
    {.keys = "\r"},
    {.keys = "5 \r"},
    {.keys = "5+3\r \r"},
    // zero: shown after a result, emptied after a clear
    {.keys = "5-5\r", .operand = 5, .input = "0"},
    {.keys = "5-5\r "},
    // memory
    {.keys = "2m", .value = 2, .memory = 2, .input = "2", .memoryText = "M"},
    {.keys = "2m ", .memory = 2, .memoryText = "M"},
    {.keys = "2sm", .value = -2, .memory = -2, .input = "2", .negative = 1, .memoryText = "M"},
    {.keys = "2msm", .value = -2, .input = "2", .negative = 1},
    {.keys = "2mc", .value = 2, .input = "2"},
    {.keys = "r", .input = "0"},
    {.keys = "r", .input = "0:0", .units = TV_MIN | TV_SEC},
    {.keys = "7m 5+r",
     .value = 5,
     .operand = 7,
     .memory = 7,
     .op = '+',
     .input = "7",
     .operatorText = "＋",
     .memoryText = "M"},
    {.keys = "7m 5+r\r", .value = 12, .operand = 7, .memory = 7, .input = "12", .memoryText = "M"},
    // upper-case command letters
    {.keys = "2M", .value = 2, .memory = 2, .input = "2", .memoryText = "M"},
    {.keys = "2MC", .value = 2, .input = "2"},
    {.keys = "3M R", .value = 3, .memory = 3, .input = "3", .memoryText = "M"},
};

TEST(Engine, KeySequences) {
    for (const Sequence& s : kSequences) {
        SCOPED_TRACE("keys \"" + s.keys.substr(0, 40) + "\"");
        CZeitelDocument engine;
        FakeCalcWindow window(engine);
        window.m_units = s.units;
        window.Type(s.keys);
        EXPECT_EQ(engine.Value().Seconds(), s.value);
        EXPECT_EQ(engine.Operand().Seconds(), s.operand);
        EXPECT_EQ(engine.Memory().Seconds(), s.memory);
        EXPECT_EQ(engine.Op(), s.op);
        EXPECT_EQ(window.m_input, s.input);
        EXPECT_EQ(window.m_negative, s.negative);
        EXPECT_EQ(window.m_operatorText, s.operatorText);
        EXPECT_EQ(window.m_memoryText, s.memoryText);
        EXPECT_EQ(window.m_messageBoxes, s.messageBoxes);
    }
}

// The window calls one keystroke makes, in order.
struct Calls {
    const char* start;
    char key;
    std::vector<std::string> calls;
};

const Calls kCalls[] = {
    {"", '\r', {}},
    {"", '5', {"GetInputValue"}},
    {"5", 's', {"GetInputValue"}},
    // the sign button only reads the value: the operator or Enter before it
    // is not run again
    {"5", '~', {"GetInputValue"}},
    {"5+", '~', {"GetInputValue"}},
    {"5+3\r", '~', {"GetInputValue"}},
    {"5", '+', {"SetOperatorPending(1)", "SetOperatorText(＋)", "SelectInput(0,-1,0)"}},
    {"5+3",
     '*',
     {"ShowValue(8,1)", "SetOperatorPending(1)", "SetOperatorText()", "SetOperatorPending(1)",
      "SetOperatorText(×)", "SelectInput(0,-1,0)"}},
    {"5+3", '\r', {"ShowValue(8,1)", "SetOperatorPending(1)", "SetOperatorText()"}},
    {"6/0", '\r', {kErrorBox, "ShowValue(,0)", "SetOperatorPending(1)", "SetOperatorText()"}},
    {"6/0",
     '-',
     {kErrorBox, "ShowValue(,0)", "SetOperatorPending(1)", "SetOperatorText()",
      "SetOperatorPending(1)", "SetOperatorText(－)", "SelectInput(0,-1,0)"}},
    {"5+", ' ', {"ShowValue(,0)", "SetOperatorText()"}},
    {"5", 'm', {"GetInputValue", "SetMemoryText(M)"}},
    {"5m", 'c', {"SetMemoryText()"}},
    {"", 'r', {"ShowValue(0,1)"}},
};

TEST(Engine, WindowCallsInOrder) {
    for (const Calls& c : kCalls) {
        SCOPED_TRACE(std::string(c.start) + " then '" + c.key + "'");
        CZeitelDocument engine;
        FakeCalcWindow window(engine);
        window.Type(c.start);
        window.m_calls.clear();
        window.Type(std::string(1, c.key));
        EXPECT_EQ(window.m_calls, c.calls);
    }
}

// A click on the sign button ('~') in place of 's' leaves everything as 's'
// does: the engine's state, the window's and every call it got.
TEST(Engine, SignClickActsAsS) {
    const std::string scripts[] = {"5~",          "5~+1\r",     "5+~",      "5+~3\r",  "5+3~\r",
                                   "5+3\r~",      "5+3\r~+1\r", "5+3\r~\r", "5~~+1\r", "5-8\r~+1\r",
                                   "5-8\r~^+1\r", "4~m",        "7m 5+~r\r"};
    for (const std::string& clicked : scripts) {
        std::string typed = clicked;
        for (char& key : typed)
            key = key == FakeCalcWindow::kSignClick ? 's' : key;
        SCOPED_TRACE("keys \"" + clicked + "\"");
        CZeitelDocument byClick;
        FakeCalcWindow clickWindow(byClick);
        clickWindow.Type(clicked);
        CZeitelDocument byKey;
        FakeCalcWindow keyWindow(byKey);
        keyWindow.Type(typed);
        EXPECT_EQ(byClick.Value().Seconds(), byKey.Value().Seconds());
        EXPECT_EQ(byClick.Operand().Seconds(), byKey.Operand().Seconds());
        EXPECT_EQ(byClick.Memory().Seconds(), byKey.Memory().Seconds());
        EXPECT_EQ(byClick.Op(), byKey.Op());
        EXPECT_EQ(byClick.LastOp(), byKey.LastOp());
        EXPECT_EQ(byClick.HasOperand(), byKey.HasOperand());
        EXPECT_EQ(clickWindow.m_input, keyWindow.m_input);
        EXPECT_EQ(clickWindow.m_negative, keyWindow.m_negative);
        EXPECT_EQ(clickWindow.m_operatorPending, keyWindow.m_operatorPending);
        EXPECT_EQ(clickWindow.m_operatorText, keyWindow.m_operatorText);
        EXPECT_EQ(clickWindow.m_calls, keyWindow.m_calls);
    }
}

// Whatever is typed, the state stays one of the four and the indicators
// never go stale.
TEST(Engine, RandomKeysKeepTheInvariant) {
    const std::string keys = "0123456789.:+-*/\r msarcMRCS^~";
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::size_t> pick(0, keys.size() - 1);
    CZeitelDocument engine;
    FakeCalcWindow window(engine);
    for (int step = 0; step < 5000; ++step) {
        window.Type(std::string(1, keys[pick(random)]));
        ASSERT_NE(StateOf(engine), State::Invalid) << "step " << step;
        ASSERT_EQ(window.m_operatorText, SymbolOf(engine.Op())) << "step " << step;
        ASSERT_EQ(window.m_memoryText, engine.Memory().IsNotEqual(0.0) ? "M" : "")
            << "step " << step;
    }
}

} // namespace
