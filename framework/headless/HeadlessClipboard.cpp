#include "framework/headless/HeadlessClipboard.h"

namespace {
std::string& Storage() {
    static std::string text;
    return text;
}
} // namespace

const std::string& HeadlessClipboard::Text() {
    return Storage();
}

void HeadlessClipboard::SetText(const std::string& text) {
    Storage() = text;
}
