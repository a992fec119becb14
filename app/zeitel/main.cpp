// zeitel: the calculator on the desktop, with Qt 6 Widgets.
#include "app/zeitel/CommandLine.h"
#include "framework/backend/Platform.h"
#include "framework/qt/QtIcons.h"
#include "framework/qt/QtPlatform.h"
#include "resources/LanguageChoice.h"
#include "resources/ResourceIds.h"
#include "resources/Version.h"
#include "ui/CZeitelApp.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// The one application object; it owns the engine from before the first
// window to the end of the program.
CZeitelApp theApp;

constexpr const char* kUsage =
    "Usage: zeitel [--help] [--version] [Qt options]\n"
    "Opens the Zeitel calculator for time quantities in a window on the desktop.\n"
    "zeitel-calc runs the same calculator in a terminal.\n"
    "\n"
    "  --help, -h     this text\n"
    "  --version, -v  the version\n"
    "\n"
    "Qt's own options are passed on to Qt: -platform NAME, -display DISPLAY,\n"
    "-style STYLE, -stylesheet FILE, -geometry WxH+X+Y, -reverse, and the rest\n"
    "that every Qt program takes.\n"
    "\n"
    "The window speaks English where LANGUAGE, LC_ALL, LC_MESSAGES or LANG say\n"
    "English, and Japanese otherwise.\n"
    "\n"
    "Exit status: 0; 1 without a display to open the window on; 2 for a bad option.\n";

bool HasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char** argv) {
    const CommandLine line = ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.action) {
    case CommandLine::Action::Help:
        std::fputs(kUsage, stdout);
        return 0;
    case CommandLine::Action::Version:
        std::puts("zeitel " ZEITEL_VERSION_TEXT);
        return 0;
    case CommandLine::Action::Fault:
        std::fprintf(stderr, "zeitel: %s\n%s", line.fault.c_str(), kUsage);
        return 2;
    case CommandLine::Action::Run:
        break;
    }
    if (!line.namesDisplay && !HasDisplay()) {
        std::fputs("zeitel: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are "
                   "unset); zeitel-calc runs the calculator in a terminal.\n",
                   stderr);
        return 1;
    }
    SetProgramLanguage(LanguageFromEnvironment([](const char* name) { return std::getenv(name); }));
    QApplication application(argc, argv);
    QApplication::setWindowIcon(QtIcons::Icon(IDR_MAINFRAME));
    QGuiApplication::setDesktopFileName(QStringLiteral("zeitel"));
    QtPlatform platform;
    platform.SetHelpFolders({ZEITEL_HELP_FROM_PROGRAM});
    SetPlatform(&platform);
    const int code = theApp.Run();
    SetPlatform(nullptr);
    return code;
}
