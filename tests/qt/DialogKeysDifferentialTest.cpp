// The same random dialog keys (Tab, Shift+Tab, Enter, Escape, F1, Space, with
// and without Shift and Ctrl, among typing and clicks) into the Qt and the
// headless main window, which share the dialog manager: after every key the
// Qt window must show on its real widgets what the manager decided, through
// real key events and Qt's own focus. Run on a real X server: on Qt's
// offscreen platform a line edit can lose its selection while a message box
// has the keyboard, which it keeps on X11 (and which is none of the dialog
// manager's doing). The Windows suite holds the shared manager to the native
// one.
#include "framework/headless/HeadlessPlatform.h"
#include "framework/qt/QtPlatform.h"
#include "tests/ui/DialogKeys.h"

#include <gtest/gtest.h>

namespace {

// No help page there: F1 is the framework's failure message on both.
constexpr const char* kProgram = "/nowhere/bin/zeitel";

TEST(DialogKeysDifferential, QtAndHeadlessAgreeKeyByKey) {
    HeadlessPlatform headless(kProgram);
    headless.SetHelpResult(false);
    QtPlatform qt;
    qt.SetModulePath(kProgram);
    qt.SetScripted(true);
    ExpectSameDialogKeys(headless, "headless", qt, "qt", 100, 30);
}

} // namespace
