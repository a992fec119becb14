#include "framework/headless/HeadlessEdit.h"

#include "framework/headless/HeadlessClipboard.h"
#include "framework/shared/Utf8.h"

std::u32string HeadlessEdit::ClipboardText() const {
    return DecodeUtf8(HeadlessClipboard::Text());
}

void HeadlessEdit::SetClipboardText(const std::u32string& text) {
    HeadlessClipboard::SetText(EncodeUtf8(text));
}
