#include "framework/win32/HelpUrl.h"

namespace {

bool Unreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

std::string Encoded(const std::string& path, bool keepColon) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : path) {
        const auto c = static_cast<unsigned char>(ch);
        if (Unreserved(c) || c == '/' || (keepColon && c == ':')) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

} // namespace

std::string HelpUrl::ForWindowsPath(const std::string& path, const std::string& anchor) {
    std::string slashed = path;
    for (char& c : slashed)
        if (c == '\\')
            c = '/';
    // Only the drive's colon stays as it is.
    const bool drive = slashed.size() >= 2 && slashed[1] == ':';
    const std::string rest = Encoded(drive ? slashed.substr(2) : slashed, false);
    return "file:///" + (drive ? slashed.substr(0, 2) : std::string()) + rest + "#" + anchor;
}

std::string HelpUrl::ForUnixPath(const std::string& path, const std::string& anchor) {
    return "file://" + Encoded(path, false) + "#" + anchor;
}
