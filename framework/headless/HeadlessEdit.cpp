#include "framework/headless/HeadlessEdit.h"

#include "framework/api/DialogTemplate.h"
#include "framework/headless/HeadlessClipboard.h"
#include "framework/shared/Utf8.h"

#include <algorithm>

HeadlessEdit::HeadlessEdit(int id, std::uint32_t style, const std::string& text,
                           int heightInDialogUnits)
    : m_id(id), m_style(style), m_height(heightInDialogUnits) {
    m_content.text = DecodeUtf8(text);
}

std::string HeadlessEdit::GetText() const {
    return EncodeUtf8(m_content.text);
}

void HeadlessEdit::SetText(const std::string& text) {
    m_content.text = DecodeUtf8(text);
    m_content.anchor = m_content.caret = 0;
    ForgetUndo();
}

void HeadlessEdit::GetSel(std::uint32_t& start, std::uint32_t& end) const {
    start = static_cast<std::uint32_t>(std::min(m_content.anchor, m_content.caret));
    end = static_cast<std::uint32_t>(std::max(m_content.anchor, m_content.caret));
}

void HeadlessEdit::SetSel(int start, int end) {
    const std::size_t length = m_content.text.size();
    auto clamp = [length](int pos) {
        return pos < 0 ? length : std::min(static_cast<std::size_t>(pos), length);
    };
    if (start < 0) {
        m_content.anchor = m_content.caret;
        return;
    }
    m_content.anchor = clamp(start);
    m_content.caret = clamp(end);
}

std::u32string HeadlessEdit::ClipboardText() const {
    return DecodeUtf8(HeadlessClipboard::Text());
}

void HeadlessEdit::SetClipboardText(const std::u32string& text) {
    HeadlessClipboard::SetText(EncodeUtf8(text));
}
