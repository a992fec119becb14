#include "app/zeitel-calc/ConsoleBufferWin32.h"
#include "app/zeitel-calc/Process.h"
#include "framework/shared/Utf16.h"
#include "resources/LanguageChoice.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <iostream>
#include <memory>

// The C runtime would hand main() the arguments in the ANSI code page, which
// cannot hold every character a user types; the wide command line can. Its
// text mode would turn every "\n" written into "\r\n" and stop reading at a
// Ctrl+Z; pipes and files get the bytes as on any other platform instead. A
// console gets the text as UTF-16, and keeps its text-mode input (its line
// editing, and Ctrl+Z for the end) in UTF-8 while the program runs.

namespace {

struct ConsoleState {
    std::unique_ptr<ConsoleBuffer> out;
    std::unique_ptr<ConsoleBuffer> err;
    std::streambuf* savedOut = nullptr;
    std::streambuf* savedErr = nullptr;
};
ConsoleState g_console;

// The console's input code page from before this process set UTF-8; 0 when
// it changed nothing. A Ctrl+C ends the process without destructors, so the
// handler restores it from here.
UINT g_savedInputCodePage = 0;

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return handle && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

BOOL WINAPI OnConsoleBreak(DWORD) {
    if (g_savedInputCodePage)
        SetConsoleCP(g_savedInputCodePage);
    return FALSE; // and the default handling ends the process
}

std::vector<std::string> WideArguments() {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    if (!wide)
        return arguments;
    for (int i = 0; i < count; ++i)
        arguments.push_back(FromUtf16(wide[i]));
    LocalFree(wide);
    return arguments;
}

std::string ModulePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD size = static_cast<DWORD>(path.size());
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), size);
        if (length == 0)
            return {};
        if (length < size) {
            path.resize(length);
            return FromUtf16(path);
        }
        path.resize(path.size() * 2);
    }
}

void PrepareOutput(DWORD stream, std::ostream& cxxStream, std::unique_ptr<ConsoleBuffer>& buffer,
                   std::streambuf*& saved) {
    const HANDLE handle = GetStdHandle(stream);
    if (!IsConsole(handle)) {
        _setmode(_fileno(stream == STD_OUTPUT_HANDLE ? stdout : stderr), _O_BINARY);
        return;
    }
    buffer = std::make_unique<ConsoleBuffer>(handle);
    saved = cxxStream.rdbuf(buffer.get());
}

void PrepareInput() {
    if (!IsConsole(GetStdHandle(STD_INPUT_HANDLE))) {
        _setmode(_fileno(stdin), _O_BINARY);
        return;
    }
    if (GetConsoleCP() == CP_UTF8)
        return;
    g_savedInputCodePage = GetConsoleCP();
    SetConsoleCP(CP_UTF8);
    SetConsoleCtrlHandler(OnConsoleBreak, TRUE);
}

} // namespace

Process::Process(int argc, char** argv) : m_arguments(WideArguments()) {
    if (m_arguments.empty())
        m_arguments.assign(argv, argv + argc);
    PointAtArguments();
    m_programPath = ModulePath();
    if (m_programPath.empty())
        m_programPath = argc > 0 ? argv[0] : "zeitel-calc.exe";
    PrepareOutput(STD_OUTPUT_HANDLE, std::cout, g_console.out, g_console.savedOut);
    PrepareOutput(STD_ERROR_HANDLE, std::cerr, g_console.err, g_console.savedErr);
    PrepareInput();
}

Process::~Process() {
    std::cout.flush();
    std::cerr.flush();
    if (g_console.out)
        std::cout.rdbuf(g_console.savedOut);
    if (g_console.err)
        std::cerr.rdbuf(g_console.savedErr);
    g_console = {};
    std::fflush(stdout);
    std::fflush(stderr);
    if (g_savedInputCodePage) {
        SetConsoleCP(g_savedInputCodePage);
        SetConsoleCtrlHandler(OnConsoleBreak, FALSE);
        g_savedInputCodePage = 0;
    }
}

// A Windows program speaks the user's UI language, not the locale variables.
Language Process::DesktopLanguage() const {
    return LanguageFromLangId(GetUserDefaultUILanguage());
}
