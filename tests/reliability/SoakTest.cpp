// A long run of random keys through the headless window, checked after every
// key by WindowProbe, with the memory in use measured between sessions.
#include "framework/shared/MemoryClipboard.h"
#include "fuzz/WindowProbe.h"
#include "tests/reliability/LiveHeap.h"
#include "tests/reliability/StepStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#ifndef ZEITEL_SOAK_KEYS
#define ZEITEL_SOAK_KEYS 1000000
#endif

namespace {

constexpr long kKeys = ZEITEL_SOAK_KEYS;
// A session is one window; the headless platform keeps a record of every
// message box and help call, so sessions end now and then to measure the
// window's own memory with that record gone.
constexpr long kSessionKeys = 50000;
// What may differ between two sessions' starts: allocator rounding and the
// steps of a held key or clipboard text.
constexpr std::size_t kSlack = 16 * 1024;

TEST(Soak, RandomKeysKeepTheWindowSoundAndMemoryFlat) {
    StepStream stream(20261224);
    long played = 0;
    long sessions = 0;
    long boxes = 0;
    std::size_t baseline = 0;
    std::size_t highest = 0;
    while (played < kKeys) {
        stream.Drop();
        MemoryClipboard::SetText("");
        // The clipboard keeps the room of the longest text it ever held.
        const std::size_t inUse = LiveHeapBytes() - HeapRoom(MemoryClipboard::Text());
        if (sessions == 1)
            baseline = inUse;
        if (sessions >= 1)
            highest = std::max(highest, inUse);
        WindowProbe probe;
        ++sessions;
        for (long i = 0; i < kSessionKeys && played < kKeys && !probe.Ended(); ++i, ++played) {
            const ScriptStep& step = stream.Next();
            const std::string fault = probe.Play(step);
            ASSERT_EQ(fault, "") << "key " << played << " (" << step.written << ")";
        }
        boxes += static_cast<long>(probe.MessageBoxes());
    }
    std::printf("soak: %ld keys in %ld windows, %ld message boxes; %zu bytes in use before the "
                "second window, at most %zu before any later one\n",
                played, sessions, boxes, baseline, highest);
    // Flat: what the windows leave behind does not grow with the keys.
    if (sessions > 2) {
        EXPECT_LE(highest, baseline + kSlack);
    }
}

} // namespace
