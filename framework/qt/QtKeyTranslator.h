#pragma once

#include <QString>
#include <Qt>

#include <cstdint>
#include <optional>

class QKeyEvent;

// One Qt key press as the window logic expects it from the native keyboard:
// the virtual-key code of the key-down and, where that keyboard produces
// one, the character that follows it.
struct TranslatedKey {
    std::uint32_t virtualKey = 0; // 0: no key the logic knows
    std::optional<char32_t> character;

    bool operator==(const TranslatedKey&) const = default;
};

class QtKeyTranslator {
public:
    static TranslatedKey Translate(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);
    static TranslatedKey Translate(const QKeyEvent& event);

private:
    static std::optional<std::uint32_t> KeyWithoutCharacter(int qtKey);
    static TranslatedKey Letter(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);
    static TranslatedKey Digit(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);
    static TranslatedKey Symbol(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);
    static std::optional<char32_t> PrintableText(const QString& text);
};
