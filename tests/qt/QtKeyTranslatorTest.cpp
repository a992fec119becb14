#include "framework/qt/QtKeyTranslator.h"
#include "framework/types/KeyCodes.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct KeyCase {
    const char* what;
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    const char* text; // UTF-8, as the window system reports it
    unsigned vk;
    std::optional<char32_t> ch;
};

constexpr auto kNone = Qt::NoModifier;
constexpr auto kShift = Qt::ShiftModifier;
constexpr auto kCtrl = Qt::ControlModifier;
constexpr auto kPad = Qt::KeypadModifier;
const std::optional<char32_t> kNoChar;

TEST(QtKeyTranslator, OneQtKeyEventBecomesKeyDownAndCharacter) {
    const KeyCase cases[] = {
        {"digit", Qt::Key_7, kNone, "7", '7', U'7'},
        {"letter", Qt::Key_A, kNone, "a", 'A', U'a'},
        {"capital", Qt::Key_A, kShift, "A", 'A', U'A'},
        {"letter without text", Qt::Key_S, kNone, "", 'S', U's'},
        {"colon is Shift+;", Qt::Key_Colon, kShift, ":", VK_OEM_1, U':'},
        {"point", Qt::Key_Period, kNone, ".", VK_OEM_PERIOD, U'.'},
        {"plus is Shift+=", Qt::Key_Plus, kShift, "+", VK_OEM_PLUS, U'+'},
        {"minus", Qt::Key_Minus, kNone, "-", VK_OEM_MINUS, U'-'},
        {"star is Shift+8", Qt::Key_Asterisk, kShift, "*", '8', U'*'},
        {"slash", Qt::Key_Slash, kNone, "/", VK_OEM_2, U'/'},
        {"space", Qt::Key_Space, kNone, " ", VK_SPACE, U' '},
        {"Enter", Qt::Key_Return, kNone, "\r", VK_RETURN, U'\r'},
        {"keypad Enter", Qt::Key_Enter, kPad, "\r", VK_RETURN, U'\r'},
        {"Ctrl+Enter", Qt::Key_Return, kCtrl, "\n", VK_RETURN, U'\n'},
        {"Backspace", Qt::Key_Backspace, kNone, "\b", VK_BACK, U'\b'},
        {"Ctrl+Backspace", Qt::Key_Backspace, kCtrl, "\x7f", VK_BACK, U'\x7f'},
        {"Escape", Qt::Key_Escape, kNone, "\x1b", VK_ESCAPE, U'\x1b'},
        {"Tab", Qt::Key_Tab, kNone, "\t", VK_TAB, U'\t'},
        {"Shift+Tab", Qt::Key_Backtab, kShift, "", VK_TAB, U'\t'},
        {"Delete has no character, whatever X11 says", Qt::Key_Delete, kNone, "\x7f", VK_DELETE,
         kNoChar},
        {"Insert", Qt::Key_Insert, kNone, "", VK_INSERT, kNoChar},
        {"Left", Qt::Key_Left, kNone, "", VK_LEFT, kNoChar},
        {"Shift+Right", Qt::Key_Right, kShift, "", VK_RIGHT, kNoChar},
        {"Up", Qt::Key_Up, kNone, "", VK_UP, kNoChar},
        {"Down", Qt::Key_Down, kNone, "", VK_DOWN, kNoChar},
        {"Home", Qt::Key_Home, kNone, "", VK_HOME, kNoChar},
        {"End", Qt::Key_End, kShift, "", VK_END, kNoChar},
        {"F1", Qt::Key_F1, kNone, "", VK_F1, kNoChar},
        {"F12", Qt::Key_F12, kNone, "", VK_F12, kNoChar},
        {"Shift itself", Qt::Key_Shift, kShift, "", VK_SHIFT, kNoChar},
        {"Ctrl itself", Qt::Key_Control, kCtrl, "", VK_CONTROL, kNoChar},
        {"Ctrl+V", Qt::Key_V, kCtrl, "\x16", 'V', U'\x16'},
        {"Ctrl+X without text", Qt::Key_X, kCtrl, "", 'X', U'\x18'},
        {"Ctrl+Shift+Z", Qt::Key_Z, kCtrl | kShift, "\x1a", 'Z', U'\x1a'},
        {"Ctrl+A", Qt::Key_A, kCtrl, "\x01", 'A', U'\x01'},
        {"Ctrl+digit is a key-down only", Qt::Key_1, kCtrl, "1", '1', kNoChar},
        {"Ctrl+punctuation", Qt::Key_BracketLeft, kCtrl, "\x1b", VK_OEM_4, kNoChar},
        {"keypad digit", Qt::Key_5, kPad, "5", VK_NUMPAD0 + 5, U'5'},
        {"keypad star", Qt::Key_Asterisk, kPad, "*", VK_MULTIPLY, U'*'},
        {"keypad plus", Qt::Key_Plus, kPad, "+", VK_ADD, U'+'},
        {"keypad minus", Qt::Key_Minus, kPad, "-", VK_SUBTRACT, U'-'},
        {"keypad point", Qt::Key_Period, kPad, ".", VK_DECIMAL, U'.'},
        {"keypad comma as decimal", Qt::Key_Comma, kPad, ",", VK_DECIMAL, U','},
        {"keypad slash", Qt::Key_Slash, kPad, "/", VK_DIVIDE, U'/'},
        {"keypad Home without Num Lock", Qt::Key_Home, kPad, "", VK_HOME, kNoChar},
        {"a letter the layout lacks", Qt::Key_Eacute, kNone, "é", VK_PROCESSKEY, U'é'},
        {"a kana", Qt::Key_unknown, kNone, "あ", VK_PROCESSKEY, U'あ'},
        {"an unknown key without text", Qt::Key_unknown, kNone, "", 0, kNoChar},
    };
    for (const auto& c : cases) {
        const TranslatedKey key =
            QtKeyTranslator::Translate(c.qtKey, c.modifiers, QString::fromUtf8(c.text));
        EXPECT_EQ(key.virtualKey, c.vk) << c.what;
        EXPECT_EQ(key.character, c.ch) << c.what;
    }
}

// Every key the US layout has, with and without Shift and Ctrl, as scripts
// type it, goes through Qt's form and back unchanged; and a key that yields a
// character is one whose key-down the logic expects a character after.
TEST(QtKeyTranslator, ScriptStrokesSurviveTheWayThroughQt) {
    for (unsigned vk = 1; vk < 0xFF; ++vk) {
        if (vk == VK_OEM_102 || vk == VK_CANCEL) {
            continue; // Qt cannot tell these keys from others
        }
        for (int mods = 0; mods < 4; ++mods) {
            const bool shift = (mods & 1) != 0;
            const bool ctrl = (mods & 2) != 0;
            const char32_t ch = CharForKey(vk, shift, ctrl);
            const QtKeyPress press = QtKeyTranslator::ToQt(vk, ch, shift, ctrl);
            if (press.key == Qt::Key_unknown) {
                continue; // no such key on the layout
            }
            const TranslatedKey key =
                QtKeyTranslator::Translate(press.key, press.modifiers, press.text);
            EXPECT_EQ(key.virtualKey, vk) << std::hex << vk << " mods " << mods;
            EXPECT_EQ(key.character.value_or(0), ch) << std::hex << vk << " mods " << mods;
            if (key.character && !ctrl) {
                EXPECT_NE(MapVirtualKeyA(vk, MAPVK_VK_TO_CHAR), 0u) << std::hex << vk;
            }
        }
    }
}

} // namespace
