// The native dialog manager (IsDialogMessageW in our modal loop) is the
// reference of the shared one: the same random dialog keys (Tab, Shift+Tab,
// Enter, Escape, F1, Space, with and without Shift and Ctrl) among typing and
// clicks go into the Win32 main window and into the headless one, which runs
// on framework/shared/DialogManager. After every key both must have the
// focus on the same control, the same input line, selection and ticks, the
// same notifications and message boxes, and the same result once closed.
#include "framework/headless/HeadlessPlatform.h"
#include "framework/win32/Win32Platform.h"
#include "tests/ui/DialogKeys.h"

#include <gtest/gtest.h>

namespace {

// No help page there: F1 is the framework's failure message on both.
constexpr const char* kProgram = "C:\\nowhere\\zeitel.exe";

TEST(DialogKeysDifferential, NativeAndSharedDialogManagersAgreeKeyByKey) {
    HeadlessPlatform shared(kProgram);
    shared.SetHelpResult(false);
    Win32Platform native;
    native.SetModulePath(kProgram);
    native.SetScripted(true);
    ExpectSameDialogKeys(native, "native", shared, "shared", 150, 30);
}

} // namespace
