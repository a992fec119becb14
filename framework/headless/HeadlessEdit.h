#pragma once

// An edit control in memory: the model edit itself, with the process's
// clipboard in memory; nothing shows it.

#include "framework/shared/ModelEdit.h"

#include <cstdint>
#include <string>

class HeadlessEdit : public ModelEdit {
public:
    HeadlessEdit(int id, std::uint32_t style, const std::string& text, int heightInDialogUnits = 8)
        : ModelEdit(id, style, text, heightInDialogUnits) {}
};
