#pragma once

// The application: owns the one calculator engine for the whole run and
// runs the main window as a modal dialog; the run ends when it closes.

#include "engine/CZeitelDocument.h"
#include "framework/api/CWinApp.h"

#include <memory>

class CZeitelApp : public CWinApp {
public:
    CZeitelApp();
    ~CZeitelApp() override;

    bool InitInstance() override;

    std::unique_ptr<CZeitelDocument> m_pEngine;
};

// The current application object as a CZeitelApp, or nullptr.
CZeitelApp* ZeitelApp();
