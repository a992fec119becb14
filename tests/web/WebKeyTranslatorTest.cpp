// A browser's keydown as the window logic expects it from the native
// keyboard with the US layout, and back (the events the tests dispatch).
#include "framework/web/WebKeyTranslator.h"
#include "framework/types/KeyCodes.h"
#include "ui/KeyScript.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

const std::optional<char32_t> kNoChar;

struct KeyCase {
    const char* what;
    DomKey dom;
    unsigned vk;
    std::optional<char32_t> ch;
};

DomKey Key(const char* key, const char* code, int location = 0, bool shift = false,
           bool ctrl = false, bool alt = false) {
    return {key, code, location, shift, ctrl, alt};
}

TEST(WebKeyTranslator, AKeydownBecomesKeyDownAndCharacter) {
    const KeyCase cases[] = {
        {"digit", Key("7", "Digit7"), '7', U'7'},
        {"letter", Key("a", "KeyA"), 'A', U'a'},
        {"capital", Key("A", "KeyA", 0, true), 'A', U'A'},
        {"Caps Lock's capital", Key("S", "KeyS"), 'S', U'S'},
        {"colon is Shift+;", Key(":", "Semicolon", 0, true), VK_OEM_1, U':'},
        {"point", Key(".", "Period"), VK_OEM_PERIOD, U'.'},
        {"plus is Shift+=", Key("+", "Equal", 0, true), VK_OEM_PLUS, U'+'},
        {"star is Shift+8", Key("*", "Digit8", 0, true), '8', U'*'},
        {"space", Key(" ", "Space"), VK_SPACE, U' '},
        {"Enter", Key("Enter", "Enter"), VK_RETURN, U'\r'},
        {"keypad Enter", Key("Enter", "NumpadEnter", 3), VK_RETURN, U'\r'},
        {"Ctrl+Enter", Key("Enter", "Enter", 0, false, true), VK_RETURN, U'\n'},
        {"Backspace", Key("Backspace", "Backspace"), VK_BACK, U'\b'},
        {"Ctrl+Backspace", Key("Backspace", "Backspace", 0, false, true), VK_BACK, U'\x7f'},
        {"Escape", Key("Escape", "Escape"), VK_ESCAPE, U'\x1b'},
        {"Tab", Key("Tab", "Tab"), VK_TAB, U'\t'},
        {"Shift+Tab", Key("Tab", "Tab", 0, true), VK_TAB, U'\t'},
        {"Delete", Key("Delete", "Delete"), VK_DELETE, kNoChar},
        {"Insert", Key("Insert", "Insert"), VK_INSERT, kNoChar},
        {"Left", Key("ArrowLeft", "ArrowLeft"), VK_LEFT, kNoChar},
        {"Shift+Right", Key("ArrowRight", "ArrowRight", 0, true), VK_RIGHT, kNoChar},
        {"Up", Key("ArrowUp", "ArrowUp"), VK_UP, kNoChar},
        {"Home", Key("Home", "Home"), VK_HOME, kNoChar},
        {"End", Key("End", "End", 0, true), VK_END, kNoChar},
        {"F1", Key("F1", "F1"), VK_F1, kNoChar},
        {"F10", Key("F10", "F10", 0, true), VK_F10, kNoChar},
        {"F24", Key("F24", "F24"), VK_F1 + 23, kNoChar},
        {"the Menu key", Key("ContextMenu", "ContextMenu"), VK_APPS, kNoChar},
        {"Shift itself", Key("Shift", "ShiftLeft", 1, true), VK_SHIFT, kNoChar},
        {"Ctrl itself", Key("Control", "ControlLeft", 1, false, true), VK_CONTROL, kNoChar},
        {"AltGr itself", Key("AltGraph", "AltRight", 2), VK_MENU, kNoChar},
        {"the right Windows key", Key("Meta", "MetaRight", 2), VK_RWIN, kNoChar},
        {"Ctrl+V", Key("v", "KeyV", 0, false, true), 'V', U'\x16'},
        {"Ctrl+Shift+Z", Key("Z", "KeyZ", 0, true, true), 'Z', U'\x1a'},
        {"Ctrl+digit is a key-down only", Key("1", "Digit1", 0, false, true), '1', kNoChar},
        {"Ctrl+punctuation", Key("[", "BracketLeft", 0, false, true), VK_OEM_4, kNoChar},
        {"AltGr types a character", Key("@", "KeyQ", 0, false, true, true), '2', U'@'},
        {"Alt+letter for a mnemonic", Key("d", "KeyD", 0, false, false, true), 'D', U'd'},
        {"Alt on a key typing no Latin letter", Key("в", "KeyD", 0, false, false, true), 'D', U'в'},
        {"keypad digit", Key("5", "Numpad5", 3), VK_NUMPAD0 + 5, U'5'},
        {"keypad star", Key("*", "NumpadMultiply", 3), VK_MULTIPLY, U'*'},
        {"keypad plus", Key("+", "NumpadAdd", 3), VK_ADD, U'+'},
        {"keypad minus", Key("-", "NumpadSubtract", 3), VK_SUBTRACT, U'-'},
        {"keypad point", Key(".", "NumpadDecimal", 3), VK_DECIMAL, U'.'},
        {"keypad comma as decimal", Key(",", "NumpadDecimal", 3), VK_DECIMAL, U','},
        {"keypad slash", Key("/", "NumpadDivide", 3), VK_DIVIDE, U'/'},
        {"keypad Home without Num Lock", Key("Home", "Numpad7", 3), VK_HOME, kNoChar},
        {"a letter the layout lacks", Key("é", "Digit2"), VK_PROCESSKEY, U'é'},
        {"a kana", Key("あ", "KeyA"), VK_PROCESSKEY, U'あ'},
        {"a dead key", Key("Dead", "BracketLeft"), 0, kNoChar},
        {"an unknown key", Key("Unidentified", ""), 0, kNoChar},
    };
    for (const KeyCase& c : cases) {
        const TranslatedKey key = WebKeyTranslator::Translate(c.dom);
        EXPECT_EQ(key.virtualKey, c.vk) << c.what;
        EXPECT_EQ(key.character, c.ch) << c.what;
    }
}

