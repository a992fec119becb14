// Prints a few conversions of the time core: what `make run` shows on a
// machine where the desktop program is not built.
#include "core/CTimeValue.h"

#include <cstdio>

int main() {
    const char* texts[] = {"90", "1:30", "1.5::", "1:2:3:4.5", "1999:1:22:0:0:0"};
    for (const char* text : texts) {
        CTimeValue v;
        v.Parse(text);
        std::printf("%-18s = %s s  ->  %s (d:h:m:s)  ->  %s (abs)\n", text,
                    v.Format(TV_SEC).c_str(), v.Format(TV_DAY | TV_HOUR | TV_MIN | TV_SEC).c_str(),
                    v.Format(TV_ABS).c_str());
    }
    return 0;
}
