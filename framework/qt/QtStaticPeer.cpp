#include "framework/qt/QtStaticPeer.h"

#include <QLabel>

std::string QtStaticPeer::GetText() const {
    return m_label->text().toStdString();
}

void QtStaticPeer::SetText(const std::string& text) {
    m_label->setText(QString::fromStdString(text));
}
