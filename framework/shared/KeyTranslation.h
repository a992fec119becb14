#pragma once

// One key press as the window logic expects it from the native keyboard
// with the US layout, whatever toolkit reported it: the virtual-key code of
// the key-down and, where that keyboard produces one, the character that
// follows it. A toolkit says what it knows of the key (KeyPress) and gets
// the pair back; the rules are the same for every toolkit:
// - a key the toolkit names itself (Enter, the arrows, F1, ...) has its own
//   virtual key; one named by a character ('a', '7', '!', '+') has the
//   layout's key for it, on the numeric pad the pad's key;
// - the character: with Ctrl (and not Alt, which would be AltGr) the one
//   Ctrl gives on that key (1..26 for letters, 10 for Enter) or none; none
//   for a key without a character; else the text the toolkit typed, which
//   follows the user's own layout and Caps Lock, or the layout's own;
// - a character that no key of the layout has (an accented letter, a kana)
//   comes after VK_PROCESSKEY, as an input method delivers it.

#include <optional>

struct TranslatedKey {
    unsigned virtualKey = 0; // 0: no key the logic knows of
    std::optional<char32_t> character;

    bool operator==(const TranslatedKey&) const = default;
};

struct KeyPress {
    // The virtual key of a key the toolkit names itself; 0 when it names the
    // key by the character `named` instead.
    unsigned vk = 0;
    // A key that never types a character (the arrows, F1, Shift, ...).
    bool characterless = false;
    char32_t named = 0;
    // On the numeric pad.
    bool keypad = false;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    // The one character the key typed, as the toolkit reports it; 0 for none
    // (control characters count as none).
    char32_t text = 0;
};

TranslatedKey TranslateUsKey(const KeyPress& press);

// Ctrl as the logic reads it: AltGr arrives as Ctrl+Alt on some systems and
// types characters.
bool HoldsControl(bool ctrl, bool alt);

// The key of the US layout that a character names (a letter of either case,
// a digit, punctuation), on the numeric pad the pad's; 0 for none.
unsigned VirtualKeyNamedBy(char32_t named, bool keypad);

// ch when it is one character a key types: not a control character.
char32_t Printable(char32_t ch);
