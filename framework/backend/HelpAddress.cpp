#include "framework/backend/HelpAddress.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

std::filesystem::path PathOf(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8Of(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// The help file's path with ".html" in place of its extension; the
// separators are left as they came.
std::string BesideHelpFile(const std::string& helpFile) {
    const auto slash = helpFile.find_last_of("/\\");
    const auto dot = helpFile.rfind('.');
    const bool hasExtension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? helpFile.substr(0, dot) : helpFile) + ".html";
}

} // namespace

std::string HelpTopicAnchor(std::uint32_t topic) {
    char text[32];
    std::snprintf(text, sizeof text, "topic-0x%x", static_cast<unsigned>(topic));
    return text;
}

std::string HelpPageFor(const std::string& helpFile, const std::vector<std::string>& folders) {
    const std::string beside = BesideHelpFile(helpFile);
    if (IsFile(PathOf(beside)))
        return beside;
    const std::filesystem::path page = PathOf(beside);
    for (const std::string& folder : folders) {
        const std::filesystem::path installed =
            (page.parent_path() / PathOf(folder) / page.filename()).lexically_normal();
        if (IsFile(installed))
            return Utf8Of(installed);
    }
    return beside;
}
