#include "framework/types/KeyCodes.h"

#include <array>

namespace {

struct LayoutKey {
    unsigned vk;
    char32_t plain;
    char32_t shifted;
};

// The US layout's character keys besides letters and digits.
constexpr std::array<LayoutKey, 17> kPunctuation{{
    {VK_SPACE, U' ', U' '},
    {VK_OEM_1, U';', U':'},
    {VK_OEM_PLUS, U'=', U'+'},
    {VK_OEM_COMMA, U',', U'<'},
    {VK_OEM_MINUS, U'-', U'_'},
    {VK_OEM_PERIOD, U'.', U'>'},
    {VK_OEM_2, U'/', U'?'},
    {VK_OEM_3, U'`', U'~'},
    {VK_OEM_4, U'[', U'{'},
    {VK_OEM_5, U'\\', U'|'},
    {VK_OEM_6, U']', U'}'},
    {VK_OEM_7, U'\'', U'"'},
    {VK_OEM_102, U'\\', U'|'},
    {VK_RETURN, 13, 13},
    {VK_BACK, 8, 8},
    {VK_TAB, 9, 9},
    {VK_ESCAPE, 27, 27},
}};

constexpr char32_t kShiftedDigits[] = U")!@#$%^&*(";

// The numeric pad's operators.
constexpr std::array<LayoutKey, 5> kPad{{
    {VK_MULTIPLY, U'*', U'*'},
    {VK_ADD, U'+', U'+'},
    {VK_SUBTRACT, U'-', U'-'},
    {VK_DECIMAL, U'.', U'.'},
    {VK_DIVIDE, U'/', U'/'},
}};

bool IsLetterKey(unsigned vk) {
    return vk >= 'A' && vk <= 'Z';
}

bool IsDigitKey(unsigned vk) {
    return vk >= '0' && vk <= '9';
}

const LayoutKey* FindKey(unsigned vk) {
    for (const LayoutKey& key : kPunctuation)
        if (key.vk == vk)
            return &key;
    for (const LayoutKey& key : kPad)
        if (key.vk == vk)
            return &key;
    return nullptr;
}

char32_t ShiftedChar(unsigned vk, bool shift) {
    if (IsLetterKey(vk))
        return shift ? vk : vk + ('a' - 'A');
    if (IsDigitKey(vk))
        return shift ? kShiftedDigits[vk - '0'] : vk;
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9)
        return U'0' + (vk - VK_NUMPAD0);
    if (vk == VK_CANCEL)
        return 3;
    const LayoutKey* key = FindKey(vk);
    if (!key)
        return 0;
    return shift ? key->shifted : key->plain;
}

} // namespace

#ifndef _WIN32
unsigned MapVirtualKeyA(unsigned code, unsigned mapType) {
    if (mapType != MAPVK_VK_TO_CHAR)
        return 0;
    if (IsLetterKey(code))
        return code;
    return ShiftedChar(code, false);
}
#endif

bool IsModifierKey(unsigned vk) {
    switch (vk) {
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_CAPITAL:
    case VK_LWIN:
    case VK_RWIN:
        return true;
    default:
        return vk >= VK_LSHIFT && vk <= VK_RMENU;
    }
}

KeyForChar KeyForCharacter(char32_t ch) {
    if (ch >= U'a' && ch <= U'z')
        return {true, static_cast<unsigned>(ch - U'a' + 'A'), false};
    if (ch >= U'A' && ch <= U'Z')
        return {true, static_cast<unsigned>(ch), true};
    if (ch >= U'0' && ch <= U'9')
        return {true, static_cast<unsigned>(ch), false};
    for (unsigned d = 0; d < 10; ++d)
        if (kShiftedDigits[d] == ch)
            return {true, '0' + d, true};
    for (const LayoutKey& key : kPunctuation) {
        if (key.plain == ch)
            return {true, key.vk, false};
        if (key.shifted == ch)
            return {true, key.vk, true};
    }
    return {};
}

char32_t CharForKey(unsigned vk, bool shift, bool ctrl) {
    if (!ctrl)
        return ShiftedChar(vk, shift);
    if (IsLetterKey(vk))
        return vk - 'A' + 1;
    if (vk == VK_RETURN)
        return CH_LINEFEED;
    if (vk == VK_BACK)
        return CH_DELETE;
    return 0;
}
