#include "framework/qt/QtKeyTranslator.h"

#include "framework/shared/KeyTranslation.h"
#include "framework/types/KeyCodes.h"

#include <QKeyEvent>

#include <array>
#include <utility>

namespace {

// Keys that never yield a character, by their virtual-key codes, one a
// line (as the web backend's table).
// clang-format off
constexpr std::array<std::pair<int, unsigned>, 31> kKeysWithoutCharacter{{
    {Qt::Key_Delete, VK_DELETE},
    {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Home, VK_HOME},
    {Qt::Key_End, VK_END},
    {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Clear, VK_CLEAR},
    {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL},
    {Qt::Key_Alt, VK_MENU},
    {Qt::Key_AltGr, VK_MENU},
    {Qt::Key_Pause, VK_PAUSE},
    {Qt::Key_CapsLock, VK_CAPITAL},
    {Qt::Key_Print, VK_SNAPSHOT},
    {Qt::Key_Meta, VK_LWIN},
    {Qt::Key_Super_L, VK_LWIN},
    {Qt::Key_Super_R, VK_RWIN},
    {Qt::Key_Menu, VK_APPS},
    {Qt::Key_NumLock, VK_NUMLOCK},
    {Qt::Key_ScrollLock, VK_SCROLL},
    {Qt::Key_Kanji, VK_KANJI},
    {Qt::Key_Henkan, VK_CONVERT},
    {Qt::Key_Muhenkan, VK_NONCONVERT},
    {Qt::Key_Hiragana_Katakana, VK_KANA},
    {Qt::Key_Kana_Lock, VK_KANA},
    {Qt::Key_Zenkaku_Hankaku, VK_KANJI},
    {Qt::Key_Cancel, VK_CANCEL},
}};
// clang-format on

// Keys that carry a character of their own besides letters and digits.
constexpr std::array<std::pair<int, unsigned>, 5> kControlKeys{{
    {Qt::Key_Return, VK_RETURN},
    {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Backspace, VK_BACK},
    {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},
}};

// The numeric pad's operators as Qt names them (with the keypad modifier),
// for the key events that tests send.
constexpr std::array<std::pair<int, unsigned>, 5> kPadKeys{{
    {Qt::Key_Asterisk, VK_MULTIPLY},
    {Qt::Key_Plus, VK_ADD},
    {Qt::Key_Minus, VK_SUBTRACT},
    {Qt::Key_Period, VK_DECIMAL},
    {Qt::Key_Slash, VK_DIVIDE},
}};

template <std::size_t N>
std::optional<unsigned> Lookup(const std::array<std::pair<int, unsigned>, N>& table, int qtKey) {
    for (const auto& [key, vk] : table) {
        if (key == qtKey) {
            return vk;
        }
    }
    return std::nullopt;
}

template <std::size_t N>
int ReverseLookup(const std::array<std::pair<int, unsigned>, N>& table, unsigned vk) {
    for (const auto& [key, code] : table) {
        if (code == vk) {
            return key;
        }
    }
    return 0;
}

// The one character Qt says the key typed, 0 for none.
char32_t PrintableText(const QString& text) {
    const auto codePoints = text.toUcs4();
    return codePoints.size() == 1 ? Printable(static_cast<char32_t>(codePoints[0])) : 0;
}

} // namespace

TranslatedKey QtKeyTranslator::Translate(const QKeyEvent& event) {
    return Translate(event.key(), event.modifiers(), event.text());
}

KeyStroke QtKeyTranslator::Stroke(const QKeyEvent& event) {
    const TranslatedKey key = Translate(event);
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    KeyStroke stroke;
    stroke.vk = key.virtualKey;
    stroke.ch = key.character.value_or(0);
    // Backtab is Tab with Shift, whether or not the event says Shift.
    stroke.shift = modifiers.testFlag(Qt::ShiftModifier) || event.key() == Qt::Key_Backtab;
    stroke.ctrl = modifiers.testFlag(Qt::ControlModifier);
    stroke.alt = modifiers.testFlag(Qt::AltModifier);
    // A synthesised event can carry 0, which the input line applies without
    // checking.
    stroke.repeat = static_cast<unsigned>(event.count());
    return stroke;
}

TranslatedKey QtKeyTranslator::Translate(int qtKey, Qt::KeyboardModifiers modifiers,
                                         const QString& text) {
    KeyPress press;
    press.keypad = modifiers.testFlag(Qt::KeypadModifier);
    press.shift = modifiers.testFlag(Qt::ShiftModifier);
    press.ctrl = modifiers.testFlag(Qt::ControlModifier);
    press.alt = modifiers.testFlag(Qt::AltModifier);
    press.text = PrintableText(text);
    if (const auto vk = Lookup(kKeysWithoutCharacter, qtKey)) {
        press.vk = *vk;
        press.characterless = true;
    } else if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) {
        press.vk = VK_F1 + static_cast<unsigned>(qtKey - Qt::Key_F1);
        press.characterless = true;
    } else if (qtKey == Qt::Key_Tab || qtKey == Qt::Key_Backtab) {
        press.vk = VK_TAB;
    } else if (const auto control = Lookup(kControlKeys, qtKey)) {
        press.vk = *control;
    } else if (qtKey > 0x20 && qtKey < 0x7F) {
        // Qt names a letter by its capital, a digit or punctuation key by
        // the character it typed, shifted or not.
        press.named = static_cast<char32_t>(qtKey);
    }
    return TranslateUsKey(press);
}

QtKeyPress QtKeyTranslator::ToQt(unsigned vk, char32_t ch, bool shift, bool ctrl) {
    QtKeyPress press;
    press.modifiers.setFlag(Qt::ShiftModifier, shift);
    press.modifiers.setFlag(Qt::ControlModifier, ctrl);
    if (vk >= VK_NUMPAD0 && vk <= VK_DIVIDE) {
        press.modifiers.setFlag(Qt::KeypadModifier);
    }
    press.key = QtKeyFor(vk, ch, shift);
    if (ch != 0) {
        press.text = QString::fromUcs4(&ch, 1);
    }
    return press;
}

int QtKeyTranslator::QtKeyFor(unsigned vk, char32_t ch, bool shift) {
    if (const int key = ReverseLookup(kKeysWithoutCharacter, vk)) {
        return key;
    }
    if (vk >= VK_F1 && vk <= VK_F1 + 23) {
        return Qt::Key_F1 + static_cast<int>(vk - VK_F1);
    }
    if (vk == VK_TAB) {
        return shift ? Qt::Key_Backtab : Qt::Key_Tab;
    }
    if (const int key = ReverseLookup(kControlKeys, vk)) {
        return key;
    }
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) {
        return Qt::Key_0 + static_cast<int>(vk - VK_NUMPAD0);
    }
    if (const int key = ReverseLookup(kPadKeys, vk)) {
        return key;
    }
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9' && !shift)) {
        return static_cast<int>(vk);
    }
    // A punctuation key or a shifted digit: Qt names it by its character.
    const char32_t typed = CharForKey(vk, shift, false);
    if (typed > 0x20 && typed < 0x7F) {
        return static_cast<int>(typed);
    }
    if (vk == 0 && ch != 0) {
        return ch < 0x7F ? static_cast<int>(ch) : Qt::Key_unknown;
    }
    return Qt::Key_unknown;
}
