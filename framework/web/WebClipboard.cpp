#include "framework/web/WebClipboard.h"

namespace {
std::string& Storage() {
    static std::string text;
    return text;
}
} // namespace

const std::string& WebClipboard::Text() {
    return Storage();
}

void WebClipboard::SetText(const std::string& text) {
    Storage() = text;
}
