#include "framework/web/XpmPicture.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <map>
#include <string>
#include <string_view>

namespace {

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

// The next word of text (blank-separated), taken from its front.
std::string_view NextWord(std::string_view& text) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) {
        text = {};
        return {};
    }
    text.remove_prefix(start);
    const std::size_t end = std::min(text.find_first_of(" \t"), text.size());
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(end);
    return word;
}

// The whole of text as a number of that base.
bool Number(std::string_view text, unsigned& number, int base = 10) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, base);
    return error == std::errc() && stop == end && !text.empty();
}

// "c #RRGGBB" or "c None" among a colour line's keys.
bool ReadColour(std::string_view entry, Colour& colour) {
    for (;;) {
        const std::string_view key = NextWord(entry);
        const std::string_view value = NextWord(entry);
        if (key.empty() || value.empty())
            return false;
        if (key != "c")
            continue;
        if (value == "None" || value == "none") {
            colour = {};
            return true;
        }
        unsigned rgb = 0;
        if (value.size() != 7 || value[0] != '#' || !Number(value.substr(1), rgb, 16))
            return false;
        colour = {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                  static_cast<std::uint8_t>(rgb), 255};
        return true;
    }
}

} // namespace

RgbaPicture ReadXpm(const char* const* xpm) {
    if (!xpm || !xpm[0])
        return {};
    // "width height colours characters-a-pixel"
    std::string_view header(xpm[0]);
    unsigned values[4] = {};
    for (unsigned& value : values) {
        if (!Number(NextWord(header), value))
            return {};
    }
    const int width = static_cast<int>(values[0]);
    const int height = static_cast<int>(values[1]);
    const int colours = static_cast<int>(values[2]);
    const int perPixel = static_cast<int>(values[3]);
    if (values[0] == 0 || values[1] == 0 || values[0] > 1024 || values[1] > 1024 ||
        values[2] == 0 || values[2] > 4096 || values[3] == 0 || values[3] > 4)
        return {};
    const auto cpp = static_cast<std::size_t>(perPixel);
    std::map<std::string, Colour> palette;
    for (int i = 1; i <= colours; ++i) {
        const char* line = xpm[i];
        Colour colour;
        if (!line || std::strlen(line) < cpp || !ReadColour(line + cpp, colour))
            return {};
        palette[std::string(line, cpp)] = colour;
    }
    RgbaPicture picture{width, height, {}};
    picture.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        const char* row = xpm[1 + colours + y];
        if (!row || std::strlen(row) < cpp * static_cast<std::size_t>(width))
            return {};
        for (int x = 0; x < width; ++x) {
            const auto found =
                palette.find(std::string(row + cpp * static_cast<std::size_t>(x), cpp));
            if (found == palette.end())
                return {};
            const Colour& c = found->second;
            picture.pixels.insert(picture.pixels.end(), {c.r, c.g, c.b, c.a});
        }
    }
    return picture;
}
