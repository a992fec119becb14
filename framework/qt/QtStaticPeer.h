#pragma once

#include "framework/backend/ControlPeer.h"

class QLabel;

// A static text or icon of a Qt dialog.
class QtStaticPeer : public ControlPeer {
public:
    QtStaticPeer(int id, QLabel* label) : m_id(id), m_label(label) {}

    int Id() const override { return m_id; }
    std::string GetText() const override;
    void SetText(const std::string& text) override;

private:
    int m_id;
    QLabel* m_label;
};
