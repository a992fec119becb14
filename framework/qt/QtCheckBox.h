#pragma once

#include <QCheckBox>

// A check box whose mnemonic (Alt and its underlined letter) clicks it at
// once, as the native dialog manager does, instead of Qt's delayed
// animated click; it takes the focus only if it is a tab stop.
class QtCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    bool event(QEvent* event) override;
};
