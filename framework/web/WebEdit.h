#pragma once

// An edit control on an <input> of the page: the standard processing runs
// on the model in memory (ModelEdit), and the element shows what it leaves,
// text and selection, after every change. The element's own editing never
// runs: every key, text and clipboard event reaches the model through the
// dialog manager.

#include "framework/shared/ModelEdit.h"

#include <cstdint>
#include <string>

class WebEdit : public ModelEdit {
public:
    WebEdit(int dialog, int index, int id, std::uint32_t style, int heightInDialogUnits);

    // The model into the element again, after the browser changed it
    // (what an input method left, a change nobody asked for).
    void Resync() { Shown(); }

protected:
    void Shown() override;

private:
    int m_dialog;
    int m_index;
};
