// The window table of the headless suite (every case in Japanese and the
// cases with texts in English too), played on the native Win32
// dialog through its DialogDriver and the real message loop.
#include "framework/backend/Platform.h"
#include "framework/win32/Win32Platform.h"
#include "tests/ui/WindowCase.h"

#include <gtest/gtest.h>

namespace {

class Win32WindowTable : public ::testing::TestWithParam<WindowCaseRun> {
protected:
    void SetUp() override {
        m_platform.SetModulePath("C:\\Zeitel\\zeitel.exe");
        m_platform.SetScripted(true);
        SetPlatform(&m_platform);
    }
    void TearDown() override { SetPlatform(nullptr); }

    Win32Platform m_platform;
};

TEST_P(Win32WindowTable, Plays) {
    RunWindowCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Win32, Win32WindowTable, ::testing::ValuesIn(WindowCaseRuns()),
                         [](const ::testing::TestParamInfo<WindowCaseRun>& param) {
                             return WindowCaseName(param.param, param.index);
                         });

} // namespace
