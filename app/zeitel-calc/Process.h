#pragma once

// The process zeitel-calc runs in, as the rest of the program needs it on
// every platform: the arguments in UTF-8, the program's own path, the
// language the desktop speaks (the locale variables on POSIX systems, the
// user's UI language on Windows), and
// standard streams that carry exactly the bytes written and read, so that
// pipes and files see the same text everywhere. On Windows a console shows
// every character of the UTF-8 output and reads UTF-8 input, and gets its
// code page back when the program ends.
//
// One object, made first thing in main() and kept until main() returns.
// ProcessPosix.cpp and ProcessWin32.cpp each implement it for their platform.

#include "resources/Language.h"

#include <string>
#include <vector>

class Process {
public:
    Process(int argc, char** argv);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // The arguments as main() would have had them, in UTF-8; the pointers
    // stay valid as long as this object.
    int ArgumentCount() const { return static_cast<int>(m_arguments.size()); }
    char** Arguments() { return m_pointers.data(); }
    const std::string& ProgramPath() const { return m_programPath; }
    Language DesktopLanguage() const;

private:
    std::vector<std::string> m_arguments;
    std::vector<char*> m_pointers;
    std::string m_programPath;

    void PointAtArguments() {
        m_pointers.clear();
        for (std::string& argument : m_arguments)
            m_pointers.push_back(argument.data());
        m_pointers.push_back(nullptr);
    }
};
