#pragma once

// The backend as a whole: makes dialog windows and reaches the help system.
// One platform serves the process; the program's main sets it before any
// dialog is created (SetPlatform) and keeps it alive until the last dialog
// is gone.
//
// A backend must:
// - CreateDialogHost: make (not yet show) the window of dialog from its
//   template, modal to the parent's window when a parent is given;
// - WinHelp: HELP_CONTEXT opens helpFile at topic data, HELP_QUIT closes
//   the help window if one is open; answer 1, or 0 when help could not be
//   started;
// - MessageBox: a modal box with no owner window (the framework's own
//   messages);
// - ModulePath: the program file's full path;
// - LoadIcon: the icon resource for a window, or no icon; the base knows
//   the application icon by its id only, which is all that backends without
//   native icons need.

#include "framework/api/WinDefs.h"

#include <cstdint>
#include <memory>
#include <string>

struct DialogTemplate;
class CDialog;
class DialogHost;

class Platform {
public:
    virtual ~Platform() = default;

    virtual std::unique_ptr<DialogHost>
    CreateDialogHost(CDialog& dialog, const DialogTemplate& tmpl, CDialog* parent) = 0;
    virtual int WinHelp(const std::string& helpFile, unsigned command, std::uintptr_t data) = 0;
    virtual int MessageBox(const std::string& text, const std::string& caption, unsigned type) = 0;
    virtual std::string ModulePath() const = 0;
    virtual HICON LoadIcon(int resourceId) const;
};

// The icon a backend without native icons stands for by its id (the base's
// LoadIcon); also what windows made before the platform is set get.
HICON ResourceIcon(int resourceId);

// The process's platform; nullptr until set.
void SetPlatform(Platform* platform);
Platform* GetPlatform();
