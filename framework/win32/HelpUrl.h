#pragma once

// The help page's address at a topic's anchor, as the browser is given it:
// file:///C:/.../program.html#topic-0x20066.

#include <string>

class HelpUrl {
public:
    // A file URL of a Windows path (C:\...) or of a Unix path (/...), every
    // byte outside the unreserved characters and '/' percent-encoded, with
    // the anchor as its fragment.
    static std::string ForWindowsPath(const std::string& path, const std::string& anchor);
    static std::string ForUnixPath(const std::string& path, const std::string& anchor);
};
