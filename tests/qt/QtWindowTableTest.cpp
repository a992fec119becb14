// The window table of the headless suite, played on real widgets.
#include "framework/backend/Platform.h"
#include "framework/qt/QtPlatform.h"
#include "tests/ui/WindowCase.h"

#include <gtest/gtest.h>

namespace {

class QtWindowTable : public ::testing::TestWithParam<WindowCaseRun> {
protected:
    void SetUp() override {
        m_platform.SetModulePath("/opt/zeitel/bin/zeitel");
        m_platform.SetScripted(true);
        SetPlatform(&m_platform);
    }
    void TearDown() override { SetPlatform(nullptr); }

    QtPlatform m_platform;
};

TEST_P(QtWindowTable, Plays) {
    RunWindowCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Qt, QtWindowTable, ::testing::ValuesIn(WindowCaseRuns()),
                         [](const ::testing::TestParamInfo<WindowCaseRun>& param) {
                             return WindowCaseName(param.param, param.index);
                         });

} // namespace
