#include "framework/shared/MemoryClipboard.h"

namespace {
std::string& Storage() {
    static std::string text;
    return text;
}
} // namespace

const std::string& MemoryClipboard::Text() {
    return Storage();
}

void MemoryClipboard::SetText(const std::string& text) {
    Storage() = text;
}
