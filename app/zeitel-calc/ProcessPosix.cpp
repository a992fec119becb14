#include "app/zeitel-calc/Process.h"

#include "resources/LanguageChoice.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>

// The arguments are bytes already and the streams carry them untranslated;
// only the program's path needs looking up.
Process::Process(int argc, char** argv) : m_arguments(argv, argv + argc) {
    PointAtArguments();
    std::error_code ec;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec)
        m_programPath = path.string();
    else
        m_programPath = argc > 0 ? m_arguments.front() : "zeitel-calc";
}

Process::~Process() {
    std::cout.flush();
    std::cerr.flush();
}

Language Process::DesktopLanguage() const {
    return LanguageFromEnvironment([](const char* name) { return std::getenv(name); });
}
