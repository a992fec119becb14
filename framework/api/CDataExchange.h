#pragma once

// The data exchange of a dialog: binds control members to controls by id.

class CDialog;
class CWnd;

class CDataExchange {
public:
    CDataExchange(CDialog& dialog, bool saveAndValidate)
        : m_dialog(dialog), m_bSaveAndValidate(saveAndValidate) {}

    CDialog& Dialog() const { return m_dialog; }
    bool SaveAndValidate() const { return m_bSaveAndValidate; }

private:
    CDialog& m_dialog;
    bool m_bSaveAndValidate;
};

// Attaches wnd to the dialog's control id, once; later exchanges leave it.
void DDX_Control(CDataExchange* pDX, int id, CWnd& wnd);
