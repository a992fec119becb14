#pragma once

#include <QString>

// The names a control is known by to tests and to assistive technology: its
// id's symbol as objectName (IDOK, IDC_INPUT, ...: the application names its
// own ids) and a short accessible name for the controls whose text does not
// say what they are.
class ControlNames {
public:
    static QString ObjectName(int id);
    // Empty when the control's own text names it.
    static QString AccessibleName(int id);
    // A control's text as read aloud: without the mnemonic marks.
    static QString WithoutMnemonic(const QString& text);
};
