#include "framework/qt/QtKeyTranslator.h"

#include <QKeyEvent>

#include <array>
#include <utility>

namespace {

// Virtual-key codes of the native keyboard, by the values the logic compares.
constexpr std::uint32_t kVkBack = 0x08;
constexpr std::uint32_t kVkTab = 0x09;
constexpr std::uint32_t kVkReturn = 0x0D;
constexpr std::uint32_t kVkEscape = 0x1B;
constexpr std::uint32_t kVkSpace = 0x20;
constexpr std::uint32_t kVkNumpad0 = 0x60;
constexpr std::uint32_t kVkMultiply = 0x6A;
constexpr std::uint32_t kVkAdd = 0x6B;
constexpr std::uint32_t kVkSubtract = 0x6D;
constexpr std::uint32_t kVkDecimal = 0x6E;
constexpr std::uint32_t kVkDivide = 0x6F;
constexpr std::uint32_t kVkF1 = 0x70;
// A character that comes from no key of the US layout.
constexpr std::uint32_t kVkPacket = 0xE7;

constexpr std::array<std::pair<int, std::uint32_t>, 24> kKeysWithoutCharacter{{
    {Qt::Key_Delete, 0x2E},   {Qt::Key_Insert, 0x2D},   {Qt::Key_Home, 0x24},
    {Qt::Key_End, 0x23},      {Qt::Key_PageUp, 0x21},   {Qt::Key_PageDown, 0x22},
    {Qt::Key_Left, 0x25},     {Qt::Key_Up, 0x26},       {Qt::Key_Right, 0x27},
    {Qt::Key_Down, 0x28},     {Qt::Key_Clear, 0x0C},    {Qt::Key_Shift, 0x10},
    {Qt::Key_Control, 0x11},  {Qt::Key_Alt, 0x12},      {Qt::Key_AltGr, 0x12},
    {Qt::Key_Pause, 0x13},    {Qt::Key_CapsLock, 0x14}, {Qt::Key_Print, 0x2C},
    {Qt::Key_Meta, 0x5B},     {Qt::Key_Super_L, 0x5B},  {Qt::Key_Super_R, 0x5C},
    {Qt::Key_Menu, 0x5D},     {Qt::Key_NumLock, 0x90},  {Qt::Key_ScrollLock, 0x91},
}};

// The keys of the US layout that carry punctuation, by both of their
// characters: the virtual-key code names the key, not the character.
constexpr std::array<std::pair<char, std::uint32_t>, 32> kSymbolKeys{{
    {';', 0xBA}, {':', 0xBA}, {'=', 0xBB}, {'+', 0xBB}, {',', 0xBC}, {'<', 0xBC}, {'-', 0xBD},
    {'_', 0xBD}, {'.', 0xBE}, {'>', 0xBE}, {'/', 0xBF}, {'?', 0xBF}, {'`', 0xC0}, {'~', 0xC0},
    {'[', 0xDB}, {'{', 0xDB}, {'\\', 0xDC}, {'|', 0xDC}, {']', 0xDD}, {'}', 0xDD}, {'\'', 0xDE},
    {'"', 0xDE}, {')', '0'}, {'!', '1'}, {'@', '2'}, {'#', '3'}, {'$', '4'}, {'%', '5'},
    {'^', '6'}, {'&', '7'}, {'*', '8'}, {'(', '9'},
}};

bool HasControl(Qt::KeyboardModifiers modifiers) {
    return modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier);
}

} // namespace

TranslatedKey QtKeyTranslator::Translate(const QKeyEvent& event) {
    return Translate(event.key(), event.modifiers(), event.text());
}

TranslatedKey QtKeyTranslator::Translate(int qtKey, Qt::KeyboardModifiers modifiers,
                                         const QString& text) {
    if (const auto vk = KeyWithoutCharacter(qtKey)) {
        return {*vk, std::nullopt};
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) {
        return {kVkF1 + static_cast<std::uint32_t>(qtKey - Qt::Key_F1), std::nullopt};
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        return Letter(qtKey, modifiers, text);
    }
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        return Digit(qtKey, modifiers, text);
    }
    return Symbol(qtKey, modifiers, text);
}

