// The Windows resources of the programs and the backend's pure pieces: the
// version block that zeitel.exe and zeitel-calc.exe carry (read back with
// GetFileVersionInfoW, equal to ProgramVersion(), the About box's source),
// the dialog template as the dialog manager reads it from memory, UTF-16 at
// the API's edge, and the help page's address.
#include "framework/shared/Utf16.h"
#include "framework/win32/DialogTemplateBlob.h"
#include "framework/win32/HelpUrl.h"
#include "resources/Resources.h"
#include "resources/Version.h"
#include "tests/win32/NativeProbe.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(Win32Resources, EveryProgramCarriesTheVersionBlock) {
    const VersionInfo& version = ProgramVersion();
    const std::pair<const wchar_t*, std::string_view> fields[] = {
        {L"FileVersion", version.fileVersion},
        {L"ProductVersion", version.productVersion},
        {L"ProductName", version.productName},
        {L"FileDescription", version.fileDescription},
        {L"InternalName", version.internalName},
        {L"Comments", version.comments},
        {L"CompanyName", version.companyName},
        {L"LegalCopyright", version.legalCopyright},
        {L"LegalTrademarks", version.legalTrademarks},
    };
    for (const wchar_t* program : {L"zeitel.exe", L"zeitel-calc.exe"}) {
        SCOPED_TRACE(FromUtf16(program));
        const probe::VersionBlock block = probe::ReadVersion(probe::ProgramFolder() + program);
        ASSERT_TRUE(block.found);
        const std::uint16_t numbers[4] = {ZEITEL_VERSION_MAJOR, ZEITEL_VERSION_MINOR,
                                          ZEITEL_VERSION_PATCH, ZEITEL_VERSION_TWEAK};
        EXPECT_EQ(std::memcmp(block.fileVersion, numbers, sizeof numbers), 0);
        EXPECT_EQ(std::memcmp(block.productVersion, numbers, sizeof numbers), 0);
        // Japanese, Unicode strings.
        ASSERT_EQ(block.translations,
                  (std::vector<std::pair<std::uint16_t, std::uint16_t>>{{version.language, 1200}}));
        for (const auto& [name, value] : fields)
            EXPECT_EQ(FromUtf16(block.String(version.language, 1200, name)), value)
                << FromUtf16(name);
    }
}

TEST(Win32Resources, TemplateBlobIsAnExtendedTemplateInTheChosenFace) {
    const DialogTemplate& tmpl = *FindDialogTemplate(IDD_ABOUTBOX);
    const DialogTemplateBlob blob(tmpl, L"Noto Sans CJK JP");
    ASSERT_EQ(blob.Size() % 4, 0u);
    const auto* words = static_cast<const std::uint16_t*>(blob.Data());
    EXPECT_EQ(words[0], 1);      // dlgVer
    EXPECT_EQ(words[1], 0xFFFF); // the extended template
    std::uint32_t style = 0;
    std::memcpy(&style, words + 6, sizeof style);
    EXPECT_EQ(style, tmpl.style);
    EXPECT_EQ(words[8], tmpl.controls.size());
    EXPECT_EQ(words[11], tmpl.cx);
    EXPECT_EQ(words[12], tmpl.cy);
    // No menu, the standard class, then the caption and the font.
    EXPECT_EQ(words[13], 0);
    EXPECT_EQ(words[14], 0);
    const std::wstring caption = ToUtf16(std::string(tmpl.caption));
    std::size_t at = 15;
    EXPECT_EQ(std::wstring(words + at, words + at + caption.size()),
              std::wstring(caption.begin(), caption.end()));
    at += caption.size() + 1;
    EXPECT_EQ(words[at], tmpl.fontPoints);
    const std::wstring face(reinterpret_cast<const wchar_t*>(words + at + 3));
    EXPECT_EQ(face, L"Noto Sans CJK JP");
}

TEST(Win32Text, HelpPageAddressKeepsTheAnchor) {
    EXPECT_EQ(HelpUrl::ForWindowsPath("C:\\Program Files\\時間\\zeitel.html", "topic-0x20064"),
              "file:///C:/Program%20Files/%E6%99%82%E9%96%93/zeitel.html#topic-0x20064");
    EXPECT_EQ(HelpUrl::ForUnixPath("/opt/z #1/zeitel.html", "topic-0x20066"),
              "file:///opt/z%20%231/zeitel.html#topic-0x20066");
}

} // namespace
