// The shared window table on the web backend, in a page of headless
// Chromium: every key and click a DOM event on the real elements, the state
// read back from what the page shows. Then the input line and the dialog
// keys held to the headless backend key by key.
#include "framework/backend/Platform.h"
#include "framework/headless/HeadlessPlatform.h"
#include "framework/web/WebPageDriver.h"
#include "framework/web/WebPlatform.h"
#include "tests/ui/DialogKeys.h"
#include "tests/ui/KeyByKey.h"
#include "tests/ui/WindowCase.h"

#include <gtest/gtest.h>

namespace {

class WebWindowTable : public ::testing::TestWithParam<WindowCaseRun> {
protected:
    void SetUp() override {
        m_platform.SetModulePath("/opt/zeitel/bin/zeitel");
        m_platform.SetScripted(true);
        m_platform.SetScriptedInput(&m_driver);
        m_platform.SetHelpOpener([](const std::string&) { return true; });
        SetPlatform(&m_platform);
    }
    void TearDown() override { SetPlatform(nullptr); }

    WebPageDriver m_driver;
    WebPlatform m_platform;
};

TEST_P(WebWindowTable, Plays) {
    RunWindowCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Web, WebWindowTable, ::testing::ValuesIn(WindowCaseRuns()),
                         [](const ::testing::TestParamInfo<WindowCaseRun>& param) {
                             return WindowCaseName(param.param, param.index);
                         });

// No help page there: F1 is the framework's failure message on both.
constexpr const char* kProgram = "/nowhere/bin/zeitel";

TEST(WebDifferential, InputLineAgreesWithHeadlessKeyByKey) {
    HeadlessPlatform headless(kProgram);
    WebPageDriver driver;
    WebPlatform web;
    web.SetModulePath(kProgram);
    web.SetScripted(true);
    web.SetScriptedInput(&driver);
    ExpectSameKeyByKey(headless, "headless", web, "web", 40);
}

TEST(WebDifferential, DialogKeysAgreeWithHeadless) {
    HeadlessPlatform headless(kProgram);
    headless.SetHelpResult(false);
    WebPageDriver driver;
    WebPlatform web;
    web.SetModulePath(kProgram);
    web.SetScripted(true);
    web.SetScriptedInput(&driver);
    web.SetHelpOpener([](const std::string&) { return false; });
    ExpectSameDialogKeys(headless, "headless", web, "web", 100, 30);
}

} // namespace