std::optional<std::uint32_t> QtKeyTranslator::KeyWithoutCharacter(int qtKey) {
    for (const auto& [key, vk] : kKeysWithoutCharacter) {
        if (key == qtKey) {
            return vk;
        }
    }
    return std::nullopt;
}

TranslatedKey QtKeyTranslator::Letter(int qtKey, Qt::KeyboardModifiers modifiers,
                                      const QString& text) {
    const auto vk = static_cast<std::uint32_t>(qtKey);
    if (HasControl(modifiers)) {
        return {vk, static_cast<char32_t>(vk - 'A' + 1)};
    }
    if (const auto ch = PrintableText(text)) {
        return {vk, *ch};
    }
    const bool upper = modifiers.testFlag(Qt::ShiftModifier);
    return {vk, static_cast<char32_t>(upper ? vk : vk - 'A' + 'a')};
}

TranslatedKey QtKeyTranslator::Digit(int qtKey, Qt::KeyboardModifiers modifiers,
                                     const QString& text) {
    const auto digit = static_cast<std::uint32_t>(qtKey - Qt::Key_0);
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    const std::uint32_t vk = keypad ? kVkNumpad0 + digit : '0' + digit;
    if (HasControl(modifiers)) {
        return {vk, std::nullopt};
    }
    const auto ch = PrintableText(text);
    return {vk, ch ? *ch : static_cast<char32_t>('0' + digit)};
}

TranslatedKey QtKeyTranslator::Symbol(int qtKey, Qt::KeyboardModifiers modifiers,
                                      const QString& text) {
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return {kVkReturn, static_cast<char32_t>(HasControl(modifiers) ? 0x0A : 0x0D)};
    case Qt::Key_Backspace:
        return {kVkBack, static_cast<char32_t>(HasControl(modifiers) ? 0x7F : 0x08)};
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return {kVkTab, U'\t'};
    case Qt::Key_Escape:
        return {kVkEscape, U'\x1b'};
    case Qt::Key_Space:
        return {kVkSpace, U' '};
    default:
        break;
    }
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        switch (qtKey) {
        case Qt::Key_Asterisk:
            return {kVkMultiply, U'*'};
        case Qt::Key_Plus:
            return {kVkAdd, U'+'};
        case Qt::Key_Minus:
            return {kVkSubtract, U'-'};
        case Qt::Key_Period:
        case Qt::Key_Comma:
            return {kVkDecimal, PrintableText(text).value_or(U'.')};
        case Qt::Key_Slash:
            return {kVkDivide, U'/'};
        default:
            break;
        }
    }
    if (qtKey > 0x20 && qtKey < 0x7F) {
        for (const auto& [symbol, vk] : kSymbolKeys) {
            if (symbol != qtKey) {
                continue;
            }
            // Control with a punctuation key yields a character only for the
            // few keys that have a control code of their own.
            if (HasControl(modifiers)) {
                const bool hasCode = symbol == '[' || symbol == '\\' || symbol == ']';
                return {vk, hasCode ? std::optional<char32_t>(static_cast<char32_t>(symbol) - 0x40)
                                    : std::nullopt};
            }
            return {vk, PrintableText(text).value_or(static_cast<char32_t>(symbol))};
        }
    }
    if (const auto ch = PrintableText(text)) {
        return {kVkPacket, *ch};
    }
    return {};
}

std::optional<char32_t> QtKeyTranslator::PrintableText(const QString& text) {
    const auto codePoints = text.toUcs4();
    if (codePoints.size() != 1 || codePoints[0] < 0x20 || codePoints[0] == 0x7F) {
        return std::nullopt;
    }
    return static_cast<char32_t>(codePoints[0]);
}
