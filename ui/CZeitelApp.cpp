#include "ui/CZeitelApp.h"

#include "resources/ProgramResources.h"
#include "ui/CZeitelDlg.h"

CZeitelApp::CZeitelApp()
    : CWinApp(ProgramResources()), m_pEngine(std::make_unique<CZeitelDocument>()) {}

CZeitelApp::~CZeitelApp() = default;

CZeitelApp* ZeitelApp() {
    return dynamic_cast<CZeitelApp*>(AfxGetApp());
}

bool CZeitelApp::InitInstance() {
    CZeitelDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;
    // No message loop follows the dialog.
    return false;
}
