// zeitel: the calculator on the desktop, with Qt 6 Widgets.
#include "framework/Platform.h"
#include "framework/qt/QtIcons.h"
#include "framework/qt/QtPlatform.h"
#include "resources/ResourceIds.h"
#include "ui/CZeitelApp.h"

#include <QApplication>

#include <cstdio>

namespace {

// The one application object; it owns the engine from before the first
// window to the end of the program.
CZeitelApp theApp;

bool HasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char** argv) {
    if (!HasDisplay()) {
        std::fputs("zeitel: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are "
                   "unset); zeitel-calc runs the calculator in a terminal.\n",
                   stderr);
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setWindowIcon(QtIcons::Icon(IDR_MAINFRAME));
    QGuiApplication::setDesktopFileName(QStringLiteral("zeitel"));
    QtPlatform platform;
    SetPlatform(&platform);
    const int code = theApp.Run();
    SetPlatform(nullptr);
    return code;
}
