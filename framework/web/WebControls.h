#pragma once

// The web backend's buttons, check boxes, frames, labels and icons: each
// keeps its text and tick and shows them on its element of the page.

#include "framework/backend/ControlPeer.h"

#include <string>

class WebButton : public ButtonPeer {
public:
    WebButton(int dialog, int index, int id, std::string text);

    int Id() const override { return m_id; }
    std::string GetText() const override { return m_text; }
    void SetText(const std::string& text) override;
    ButtonPeer* AsButton() override { return this; }

    int GetCheck() const override { return m_check; }
    void SetCheck(int state) override;
    // A tick the browser made itself (a click on a check box): kept, not
    // shown again.
    void NoteCheck(int state) { m_check = state; }

private:
    int m_dialog;
    int m_index;
    int m_id;
    std::string m_text;
    int m_check = 0;
};

class WebStatic : public ControlPeer {
public:
    WebStatic(int dialog, int index, int id, std::string text);

    int Id() const override { return m_id; }
    std::string GetText() const override { return m_text; }
    void SetText(const std::string& text) override;

private:
    int m_dialog;
    int m_index;
    int m_id;
    std::string m_text;
};
