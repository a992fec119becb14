// working_set: the working set of another Windows program under the same
// wineserver, as Windows reports it (GetProcessMemoryInfo), for the start-up
// benchmark under Wine. It stays up for the whole benchmark, so that the
// prefix's own services keep running between the rounds as they do in a
// desktop session, rather than starting again with every program measured.
//
//   working_set.exe      then one image name a line on standard input
//
// Answers every line with one line of key=value pairs (KiB):
//   ws_kib=N peak_ws_kib=N
// or error=WHY when no single process of that name runs. Ends at the end of
// its input.
#include <windows.h>

#include <psapi.h>
#include <tlhelp32.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

namespace {

// The id of the one running process with this image name; 0 when there is
// none, and -1 when there are several, which would make the figure a guess.
long long ProcessByName(const std::wstring& name) {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        return 0;
    }
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    long long found = 0;
    for (BOOL more = Process32FirstW(snapshot, &entry); more;
         more = Process32NextW(snapshot, &entry)) {
        if (_wcsicmp(entry.szExeFile, name.c_str()) == 0) {
            found = found == 0 ? static_cast<long long>(entry.th32ProcessID) : -1;
        }
    }
    CloseHandle(snapshot);
    return found;
}

unsigned long long Kib(SIZE_T bytes) {
    return static_cast<unsigned long long>(bytes) / 1024;
}

void Answer(const std::wstring& name) {
    const long long id = ProcessByName(name);
    if (id <= 0) {
        std::printf("error=%s\n", id == 0 ? "not-running" : "several-running");
        return;
    }
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_VM_READ, FALSE,
                                       static_cast<DWORD>(id));
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    const bool read = process && GetProcessMemoryInfo(process, &counters, sizeof counters);
    const DWORD error = read ? 0 : GetLastError();
    if (process) {
        CloseHandle(process);
    }
    if (!read) {
        std::printf("error=unreadable-%lu\n", error);
        return;
    }
    std::printf("ws_kib=%llu peak_ws_kib=%llu\n", Kib(counters.WorkingSetSize),
                Kib(counters.PeakWorkingSetSize));
}

std::wstring Widen(const char* text) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    std::wstring wide(length > 0 ? static_cast<size_t>(length) : 1, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), length);
    wide.resize(std::wcslen(wide.c_str()));
    return wide;
}

} // namespace

int main() {
    char line[MAX_PATH];
    while (std::fgets(line, sizeof line, stdin)) {
        line[std::strcspn(line, "\r\n")] = '\0';
        if (line[0] != '\0') {
            Answer(Widen(line));
        }
        std::fflush(stdout);
    }
    return 0;
}
