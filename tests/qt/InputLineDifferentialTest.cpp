// The same random key sequences into the input line of the Qt and of the
// headless backend: after every key both must show the same text and
// selection and have sent the same notification. The headless line is
// checked against the native Windows control by the Windows suite.
#include "framework/headless/HeadlessPlatform.h"
#include "framework/qt/QtPlatform.h"
#include "tests/ui/KeyByKey.h"

#include <gtest/gtest.h>

namespace {

TEST(InputLineDifferential, QtAndHeadlessAgreeKeyByKey) {
    HeadlessPlatform headless("/opt/zeitel/bin/zeitel");
    QtPlatform qt;
    qt.SetModulePath("/opt/zeitel/bin/zeitel");
    qt.SetScripted(true);
    ExpectSameKeyByKey(headless, "headless", qt, "qt", 40);
}

} // namespace
