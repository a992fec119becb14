#pragma once

// The headless backend's buttons, check boxes, group boxes and static texts:
// their texts and check states, nothing more (the dialog manager clicks).

#include "framework/backend/ControlPeer.h"

#include <string>
#include <utility>

class HeadlessButton : public ButtonPeer {
public:
    HeadlessButton(int id, std::string text) : m_id(id), m_text(std::move(text)) {}

    int Id() const override { return m_id; }
    std::string GetText() const override { return m_text; }
    void SetText(const std::string& text) override { m_text = text; }
    ButtonPeer* AsButton() override { return this; }

    int GetCheck() const override { return m_check; }
    void SetCheck(int state) override { m_check = state; }

private:
    int m_id;
    std::string m_text;
    int m_check = 0;
};

class HeadlessStatic : public ControlPeer {
public:
    HeadlessStatic(int id, std::string text) : m_id(id), m_text(std::move(text)) {}

    int Id() const override { return m_id; }
    std::string GetText() const override { return m_text; }
    void SetText(const std::string& text) override { m_text = text; }

private:
    int m_id;
    std::string m_text;
};
