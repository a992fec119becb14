#pragma once

// A push button or check box (BM_GETCHECK, BM_SETCHECK).

#include "framework/api/CWnd.h"

class CButton : public CWnd {
public:
    int GetCheck() const;
    void SetCheck(int state);
};
