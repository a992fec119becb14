#pragma once

// An edit control in memory with the standard processing of a single-line
// edit (see EditPeer): caret and anchor, Shift-extended moves, Delete and
// Backspace, the clipboard, one level of undo that a second Ctrl+Z redoes,
// and Enter's line break in a multi-line control.

#include "framework/ControlPeer.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

class HeadlessEdit : public EditPeer {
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
    void DefaultKeyDown(unsigned vk, unsigned repCnt, unsigned flags) override;
    void DefaultChar(unsigned ch, unsigned repCnt, unsigned flags) override;

    // The modifier keys held while the next key is handled.
    void SetModifiers(bool shift, bool ctrl);

    bool IsReadOnly() const;
    bool WantsReturn() const;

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
    void MoveHorizontally(bool right);
    void Replace(std::size_t start, std::size_t end, const std::u32string& with);
    void ReplaceSelection(const std::u32string& with);
    void DeleteForward();
    void Backspace();
    void Copy() const;
    void Cut();
    void Paste();
    void Undo();

    int m_id;
    std::uint32_t m_style;
    State m_state;
    std::optional<State> m_undo;
    bool m_shift = false;
    bool m_ctrl = false;
};
