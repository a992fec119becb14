#include "framework/web/WebKeyTranslator.h"

#include "framework/shared/Utf8.h"
#include "framework/types/KeyCodes.h"

#include <array>
#include <string_view>

namespace {

constexpr int kRight = 2;
constexpr int kNumpad = 3;

struct NamedKey {
    std::string_view key;
    unsigned vk;
    std::string_view code;
};

// Keys that never yield a character, by the DOM's names; the first name of
// a virtual key is the one ToDom gives.
constexpr std::array<NamedKey, 34> kKeysWithoutCharacter{{
    {"Delete", VK_DELETE, "Delete"},
    {"Insert", VK_INSERT, "Insert"},
    {"Home", VK_HOME, "Home"},
    {"End", VK_END, "End"},
    {"PageUp", VK_PRIOR, "PageUp"},
    {"PageDown", VK_NEXT, "PageDown"},
    {"ArrowLeft", VK_LEFT, "ArrowLeft"},
    {"ArrowUp", VK_UP, "ArrowUp"},
    {"ArrowRight", VK_RIGHT, "ArrowRight"},
    {"ArrowDown", VK_DOWN, "ArrowDown"},
    {"Clear", VK_CLEAR, "NumpadClear"},
    {"Shift", VK_SHIFT, "ShiftLeft"},
    {"Control", VK_CONTROL, "ControlLeft"},
    {"Alt", VK_MENU, "AltLeft"},
    {"AltGraph", VK_MENU, "AltRight"},
    {"Pause", VK_PAUSE, "Pause"},
    {"CapsLock", VK_CAPITAL, "CapsLock"},
    {"PrintScreen", VK_SNAPSHOT, "PrintScreen"},
    {"Meta", VK_LWIN, "MetaLeft"},
    {"OS", VK_LWIN, "MetaLeft"},
    {"ContextMenu", VK_APPS, "ContextMenu"},
    {"NumLock", VK_NUMLOCK, "NumLock"},
    {"ScrollLock", VK_SCROLL, "ScrollLock"},
    {"KanjiMode", VK_KANJI, "Backquote"},
    {"Convert", VK_CONVERT, "Convert"},
    {"NonConvert", VK_NONCONVERT, "NonConvert"},
    {"KanaMode", VK_KANA, "KanaMode"},
    {"HiraganaKatakana", VK_KANA, "KanaMode"},
    {"Hiragana", VK_KANA, "KanaMode"},
    {"Katakana", VK_KANA, "KanaMode"},
    {"ZenkakuHankaku", VK_KANJI, "Backquote"},
    {"Zenkaku", VK_KANJI, "Backquote"},
    {"Hankaku", VK_KANJI, "Backquote"},
    {"Cancel", VK_CANCEL, "Pause"},
}};

// Keys with a character of their own besides letters, digits and
// punctuation.
constexpr std::array<NamedKey, 5> kControlKeys{{
    {"Enter", VK_RETURN, "Enter"},
    {"Backspace", VK_BACK, "Backspace"},
    {"Escape", VK_ESCAPE, "Escape"},
    {"Tab", VK_TAB, "Tab"},
    {" ", VK_SPACE, "Space"},
}};

// The physical keys of the US layout's punctuation and of the pad.
constexpr std::array<NamedKey, 18> kCodes{{
    {"", VK_OEM_1, "Semicolon"},
    {"", VK_OEM_PLUS, "Equal"},
    {"", VK_OEM_COMMA, "Comma"},
    {"", VK_OEM_MINUS, "Minus"},
    {"", VK_OEM_PERIOD, "Period"},
    {"", VK_OEM_2, "Slash"},
    {"", VK_OEM_3, "Backquote"},
    {"", VK_OEM_4, "BracketLeft"},
    {"", VK_OEM_5, "Backslash"},
    {"", VK_OEM_6, "BracketRight"},
    {"", VK_OEM_7, "Quote"},
    {"", VK_OEM_102, "IntlBackslash"},
    {"*", VK_MULTIPLY, "NumpadMultiply"},
    {"+", VK_ADD, "NumpadAdd"},
    {"-", VK_SUBTRACT, "NumpadSubtract"},
    {".", VK_DECIMAL, "NumpadDecimal"},
    {"/", VK_DIVIDE, "NumpadDivide"},
    {"", 0, "Unidentified"},
}};

template <std::size_t N>
const NamedKey* ByName(const std::array<NamedKey, N>& table, std::string_view key) {
    for (const NamedKey& named : table)
        if (named.key == key)
            return &named;
    return nullptr;
}

template <std::size_t N>
const NamedKey* ByKey(const std::array<NamedKey, N>& table, unsigned vk) {
    for (const NamedKey& named : table)
        if (named.vk == vk)
            return &named;
    return nullptr;
}

// F1 to F24 by their names.
unsigned FunctionKey(std::string_view key) {
    if (key.size() < 2 || key.size() > 3 || key[0] != 'F')
        return 0;
    unsigned number = 0;
    for (const char digit : key.substr(1)) {
        if (digit < '0' || digit > '9')
            return 0;
        number = number * 10 + static_cast<unsigned>(digit - '0');
    }
    return number >= 1 && number <= 24 ? VK_F1 + number - 1 : 0;
}

// The one character a key value stands for, 0 for a name.
char32_t SingleCharacter(const std::string& key) {
    const std::u32string chars = DecodeUtf8(key);
    return chars.size() == 1 ? chars[0] : 0;
}

// The letter or digit of a physical key ("KeyD", "Digit4"), 0 for others:
// with Alt, a layout without Latin letters (or Option on a Mac) types
// something else on the key a mnemonic names.
char32_t LatinOfCode(const std::string& code) {
    if (code.size() == 4 && code.rfind("Key", 0) == 0)
        return static_cast<char32_t>(code[3]);
    if (code.size() == 6 && code.rfind("Digit", 0) == 0)
        return static_cast<char32_t>(code[5]);
    return 0;
}

std::string CodeFor(unsigned vk) {
    if (vk >= 'A' && vk <= 'Z')
        return std::string("Key") + static_cast<char>(vk);
    if (vk >= '0' && vk <= '9')
        return std::string("Digit") + static_cast<char>(vk);
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9)
        return "Numpad" + std::to_string(vk - VK_NUMPAD0);
    if (vk >= VK_F1 && vk < VK_F1 + 24)
        return "F" + std::to_string(vk - VK_F1 + 1);
    const NamedKey* named = ByKey(kCodes, vk);
    return std::string(named ? named->code : "Unidentified");
}

} // namespace

