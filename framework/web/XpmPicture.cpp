#include "framework/web/XpmPicture.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>
#include <string>

namespace {

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

// "c #RRGGBB" or "c None" among a colour line's keys.
bool ReadColour(const std::string& spec, Colour& colour) {
    std::istringstream words(spec);
    std::string key;
    std::string value;
    while (words >> key >> value) {
        if (key != "c")
            continue;
        if (value == "None" || value == "none") {
            colour = {};
            return true;
        }
        unsigned rgb = 0;
        if (value.size() != 7 || value[0] != '#' ||
            std::sscanf(value.c_str() + 1, "%6x", &rgb) != 1)
            return false;
        colour = {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                  static_cast<std::uint8_t>(rgb), 255};
        return true;
    }
    return false;
}

} // namespace

RgbaPicture ReadXpm(const char* const* xpm) {
    if (!xpm || !xpm[0])
        return {};
    int width = 0;
    int height = 0;
    int colours = 0;
    int perPixel = 0;
    if (std::sscanf(xpm[0], "%d %d %d %d", &width, &height, &colours, &perPixel) != 4 ||
        width <= 0 || height <= 0 || width > 1024 || height > 1024 || colours <= 0 ||
        perPixel <= 0 || perPixel > 4)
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
