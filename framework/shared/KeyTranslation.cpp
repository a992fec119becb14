#include "framework/shared/KeyTranslation.h"

#include "framework/types/KeyCodes.h"

#include <array>
#include <utility>

namespace {

// The numeric pad's operators by the character they are named by.
constexpr std::array<std::pair<char32_t, unsigned>, 6> kPadKeys{{
    {U'*', VK_MULTIPLY},
    {U'+', VK_ADD},
    {U'-', VK_SUBTRACT},
    {U'.', VK_DECIMAL},
    {U',', VK_DECIMAL},
    {U'/', VK_DIVIDE},
}};

std::optional<char32_t> Some(char32_t ch) {
    return ch != 0 ? std::optional<char32_t>(ch) : std::nullopt;
}

std::optional<char32_t> CharacterOf(unsigned vk, const KeyPress& press) {
    if (HoldsControl(press.ctrl, press.alt))
        return Some(CharForKey(vk, press.shift, true));
    if (MapVirtualKeyA(vk, MAPVK_VK_TO_CHAR) == 0)
        return std::nullopt;
    if (const char32_t typed = Printable(press.text))
        return typed;
    return Some(CharForKey(vk, press.shift, false));
}

} // namespace

bool HoldsControl(bool ctrl, bool alt) {
    return ctrl && !alt;
}

char32_t Printable(char32_t ch) {
    return ch < 0x20 || ch == CH_DELETE ? 0 : ch;
}

unsigned VirtualKeyNamedBy(char32_t named, bool keypad) {
    if (named >= U'0' && named <= U'9') {
        const auto digit = static_cast<unsigned>(named - U'0');
        return keypad ? VK_NUMPAD0 + digit : '0' + digit;
    }
    if (named >= U'a' && named <= U'z')
        return static_cast<unsigned>(named - U'a' + 'A');
    if (named >= U'A' && named <= U'Z')
        return static_cast<unsigned>(named);
    if (keypad) {
        for (const auto& [ch, vk] : kPadKeys)
            if (ch == named)
                return vk;
    }
    if (named > 0x20 && named < 0x7F) {
        const KeyForChar key = KeyForCharacter(named);
        return key.found ? key.vk : 0;
    }
    return 0;
}

TranslatedKey TranslateUsKey(const KeyPress& press) {
    if (press.characterless)
        return {press.vk, std::nullopt};
    const unsigned vk = press.vk != 0 ? press.vk : VirtualKeyNamedBy(press.named, press.keypad);
    if (vk == 0) {
        const char32_t typed = HoldsControl(press.ctrl, press.alt) ? 0 : Printable(press.text);
        return typed != 0 ? TranslatedKey{VK_PROCESSKEY, typed} : TranslatedKey{};
    }
    return {vk, CharacterOf(vk, press)};
}
