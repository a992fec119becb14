#pragma once

// An edit control in memory: the text, the anchor and the caret, with the
// standard processing of StandardEdit and the process's clipboard.

#include "framework/shared/StandardEdit.h"

#include <cstdint>
#include <string>

class HeadlessEdit : public StandardEdit {
public:
    // heightInDialogUnits: the template's height, which decides how many
    // lines a multi-line control shows (StandardEdit::LinesShown).
    HeadlessEdit(int id, std::uint32_t style, const std::string& text, int heightInDialogUnits = 8);

    int Id() const override { return m_id; }
    std::string GetText() const override;
    void SetText(const std::string& text) override;
    EditPeer* AsEdit() override { return this; }

    void GetSel(std::uint32_t& start, std::uint32_t& end) const override;
    void SetSel(int start, int end) override;
    void ScrollCaret() override {}

protected:
    Content Current() const override { return m_content; }
    void Show(const Content& content) override { m_content = content; }
    std::uint32_t Style() const override { return m_style; }
    int HeightInDialogUnits() const override { return m_height; }
    std::u32string ClipboardText() const override;
    void SetClipboardText(const std::u32string& text) override;

private:
    int m_id;
    std::uint32_t m_style;
    int m_height;
    Content m_content;
};
