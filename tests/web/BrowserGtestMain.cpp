// main() of every GoogleTest program that runs in a page
// (zeitel_browser_gtest, tests/web/Browser.cmake). It hands the page the
// exit status itself: a program linked with ASYNCIFY that has waited on a
// promise returns from main() on a stack resumed from JavaScript, and the
// Emscripten in use (3.1.6) then drops main()'s value and never calls
// Module.onExit. The streams are flushed first, so the status comes last.
#include <emscripten.h>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Once only: when main() does return synchronously, Emscripten's own exit
// would report again.
EM_JS(void, ReportExitStatus, (int status), {
    var onExit = Module["onExit"];
    Module["onExit"] = undefined;
    if (onExit) {
        onExit(status);
    }
});

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    std::fflush(nullptr);
    ReportExitStatus(status);
    return status;
}
