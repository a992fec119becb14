// Prints the window table's cases as JSON Lines, {"name":...,"script":...},
// so that a test outside this build can play the very same scripts: the
// Windows build compares zeitel-calc.exe with this build's zeitel-calc on
// them.
#include "tests/ui/WindowCase.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace {

std::string Json(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

} // namespace

int main() {
    for (const WindowCase& c : WindowCases())
        std::cout << "{\"name\":" << Json(c.name) << ",\"script\":" << Json(c.script) << "}\n";
    return 0;
}
