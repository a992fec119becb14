// The browser runner's own program: GoogleTest in a page, linked with
// ASYNCIFY, waiting on promises the way a page program's modal loops do
// (one wait for the next DOM event) and coming back with its stack intact.
// The disabled tests fail on purpose; harness/browser_runner.test.mjs runs
// them to see the runner report a failure, a console warning and an abort.
#include <emscripten.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

extern "C" int zeitel_probe_sleep(int milliseconds); // browser-probe-library.js

namespace {

// A promise that a DOM event resolves, awaited where the program stands.
EM_ASYNC_JS(int, WaitForDomEvent, (int value), {
    return await new Promise(function(resolve) {
        window.addEventListener("zeitel-probe", function(event) { resolve(event.detail); },
                                {once : true});
        setTimeout(
            function() {
                window.dispatchEvent(new CustomEvent("zeitel-probe", {detail : value * 2}));
            },
            0);
    });
});

} // namespace

TEST(BrowserRunner, RunsInAPage) {
    EXPECT_EQ(1, EM_ASM_INT({ return typeof window == "object" && !!document.body; }));
}

TEST(BrowserRunner, AwaitsDomEventsThroughAsyncify) {
    const std::string kept = "kept across every wait";
    int sum = 0;
    for (int i = 1; i <= 50; ++i) {
        sum += WaitForDomEvent(i);
    }
    EXPECT_EQ(sum, 50 * 51);
    EXPECT_EQ(kept, "kept across every wait");
}

// A library function that sleeps through Asyncify.handleSleep, which works
// only when the link names it in ASYNCIFY_IMPORTS.
TEST(BrowserRunner, SleepsThroughAnAsyncifyImport) {
    EXPECT_EQ(zeitel_probe_sleep(5), 5);
}

TEST(BrowserRunner, DISABLED_FailsOnPurpose) {
    FAIL() << "a failure the runner must report";
}

TEST(BrowserRunner, DISABLED_WarnsOnPurpose) {
    EM_ASM({ console.warn("a warning the runner must report"); });
}

TEST(BrowserRunner, DISABLED_AbortsOnPurpose) {
    std::abort();
}
