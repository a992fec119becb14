// Where help for a topic is, worked out once for every backend: the page
// that stands for the program's help file, beside the program or where an
// installed program keeps it, and the topic's anchor.
#include "framework/backend/HelpAddress.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string Utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

class HelpPage : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        m_root = std::filesystem::temp_directory_path() / ("zeitel-help-" + name);
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root / "bin");
        std::filesystem::create_directories(m_root / "share" / "zeitel");
    }
    void TearDown() override { std::filesystem::remove_all(m_root); }

    void Make(const std::filesystem::path& file) { std::ofstream(m_root / file) << "<html>"; }
    std::string At(std::filesystem::path file) const {
        return Utf8((m_root / file).make_preferred());
    }

    std::filesystem::path m_root;
};

TEST(HelpTopic, AnchorIsTheTopicInHex) {
    EXPECT_EQ(HelpTopicAnchor(0x20066), "topic-0x20066");
    EXPECT_EQ(HelpTopicAnchor(0x20000 + 100), "topic-0x20064");
    EXPECT_EQ(HelpTopicAnchor(0xFFFFFFFFu), "topic-0xffffffff");
}

TEST_F(HelpPage, BesideTheProgramFirstThenWhereItIsInstalled) {
    const std::vector<std::string> installed{"../share/zeitel"};
    const std::string helpFile = At("bin/zeitel.HLP");
    // Neither there: the page beside the program, which is missing.
    EXPECT_EQ(HelpPageFor(helpFile, installed), At("bin/zeitel.html"));
    Make("share/zeitel/zeitel.html");
    EXPECT_EQ(HelpPageFor(helpFile, installed), At("share/zeitel/zeitel.html"));
    EXPECT_EQ(HelpPageFor(helpFile, {}), At("bin/zeitel.html"));
    Make("bin/zeitel.html");
    EXPECT_EQ(HelpPageFor(helpFile, installed), At("bin/zeitel.html"));
}

TEST(HelpPageName, IsTheHelpFileWithHtmlForItsExtension) {
    EXPECT_EQ(HelpPageFor("C:\\Program Files\\Zeitel\\zeitel.HLP", {}),
              "C:\\Program Files\\Zeitel\\zeitel.html");
    EXPECT_EQ(HelpPageFor("C:\\Zeitel.v1\\zeitel", {}), "C:\\Zeitel.v1\\zeitel.html");
    EXPECT_EQ(HelpPageFor("/opt/zeitel.d/bin/zeitel.HLP", {}), "/opt/zeitel.d/bin/zeitel.html");
}

} // namespace
