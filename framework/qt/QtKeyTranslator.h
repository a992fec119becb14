#pragma once

#include "framework/api/DialogDriver.h"
#include "framework/shared/KeyTranslation.h"

#include <QString>
#include <Qt>

#include <cstdint>
#include <optional>

class QKeyEvent;

// One Qt key press as the window logic expects it from the native keyboard
// (TranslatedKey, framework/shared/KeyTranslation.h: the rules every toolkit
// shares). Qt names a key by its own code (Qt::Key_Return), or by the
// character it types (Qt::Key_A, Qt::Key_Colon).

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
    static int QtKeyFor(unsigned vk, char32_t ch, bool shift);
};
