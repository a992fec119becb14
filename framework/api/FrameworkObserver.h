#pragma once

// A hook for scripts and tests that want to see what passed through the
// framework without a backend's help: notifications posted to a dialog and
// message boxes with the answer they got. Backend-neutral: CDialog calls it.

#include "framework/types/WinDefs.h"

#include <string>

class CDialog;

class FrameworkObserver {
public:
    virtual ~FrameworkObserver() = default;

    virtual void OnPosted(CDialog& dialog, unsigned message, WPARAM wParam, LPARAM lParam) = 0;
    virtual void OnMessageBox(const std::string& text, const std::string& caption, unsigned type,
                              int answer) = 0;
};

// One observer for the process, or nullptr.
void SetFrameworkObserver(FrameworkObserver* observer);
FrameworkObserver* GetFrameworkObserver();
