#pragma once

// An edit control whose text, anchor and caret live in memory, with the
// standard processing of StandardEdit: the whole of the headless edit, and
// the model a backend mirrors into a toolkit's element of its own (Shown).
// Its clipboard is the process's text in memory (MemoryClipboard).

#include "framework/shared/StandardEdit.h"

#include <cstdint>
#include <string>

class ModelEdit : public StandardEdit {
public:
    // heightInDialogUnits: the template's height, which decides how many
    // lines a multi-line control shows (StandardEdit::LinesShown).
    ModelEdit(int id, std::uint32_t style, const std::string& text, int heightInDialogUnits);

    int Id() const override { return m_id; }
    std::string GetText() const override;
    void SetText(const std::string& text) override;
    EditPeer* AsEdit() override { return this; }

    void GetSel(std::uint32_t& start, std::uint32_t& end) const override;
    void SetSel(int start, int end) override;
    void ScrollCaret() override {}

protected:
    Content Current() const override { return m_content; }
    void Show(const Content& content) override;
    std::uint32_t Style() const override { return m_style; }
    int HeightInDialogUnits() const override { return m_height; }
    std::u32string ClipboardText() const override;
    void SetClipboardText(const std::u32string& text) override;

    // The text or the selection changed; a backend that shows them shows
    // them now.
    virtual void Shown() {}

private:
    int m_id;
    std::uint32_t m_style;
    int m_height;
    Content m_content;
};
