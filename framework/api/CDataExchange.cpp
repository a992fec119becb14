#include "framework/api/CDataExchange.h"

#include "framework/api/CDialog.h"
#include "framework/backend/DialogHost.h"

void DDX_Control(CDataExchange* pDX, int id, CWnd& wnd) {
    DialogHost* host = pDX->Dialog().Host();
    if (wnd.Peer() || !host)
        return;
    wnd.Attach(host->Bind(id, wnd), &pDX->Dialog());
}
