#pragma once

// A browser's keydown as the window logic expects it from the native
// keyboard with the US layout (the rules are the shared ones,
// framework/shared/KeyTranslation.h): the DOM names a key by its `key`, a
// named value ("Enter", "ArrowLeft", "F1") or the character it types ("a",
// "!", "7"), and says where it lies (`location` 3: the numeric pad).

#include "framework/api/DialogDriver.h"
#include "framework/shared/KeyTranslation.h"

#include <string>

// What a keydown of the DOM says of its key.
struct DomKey {
    std::string key;  // KeyboardEvent.key, UTF-8
    std::string code; // KeyboardEvent.code: the physical key
    int location = 0; // KeyboardEvent.location
    bool shift = false;
    bool ctrl = false;
    bool alt = false;

    bool operator==(const DomKey&) const = default;
};

class WebKeyTranslator {
public:
    static TranslatedKey Translate(const DomKey& key);
    // The key as the dialog manager takes it.
    static KeyStroke Stroke(const DomKey& key);

    // The keydown a keyboard gives for virtual key vk with the character ch
    // (0 for none) and the modifiers held; the inverse of Translate, for the
    // events that scripts and tests dispatch.
    static DomKey ToDom(unsigned vk, char32_t ch, bool shift, bool ctrl);
};
