#include "framework/qt/QtButtonPeer.h"

#include "framework/types/WinDefs.h"

#include <QAbstractButton>
#include <QGroupBox>

QtButtonPeer::QtButtonPeer(int id, QAbstractButton* button) : m_id(id), m_button(button) {}

QtButtonPeer::QtButtonPeer(int id, QGroupBox* groupBox) : m_id(id), m_groupBox(groupBox) {}

std::string QtButtonPeer::GetText() const {
    if (m_button) {
        return m_button->text().toStdString();
    }
    return m_groupBox ? m_groupBox->title().toStdString() : std::string();
}

void QtButtonPeer::SetText(const std::string& text) {
    if (m_button) {
        m_button->setText(QString::fromStdString(text));
        // A button named for screen readers ("Toggle sign") still tells its
        // caption, which is the state it shows.
        if (!m_button->accessibleName().isEmpty()) {
            m_button->setAccessibleDescription(QString::fromStdString(text));
        }
    } else if (m_groupBox) {
        m_groupBox->setTitle(QString::fromStdString(text));
    }
}

int QtButtonPeer::GetCheck() const {
    return m_button && m_button->isCheckable() && m_button->isChecked() ? BST_CHECKED
                                                                        : BST_UNCHECKED;
}

void QtButtonPeer::SetCheck(int state) {
    // Set from code: Qt's toggled() may follow, but no click, so nobody is
    // notified, as with the native control.
    if (m_button && m_button->isCheckable()) {
        m_button->setChecked(state != BST_UNCHECKED);
    }
}
