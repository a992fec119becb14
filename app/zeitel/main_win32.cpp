// zeitel: the calculator on Windows, on the native Win32 backend.
#include "framework/Platform.h"
#include "framework/win32/Win32Platform.h"
#include "ui/CZeitelApp.h"

namespace {

// The one application object; it owns the engine from before the first
// window to the end of the program.
CZeitelApp theApp;

} // namespace

int main() {
    Win32Platform platform;
    SetPlatform(&platform);
    const int code = theApp.Run();
    SetPlatform(nullptr);
    return code;
}
