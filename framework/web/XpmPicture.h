#pragma once

// An icon's XPM picture (ApplicationResources::IconPictures) as the RGBA
// pixels a canvas draws: "None" transparent, "#RRGGBB" colours. A picture
// it cannot read (a malformed header, a row too short, an unknown colour)
// gives none.

#include <cstdint>
#include <vector>

struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // rows top first, 4 bytes a pixel
};

RgbaPicture ReadXpm(const char* const* xpm);
