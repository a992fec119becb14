#pragma once

// What the desktop program's arguments ask for. Read before Qt starts, so
// that --help and --version work, and a mistyped option is named, without
// a display to open a window on.

#include <string>
#include <vector>

struct CommandLine {
    enum class Action { Run, Help, Version, Fault };

    Action action = Action::Run;
    // For Fault: what is wrong, for the user.
    std::string fault;
    // A Qt option chooses the platform or the display (-platform,
    // -display), so the environment need not name one.
    bool namesDisplay = false;
};

// The arguments after the program name. Qt's own options are accepted as
// they are and left for Qt; anything else that is not ours is a fault.
CommandLine ReadCommandLine(const std::vector<std::string>& args);
