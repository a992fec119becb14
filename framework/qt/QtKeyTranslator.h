#pragma once

#include "framework/api/DialogDriver.h"

#include <QString>
#include <Qt>

#include <cstdint>
#include <optional>

class QKeyEvent;

// One Qt key press as the window logic expects it from the native keyboard:
// the virtual-key code of the key-down and, where that keyboard produces
// one, the character that follows it. A character with no key of its own
// on the layout (an accented letter, a kana) comes after VK_PROCESSKEY, as
// an input method delivers it.
struct TranslatedKey {
    unsigned virtualKey = 0; // 0: no key the logic knows of
    std::optional<char32_t> character;

    bool operator==(const TranslatedKey&) const = default;
};

// A key event as Qt would deliver it for a key-down and its character.
struct QtKeyPress {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

class QtKeyTranslator {
public:
    static TranslatedKey Translate(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);
    static TranslatedKey Translate(const QKeyEvent& event);
    // The key press as the dialog manager takes it: the translated key with
    // the modifiers held and the character's repeat count.
    static KeyStroke Stroke(const QKeyEvent& event);

    // The event a keyboard gives for virtual key vk with the character ch
    // (0 for none) and the modifiers held; the inverse of Translate.
    static QtKeyPress ToQt(unsigned vk, char32_t ch, bool shift, bool ctrl);

private:
    static unsigned VirtualKey(int qtKey, Qt::KeyboardModifiers modifiers);
    static std::optional<char32_t> Character(unsigned vk, Qt::KeyboardModifiers modifiers,
                                             const QString& text);
    static int QtKeyFor(unsigned vk, char32_t ch, bool shift);
};
