#pragma once

// The clipboard as the program knows it in a page: a page may read the
// system's clipboard only inside a paste event, so this holds the text the
// last paste brought (set before the key that pastes it is handled) or the
// last copy or cut left; the browser side puts a copied or cut selection
// on the system's clipboard itself, inside the copy or cut event.

#include <string>

class WebClipboard {
public:
    static const std::string& Text();
    static void SetText(const std::string& text);
};
