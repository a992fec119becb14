#include "framework/headless/HeadlessEdit.h"

#include "framework/KeyCodes.h"
#include "framework/Utf8.h"
#include "framework/headless/HeadlessClipboard.h"
#include "resources/DialogTemplate.h"

#include <algorithm>

HeadlessEdit::HeadlessEdit(int id, std::uint32_t style, const std::string& text)
    : m_id(id), m_style(style) {
    m_state.text = DecodeUtf8(text);
}

std::string HeadlessEdit::GetText() const {
    return EncodeUtf8(m_state.text);
}

void HeadlessEdit::SetText(const std::string& text) {
    m_state.text = DecodeUtf8(text);
    m_state.anchor = m_state.caret = 0;
    m_undo.reset();
}

bool HeadlessEdit::IsReadOnly() const {
    return (m_style & ES_READONLY) != 0;
}

bool HeadlessEdit::WantsReturn() const {
    return (m_style & ES_MULTILINE) != 0 && (m_style & ES_WANTRETURN) != 0;
}

void HeadlessEdit::SetModifiers(bool shift, bool ctrl) {
    m_shift = shift;
    m_ctrl = ctrl;
}

std::size_t HeadlessEdit::SelStart() const {
    return std::min(m_state.anchor, m_state.caret);
}

std::size_t HeadlessEdit::SelEnd() const {
    return std::max(m_state.anchor, m_state.caret);
}

void HeadlessEdit::GetSel(std::uint32_t& start, std::uint32_t& end) const {
    start = static_cast<std::uint32_t>(SelStart());
    end = static_cast<std::uint32_t>(SelEnd());
}

void HeadlessEdit::SetSel(int start, int end) {
    const std::size_t length = m_state.text.size();
    auto clamp = [length](int pos) {
        return pos < 0 ? length : std::min(static_cast<std::size_t>(pos), length);
    };
    if (start < 0) {
        m_state.anchor = m_state.caret;
        return;
    }
    m_state.anchor = clamp(start);
    m_state.caret = clamp(end);
}

void HeadlessEdit::MoveCaret(std::size_t to) {
    m_state.caret = to;
    if (!m_shift)
        m_state.anchor = to;
}

void HeadlessEdit::MoveHorizontally(bool right) {
    if (!m_shift && HasSelection()) {
        MoveCaret(right ? SelEnd() : SelStart());
        return;
    }
    const std::size_t caret = m_state.caret;
    if (right)
        MoveCaret(std::min(caret + 1, m_state.text.size()));
    else
        MoveCaret(caret == 0 ? 0 : caret - 1);
}

void HeadlessEdit::Replace(std::size_t start, std::size_t end, const std::u32string& with) {
    m_undo = m_state;
    m_state.text.replace(start, end - start, with);
    m_state.anchor = m_state.caret = start + with.size();
}

void HeadlessEdit::ReplaceSelection(const std::u32string& with) {
    // As the standard control: what the user types or pastes never makes the
    // text longer than the limit; the part of an insertion that does not fit
    // is dropped.
    const std::size_t kept = m_state.text.size() - (SelEnd() - SelStart());
    const std::size_t room = kept < kMaxLength ? kMaxLength - kept : 0;
    const std::u32string fitted = with.substr(0, room);
    if (IsReadOnly() || (fitted.empty() && !HasSelection()))
        return;
    Replace(SelStart(), SelEnd(), fitted);
}

void HeadlessEdit::DeleteForward() {
    if (IsReadOnly())
        return;
    if (HasSelection())
        ReplaceSelection({});
    else if (m_state.caret < m_state.text.size())
        Replace(m_state.caret, m_state.caret + 1, {});
}

void HeadlessEdit::Backspace() {
    if (IsReadOnly())
        return;
    if (HasSelection())
        ReplaceSelection({});
    else if (m_state.caret > 0)
        Replace(m_state.caret - 1, m_state.caret, {});
}

void HeadlessEdit::CopySelection() {
    if (HasSelection())
        HeadlessClipboard::SetText(
            EncodeUtf8(m_state.text.substr(SelStart(), SelEnd() - SelStart())));
}

void HeadlessEdit::CutSelection() {
    if (IsReadOnly() || !HasSelection())
        return;
    CopySelection();
    ReplaceSelection({});
}

void HeadlessEdit::PasteClipboard() {
    const std::u32string text = DecodeUtf8(HeadlessClipboard::Text());
    if (!text.empty())
        ReplaceSelection(text);
}

void HeadlessEdit::UndoLast() {
    if (IsReadOnly() || !m_undo)
        return;
    std::swap(m_state, *m_undo);
}

bool HeadlessEdit::IsMultiLine() const {
    return (m_style & ES_MULTILINE) != 0;
}
