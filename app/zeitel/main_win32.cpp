// zeitel: the calculator on Windows, on the native Win32 backend.
#include "framework/backend/Platform.h"
#include "framework/win32/Win32Platform.h"
#include "resources/LanguageChoice.h"
#include "ui/CZeitelApp.h"

namespace {

// The one application object; it owns the engine from before the first
// window to the end of the program.
CZeitelApp theApp;

} // namespace

int main() {
    SetProgramLanguage(LanguageFromLangId(Win32Platform::UserUiLanguage()));
    Win32Platform platform;
    SetPlatform(&platform);
    const int code = theApp.Run();
    SetPlatform(nullptr);
    return code;
}
