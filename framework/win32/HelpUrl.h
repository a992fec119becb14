#pragma once

// The help page's address at the anchor of a help topic, the anchor the Qt
// backend's page uses too: file:///C:/.../zeitel.html#topic-0x20066.

#include <cstdint>
#include <string>

class HelpUrl {
public:
    // "topic-0x20066" for topic 0x20066.
    static std::string Anchor(std::uint32_t topic);
    // The help page beside the program for the framework's help file name:
    // its extension (".HLP") becomes ".html".
    static std::string PageFor(const std::string& helpFile);
    // A file URL of a Windows path (C:\...) or of a Unix path (/...), every
    // byte outside the unreserved characters and '/' percent-encoded, with
    // the anchor as its fragment.
    static std::string ForWindowsPath(const std::string& path, const std::string& anchor);
    static std::string ForUnixPath(const std::string& path, const std::string& anchor);
};
