#pragma once

// An edit control in memory (ModelEdit) with the process's clipboard.

#include "framework/shared/ModelEdit.h"

#include <cstdint>
#include <string>

class HeadlessEdit : public ModelEdit {
public:
    HeadlessEdit(int id, std::uint32_t style, const std::string& text, int heightInDialogUnits = 8)
        : ModelEdit(id, style, text, heightInDialogUnits) {}

protected:
    std::u32string ClipboardText() const override;
    void SetClipboardText(const std::u32string& text) override;
};
