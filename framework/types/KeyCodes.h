#pragma once

// Virtual-key codes and character codes as the window logic compares them,
// whatever toolkit delivered the key: a backend turns each key press into a
// key-down with one of these codes and, when the key yields one, a character
// (the UTF-32 code point; 13 for Enter, 8 for Backspace, 1..26 for Ctrl with
// a letter). Letters and digits use their upper-case ASCII codes as
// virtual-key codes.

#include <cstdint>

#ifdef _WIN32
#include <winuser.rh>
#else
inline constexpr unsigned VK_CANCEL = 0x03;
inline constexpr unsigned VK_BACK = 0x08;
inline constexpr unsigned VK_TAB = 0x09;
inline constexpr unsigned VK_CLEAR = 0x0C; // keypad 5 without Num Lock
inline constexpr unsigned VK_RETURN = 0x0D;
inline constexpr unsigned VK_SHIFT = 0x10;
inline constexpr unsigned VK_CONTROL = 0x11;
inline constexpr unsigned VK_MENU = 0x12;
inline constexpr unsigned VK_PAUSE = 0x13;
inline constexpr unsigned VK_CAPITAL = 0x14;
inline constexpr unsigned VK_KANA = 0x15;
inline constexpr unsigned VK_KANJI = 0x19;
inline constexpr unsigned VK_ESCAPE = 0x1B;
inline constexpr unsigned VK_CONVERT = 0x1C;
inline constexpr unsigned VK_NONCONVERT = 0x1D;
inline constexpr unsigned VK_SPACE = 0x20;
inline constexpr unsigned VK_PRIOR = 0x21;
inline constexpr unsigned VK_NEXT = 0x22;
inline constexpr unsigned VK_END = 0x23;
inline constexpr unsigned VK_HOME = 0x24;
inline constexpr unsigned VK_LEFT = 0x25;
inline constexpr unsigned VK_UP = 0x26;
inline constexpr unsigned VK_RIGHT = 0x27;
inline constexpr unsigned VK_DOWN = 0x28;
inline constexpr unsigned VK_SNAPSHOT = 0x2C; // Print Screen
inline constexpr unsigned VK_INSERT = 0x2D;
inline constexpr unsigned VK_DELETE = 0x2E;
inline constexpr unsigned VK_LWIN = 0x5B; // the left Windows key
inline constexpr unsigned VK_RWIN = 0x5C; // the right Windows key
inline constexpr unsigned VK_APPS = 0x5D; // the Menu key
inline constexpr unsigned VK_NUMPAD0 = 0x60;
inline constexpr unsigned VK_NUMPAD9 = 0x69;
inline constexpr unsigned VK_MULTIPLY = 0x6A;
inline constexpr unsigned VK_ADD = 0x6B;
inline constexpr unsigned VK_SUBTRACT = 0x6D;
inline constexpr unsigned VK_DECIMAL = 0x6E;
inline constexpr unsigned VK_DIVIDE = 0x6F;
inline constexpr unsigned VK_F1 = 0x70;
inline constexpr unsigned VK_F4 = 0x73;
inline constexpr unsigned VK_F10 = 0x79;
inline constexpr unsigned VK_F12 = 0x7B;
inline constexpr unsigned VK_NUMLOCK = 0x90;
inline constexpr unsigned VK_SCROLL = 0x91; // Scroll Lock
inline constexpr unsigned VK_LSHIFT = 0xA0;
inline constexpr unsigned VK_RSHIFT = 0xA1;
inline constexpr unsigned VK_LCONTROL = 0xA2;
inline constexpr unsigned VK_RCONTROL = 0xA3;
inline constexpr unsigned VK_LMENU = 0xA4;
inline constexpr unsigned VK_RMENU = 0xA5;
inline constexpr unsigned VK_OEM_1 = 0xBA;      // ;:
inline constexpr unsigned VK_OEM_PLUS = 0xBB;   // =+
inline constexpr unsigned VK_OEM_COMMA = 0xBC;  // ,<
inline constexpr unsigned VK_OEM_MINUS = 0xBD;  // -_
inline constexpr unsigned VK_OEM_PERIOD = 0xBE; // .>
inline constexpr unsigned VK_OEM_2 = 0xBF;      // /?
inline constexpr unsigned VK_OEM_3 = 0xC0;      // `~
inline constexpr unsigned VK_OEM_4 = 0xDB;      // [{
inline constexpr unsigned VK_OEM_5 = 0xDC;      // \|
inline constexpr unsigned VK_OEM_6 = 0xDD;      // ]}
inline constexpr unsigned VK_OEM_7 = 0xDE;      // '"
inline constexpr unsigned VK_OEM_102 = 0xE2;    // the extra key of 102-key keyboards
inline constexpr unsigned VK_PROCESSKEY = 0xE5; // a key taken by the input method
#endif

// Character codes the logic and the edit controls act on.
inline constexpr unsigned CH_CTRL_C = 0x03;
inline constexpr unsigned CH_BACKSPACE = 0x08;
inline constexpr unsigned CH_LINEFEED = 0x0A;
inline constexpr unsigned CH_RETURN = 0x0D;
inline constexpr unsigned CH_CTRL_V = 0x16;
inline constexpr unsigned CH_CTRL_X = 0x18;
inline constexpr unsigned CH_CTRL_Z = 0x1A;
inline constexpr unsigned CH_ESCAPE = 0x1B;
inline constexpr unsigned CH_DELETE = 0x7F;

#ifdef _WIN32
// On Windows the system answers, for the keyboard layout in use.
#ifndef MAPVK_VK_TO_CHAR
#define MAPVK_VK_TO_CHAR (2)
#endif
extern "C" __declspec(dllimport) unsigned __stdcall MapVirtualKeyA(unsigned code, unsigned mapType);
#else
inline constexpr unsigned MAPVK_VK_TO_CHAR = 2;

// Map type 2 (the others answer 0): the character the key gives without
// Shift, on the standard US keyboard layout: upper-case letters, digits,
// punctuation, Space, Enter 13, Backspace 8, Tab 9, Escape 27, Ctrl+Break 3,
// the numeric pad's digits and operators; 0 for keys without a character
// (arrows, Home, End, Insert, Delete, function keys, Shift, Ctrl, ...).
unsigned MapVirtualKeyA(unsigned code, unsigned mapType);
#endif

// Shift, Ctrl, Alt (AltGr among them), the Windows keys and Caps Lock: keys
// that only change what the next key gives.
bool IsModifierKey(unsigned vk);

// How a character is typed on the US layout: its virtual key and whether Shift
// is held. found is false for characters the layout has no key for (those
// come from an input method).
struct KeyForChar {
    bool found = false;
    unsigned vk = 0;
    bool shift = false;
};
KeyForChar KeyForCharacter(char32_t ch);

// The character a key gives with the modifiers held, 0 for none: Shift picks
// the shifted character; Ctrl with a letter gives 1..26, Ctrl+Enter 10,
// Ctrl+Backspace 127, Ctrl with anything else nothing.
char32_t CharForKey(unsigned vk, bool shift, bool ctrl);
