// The native edit control is the reference: the same random key sequences
// go into the input line of the Win32 dialog, where the control's own
// window procedure does the standard processing, and into the headless
// input line, which imitates it. After every key both must show the same
// text and selection and have sent the same notification.
#include "framework/headless/HeadlessPlatform.h"
#include "framework/win32/Win32Platform.h"
#include "tests/ui/KeyByKey.h"

#include <gtest/gtest.h>

namespace {

TEST(InputLineDifferential, NativeAndHeadlessAgreeKeyByKey) {
    HeadlessPlatform headless("C:\\Zeitel\\zeitel.exe");
    Win32Platform native;
    native.SetModulePath("C:\\Zeitel\\zeitel.exe");
    native.SetScripted(true);
    ExpectSameKeyByKey(native, "native", headless, "headless", 100);
}

} // namespace
