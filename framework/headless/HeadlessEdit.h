#pragma once

// An edit control in memory with the standard processing of a single-line
// edit (see EditPeer): caret and anchor, Shift-extended moves, Delete and
// Backspace, the clipboard, one level of undo that a second Ctrl+Z redoes,
// and Enter's line break in a multi-line control.

#include "framework/StandardEdit.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

class HeadlessEdit : public StandardEdit {
public:
    // The standard control's default limit on the characters user input may
    // leave in the text (text set from code is not cut).
    static constexpr std::size_t kMaxLength = 32767;

    HeadlessEdit(int id, std::uint32_t style, const std::string& text);

    int Id() const override { return m_id; }
    std::string GetText() const override;
    void SetText(const std::string& text) override;
    EditPeer* AsEdit() override { return this; }

    void GetSel(std::uint32_t& start, std::uint32_t& end) const override;
    void SetSel(int start, int end) override;
    void ScrollCaret() override {}

    // The modifier keys held while the next key is handled.
    void SetModifiers(bool shift, bool ctrl);

    bool IsReadOnly() const;
    bool WantsReturn() const;

protected:
    bool ShiftHeld() const override { return m_shift; }
    bool CtrlHeld() const override { return m_ctrl; }
    bool IsMultiLine() const override;
    void MoveHorizontally(bool right) override;
    void MoveToStart() override { MoveCaret(0); }
    void MoveToEnd() override { MoveCaret(m_state.text.size()); }
    void DeleteForward() override;
    void Backspace() override;
    void CopySelection() override;
    void CutSelection() override;
    void PasteClipboard() override;
    void UndoLast() override;
    void InsertCharacters(const std::u32string& text) override { ReplaceSelection(text); }

private:
    struct State {
        std::u32string text;
        std::size_t anchor = 0;
        std::size_t caret = 0;
    };

    std::size_t SelStart() const;
    std::size_t SelEnd() const;
    bool HasSelection() const { return m_state.anchor != m_state.caret; }
    void MoveCaret(std::size_t to);
    void Replace(std::size_t start, std::size_t end, const std::u32string& with);
    void ReplaceSelection(const std::u32string& with);

    int m_id;
    std::uint32_t m_style;
    State m_state;
    std::optional<State> m_undo;
    bool m_shift = false;
    bool m_ctrl = false;
};
