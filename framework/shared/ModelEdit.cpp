#include "framework/shared/ModelEdit.h"

#include "framework/shared/MemoryClipboard.h"
#include "framework/shared/Utf8.h"

#include <algorithm>

ModelEdit::ModelEdit(int id, std::uint32_t style, const std::string& text, int heightInDialogUnits)
    : m_id(id), m_style(style), m_height(heightInDialogUnits) {
    m_content.text = DecodeUtf8(text);
}

std::string ModelEdit::GetText() const {
    return EncodeUtf8(m_content.text);
}

void ModelEdit::SetText(const std::string& text) {
    m_content.text = DecodeUtf8(text);
    m_content.anchor = m_content.caret = 0;
    ForgetUndo();
    Shown();
}

void ModelEdit::GetSel(std::uint32_t& start, std::uint32_t& end) const {
    start = static_cast<std::uint32_t>(std::min(m_content.anchor, m_content.caret));
    end = static_cast<std::uint32_t>(std::max(m_content.anchor, m_content.caret));
}

void ModelEdit::SetSel(int start, int end) {
    const std::size_t length = m_content.text.size();
    auto clamp = [length](int pos) {
        return pos < 0 ? length : std::min(static_cast<std::size_t>(pos), length);
    };
    if (start < 0) {
        m_content.anchor = m_content.caret;
    } else {
        m_content.anchor = clamp(start);
        m_content.caret = clamp(end);
    }
    Shown();
}

void ModelEdit::Show(const Content& content) {
    m_content = content;
    Shown();
}

std::u32string ModelEdit::ClipboardText() const {
    return DecodeUtf8(MemoryClipboard::Text());
}

void ModelEdit::SetClipboardText(const std::u32string& text) {
    MemoryClipboard::SetText(EncodeUtf8(text));
}