TranslatedKey WebKeyTranslator::Translate(const DomKey& dom) {
    KeyPress press;
    press.keypad = dom.location == kNumpad;
    press.shift = dom.shift;
    press.ctrl = dom.ctrl;
    press.alt = dom.alt;
    const char32_t single = SingleCharacter(dom.key);
    press.text = Printable(single);
    if (const NamedKey* named = ByName(kKeysWithoutCharacter, dom.key)) {
        press.vk = named->vk == VK_LWIN && dom.location == kRight ? VK_RWIN : named->vk;
        press.characterless = true;
    } else if (const unsigned function = FunctionKey(dom.key)) {
        press.vk = function;
        press.characterless = true;
    } else if (const NamedKey* control = ByName(kControlKeys, dom.key)) {
        press.vk = control->vk;
    } else if (single != 0) {
        press.named = single;
        if (dom.alt && VirtualKeyNamedBy(single, press.keypad) == 0)
            press.named = LatinOfCode(dom.code);
    }
    return TranslateUsKey(press);
}

KeyStroke WebKeyTranslator::Stroke(const DomKey& dom) {
    const TranslatedKey key = Translate(dom);
    KeyStroke stroke;
    stroke.vk = key.virtualKey;
    stroke.ch = key.character.value_or(0);
    stroke.shift = dom.shift;
    stroke.ctrl = dom.ctrl;
    stroke.alt = dom.alt;
    return stroke;
}

DomKey WebKeyTranslator::ToDom(unsigned vk, char32_t ch, bool shift, bool ctrl) {
    DomKey dom;
    dom.shift = shift;
    dom.ctrl = ctrl;
    if (const NamedKey* named = ByKey(kKeysWithoutCharacter, vk)) {
        dom.key = named->key;
        dom.code = named->code;
        return dom;
    }
    if (const NamedKey* control = ByKey(kControlKeys, vk)) {
        dom.key = control->key;
        dom.code = control->code;
        return dom;
    }
    dom.code = CodeFor(vk);
    if (vk >= VK_F1 && vk < VK_F1 + 24) {
        dom.key = dom.code;
        return dom;
    }
    if (vk >= VK_NUMPAD0 && vk <= VK_DIVIDE)
        dom.location = kNumpad;
    // A key that types: the character it typed, or with Ctrl the one it
    // would type without (as browsers report Ctrl+V: "v").
    const char32_t typed = ctrl || Printable(ch) == 0 ? CharForKey(vk, shift, false) : ch;
    dom.key = typed != 0 ? EncodeUtf8(typed) : std::string("Unidentified");
    return dom;
}