// Every key of the key scripts' notation, and every character of the US
// layout, goes to the page as the browser would report it and comes back.
TEST(WebKeyTranslator, TheDomKeyOfAKeyStrokeTranslatesBack) {
    std::vector<KeyStroke> strokes;
    for (const std::string& name : NamedKeyNames()) {
        for (const char* modifiers : {"", "Shift+", "Ctrl+", "Ctrl+Shift+"}) {
            std::vector<ScriptStep> steps;
            ScriptError error;
            if (ParseKeyScript("{" + std::string(modifiers) + name + "}", steps, error))
                strokes.push_back(steps.front().key);
        }
    }
    for (char32_t ch = 0x20; ch < 0x7F; ++ch) {
        const KeyForChar key = KeyForCharacter(ch);
        ASSERT_TRUE(key.found) << static_cast<unsigned>(ch);
        strokes.push_back({.vk = key.vk, .ch = ch, .shift = key.shift});
        strokes.push_back({.vk = key.vk,
                           .ch = CharForKey(key.vk, key.shift, true),
                           .shift = key.shift,
                           .ctrl = true});
    }
    for (unsigned vk = VK_NUMPAD0; vk <= VK_DIVIDE; ++vk) {
        if (vk != 0x6C) // no key of the pad has the separator's code
            strokes.push_back({.vk = vk, .ch = CharForKey(vk, false, false)});
    }
    for (const KeyStroke& stroke : strokes) {
        const DomKey dom = WebKeyTranslator::ToDom(stroke.vk, stroke.ch, stroke.shift, stroke.ctrl);
        const KeyStroke back = WebKeyTranslator::Stroke(dom);
        SCOPED_TRACE(dom.key + " " + dom.code);
        EXPECT_EQ(back.vk, stroke.vk);
        EXPECT_EQ(back.ch, stroke.ch);
        EXPECT_EQ(back.shift, stroke.shift);
        EXPECT_EQ(back.ctrl, stroke.ctrl);
    }
}

TEST(WebKeyTranslator, GivesTheDomsNamesAndPlaces) {
    EXPECT_EQ(WebKeyTranslator::ToDom('V', 0x16, false, true), Key("v", "KeyV", 0, false, true));
    EXPECT_EQ(WebKeyTranslator::ToDom(VK_OEM_1, U':', true, false), Key(":", "Semicolon", 0, true));
    EXPECT_EQ(WebKeyTranslator::ToDom(VK_ADD, U'+', false, false), Key("+", "NumpadAdd", 3));
    EXPECT_EQ(WebKeyTranslator::ToDom(VK_F1, 0, false, false), Key("F1", "F1"));
    EXPECT_EQ(WebKeyTranslator::ToDom(VK_LEFT, 0, true, false),
              Key("ArrowLeft", "ArrowLeft", 0, true));
    EXPECT_EQ(WebKeyTranslator::ToDom(VK_SPACE, U' ', false, false), Key(" ", "Space"));
}

} // namespace
