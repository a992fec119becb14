// The soak test's random keys on the desktop backend: real Qt widgets on the
// offscreen platform, checked after every key by WindowProbe as on the
// headless one.
#include "framework/qt/QtPlatform.h"
#include "fuzz/WindowProbe.h"
#include "tests/reliability/StepStream.h"

#include <QUrl>
#include <gtest/gtest.h>

#ifndef ZEITEL_QT_SOAK_KEYS
#define ZEITEL_QT_SOAK_KEYS 100000
#endif

namespace {

constexpr long kKeys = ZEITEL_QT_SOAK_KEYS;

TEST(QtSoak, RandomKeysKeepTheDesktopWindowSound) {
    QtPlatform platform;
    platform.SetModulePath("/opt/zeitel/bin/zeitel");
    platform.SetScripted(true);
    // F1 among the keys must not start a browser.
    platform.SetHelpLauncher(
        [](const QUrl&, const HelpOpener::Verdict& verdict) { verdict(true); });
    StepStream stream(20261225);
    long played = 0;
    long windows = 0;
    while (played < kKeys) {
        WindowProbe probe(&platform);
        ++windows;
        for (; played < kKeys && !probe.Ended(); ++played) {
            const ScriptStep& step = stream.Next();
            const std::string fault = probe.Play(step);
            ASSERT_EQ(fault, "") << "key " << played << " (" << step.written << ")";
        }
    }
    std::printf("Qt soak: %ld keys in %ld windows\n", played, windows);
}

} // namespace
