#include "framework/win32/native/NativeHelp.h"

#include "framework/shared/Utf16.h"
#include "framework/win32/HelpUrl.h"
#include "framework/win32/native/NativeLibrary.h"

#include <windows.h>

#include <shellapi.h>
#include <shlwapi.h>

#include <vector>

namespace {

// Wine's own entry points, looked up so that the program runs on Windows.
using UnixFileNameFn = char*(CDECL*)(const wchar_t*);
using UnixSpawnFn = LONG(CDECL*)(char* const* argv, int wait);

FARPROC WineEntry(const wchar_t* module, const char* name) {
    HMODULE handle = GetModuleHandleW(module);
    return handle ? GetProcAddress(handle, name) : nullptr;
}

template <typename Fn>
Fn WineFunction(const wchar_t* module, const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(WineEntry(module, name)));
}

// The shell's DLLs are loaded the first time help is asked for, not with the
// program: loading them at start costs every start some milliseconds and
// about a megabyte of working set, for a key that most runs never press.
template <typename Fn>
Fn ShellFunction(const wchar_t* module, const char* name) {
    return NativeLibrary::Function<Fn>(module, name);
}

// winebrowser's own list of openers (HKCU\Software\Wine\WineBrowser).
std::vector<std::string> UnixOpeners() {
    wchar_t value[256] = {};
    DWORD bytes = sizeof(value) - sizeof(wchar_t);
    std::string list = "xdg-open,firefox,konqueror,mozilla,opera,dillo";
    if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\Wine\\WineBrowser", L"Browsers", RRF_RT_REG_SZ,
                     nullptr, value, &bytes) == ERROR_SUCCESS &&
        value[0] != L'\0')
        list = FromUtf16(value);
    std::vector<std::string> openers;
    std::size_t start = 0;
    while (start <= list.size()) {
        const auto comma = list.find(',', start);
        const std::string name =
            list.substr(start, comma == std::string::npos ? comma : comma - start);
        if (!name.empty())
            openers.push_back(name);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return openers;
}

bool OpenUnderWine(const std::wstring& page, const std::string& anchor) {
    const auto unixName = WineFunction<UnixFileNameFn>(L"kernel32.dll", "wine_get_unix_file_name");
    const auto spawn = WineFunction<UnixSpawnFn>(L"ntdll.dll", "__wine_unix_spawnvp");
    if (!unixName || !spawn)
        return false;
    char* path = unixName(page.c_str());
    if (!path)
        return false;
    std::string url = HelpUrl::ForUnixPath(path, anchor);
    HeapFree(GetProcessHeap(), 0, path);
    for (std::string opener : UnixOpeners()) {
        char* argv[] = {opener.data(), url.data(), nullptr};
        if (spawn(argv, 0) == 0)
            return true;
    }
    return false;
}

std::wstring ExpandedCommand(const std::wstring& command) {
    const DWORD size = ExpandEnvironmentStringsW(command.c_str(), nullptr, 0);
    if (size == 0)
        return command;
    std::wstring expanded(size, L'\0');
    ExpandEnvironmentStringsW(command.c_str(), expanded.data(), size);
    expanded.resize(size - 1);
    return expanded;
}

// The association's command with the URL for its %1 (or %L); a command
// without either gets it at the end.
std::wstring CommandLine(const std::wstring& command, const std::wstring& url) {
    std::wstring line;
    bool placed = false;
    for (std::size_t i = 0; i < command.size(); ++i) {
        const bool placeholder = command[i] == L'%' && i + 1 < command.size() &&
                                 (command[i + 1] == L'1' || command[i + 1] == L'L');
        if (placeholder) {
            line += url;
            placed = true;
            ++i;
        } else {
            line += command[i];
        }
    }
    if (!placed)
        line += L" \"" + url + L"\"";
    return line;
}

std::wstring AssociatedCommand(const wchar_t* kind) {
    using AssocQueryStringFn = decltype(&AssocQueryStringW);
    const auto assocQueryString =
        ShellFunction<AssocQueryStringFn>(L"shlwapi.dll", "AssocQueryStringW");
    if (!assocQueryString)
        return {};
    DWORD length = 0;
    if (assocQueryString(ASSOCF_NOTRUNCATE, ASSOCSTR_COMMAND, kind, L"open", nullptr, &length) !=
            S_FALSE ||
        length == 0)
        return {};
    std::wstring command(length, L'\0');
    if (FAILED(assocQueryString(ASSOCF_NOTRUNCATE, ASSOCSTR_COMMAND, kind, L"open", command.data(),
                                &length)))
        return {};
    command.resize(length > 0 ? length - 1 : 0);
    return command;
}

bool Start(std::wstring commandLine) {
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE,
                        CREATE_DEFAULT_ERROR_MODE, nullptr, nullptr, &startup, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

bool OpenOnWindows(const std::wstring& page, const std::string& anchor) {
    const std::wstring url = ToUtf16(HelpUrl::ForWindowsPath(FromUtf16(page), anchor));
    for (const wchar_t* kind : {L".html", L"http"}) {
        const std::wstring command = AssociatedCommand(kind);
        if (!command.empty() && Start(CommandLine(ExpandedCommand(command), url)))
            return true;
    }
    return false;
}

bool OpenAtTop(const std::wstring& page) {
    using ShellExecuteFn = decltype(&ShellExecuteW);
    const auto shellExecute = ShellFunction<ShellExecuteFn>(L"shell32.dll", "ShellExecuteW");
    if (!shellExecute)
        return false;
    const auto result = reinterpret_cast<INT_PTR>(
        shellExecute(nullptr, L"open", page.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    return result > 32;
}

} // namespace

bool NativeHelp::UnderWine() {
    return WineEntry(L"ntdll.dll", "wine_get_version") != nullptr;
}

bool NativeHelp::Open(const std::wstring& page, const std::string& anchor) {
    const DWORD attributes = GetFileAttributesW(page.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return false;
    if (UnderWine())
        return OpenUnderWine(page, anchor) || OpenAtTop(page);
    return OpenOnWindows(page, anchor) || OpenAtTop(page);
}
