#pragma once

#include "framework/backend/ControlPeer.h"

#include <cstdint>

class QAbstractButton;
class QGroupBox;

// A push button, check box or group box of a Qt dialog, as the logic sees it.
class QtButtonPeer : public ButtonPeer {
public:
    QtButtonPeer(int id, QAbstractButton* button);
    QtButtonPeer(int id, QGroupBox* groupBox);

    int Id() const override { return m_id; }
    std::string GetText() const override;
    void SetText(const std::string& text) override;
    ButtonPeer* AsButton() override { return this; }

    int GetCheck() const override;
    void SetCheck(int state) override;

private:
    int m_id;
    QAbstractButton* m_button = nullptr;
    QGroupBox* m_groupBox = nullptr;
};
