// Prints the window table's cases as JSON Lines, {"name":...,"script":...},
// so that a test outside this build can play the very same scripts: the
// Windows build compares zeitel-calc.exe with this build's zeitel-calc on
// them.
#include "core/JsonString.h"
#include "tests/ui/WindowCase.h"

#include <iostream>
#include <string>

int main() {
    for (const WindowCase& c : WindowCases())
        std::cout << "{\"name\":" << JsonString(c.name) << ",\"script\":" << JsonString(c.script)
                  << "}\n";
    return 0;
}
