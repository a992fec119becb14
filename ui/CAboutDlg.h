#pragma once

// The About box: name, version, the maker's notice and two lines of
// guidance. No state and no bindings; OK and Cancel close it.

#include "framework/api/CDialog.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
    ~CAboutDlg() override = default;
};
