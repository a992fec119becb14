// A dialog's markup for a page that holds its window from the start: texts
// escaped wherever they land, mnemonics read as the dialog manager reads
// them, and the About box (a template with an icon, a frame and labels
// without ids) with each control where the page's start script finds it.
#include "framework/web/WebMarkup.h"
#include "framework/shared/DialogManager.h"
#include "framework/types/DialogTemplate.h"
#include "resources/ProgramResources.h"
#include "resources/Resources.h"

#include <gtest/gtest.h>

#include <cctype>

namespace {

TEST(WebMarkup, MnemonicsAsTheDialogManagerReadsThem) {
    const struct {
        const char* text;
        bool prefix;
        const char* markup;
    } cases[] = {
        {"&Input：", true, "<u>I</u>nput："},
        {"a&&b", true, "a&amp;b"},
        {"&&&x", true, "&amp;<u>x</u>"},
        // Only the first marks, and only a letter or digit is one.
        {"&-x&y", true, "-xy"},
        {"&ab&c", true, "<u>a</u>bc"},
        {"end&", true, "end&amp;"},
        {"<b>&A", true, "&lt;b&gt;<u>A</u>"},
        {"&A", false, "&amp;A"},
        {"\"q\"", false, "&quot;q&quot;"},
    };
    for (const auto& c : cases) {
        const std::string markup = WebMarkup::WithMnemonic(c.text, c.prefix);
        EXPECT_EQ(markup, c.markup) << c.text;
        // The letter underlined is the key the dialog manager answers to.
        const std::size_t u = markup.find("<u>");
        const unsigned shown =
            u == std::string::npos ? 0 : std::toupper(static_cast<unsigned char>(markup[u + 3]));
        EXPECT_EQ(shown, c.prefix ? DialogManager::MnemonicKey(c.text) : 0U) << c.text;
    }
}

TEST(WebMarkup, TextsAreEscapedWhereverTheyLand) {
    ControlTemplate edit{};
    edit.controlClass = ControlClass::Edit;
    edit.id = 1000;
    edit.style = WS_TABSTOP;
    edit.x = 1;
    edit.y = 2;
    edit.cx = 30;
    edit.cy = 12;
    DialogTemplate tmpl{};
    tmpl.id = 7;
    tmpl.caption = "<a & \"b\">";
    tmpl.cx = 40;
    tmpl.cy = 20;
    tmpl.controls = {edit};
    WebMarkupPage page;
    page.prefix = "p";
    page.language = "en";
    page.closeText = "&Close";
    const std::string markup =
        WebMarkup::Dialog(tmpl, ProgramResources(), {{"1<2 & \"3\"", false}}, 0, page);
    EXPECT_NE(markup.find(">&lt;a &amp; &quot;b&quot;&gt;</span>"), std::string::npos) << markup;
    EXPECT_NE(markup.find("aria-label=\"&lt;a &amp; &quot;b&quot;&gt;\""), std::string::npos);
    EXPECT_NE(markup.find("value=\"1&lt;2 &amp; &quot;3&quot;\""), std::string::npos);
    EXPECT_NE(markup.find("aria-label=\"Close\""), std::string::npos);
    EXPECT_NE(markup.find("data-p-place=\"1 2 30 12\""), std::string::npos);
    EXPECT_NE(markup.find("data-p-place=\"40 20\" data-p-focus=\"0\""), std::string::npos);
    EXPECT_EQ(markup.find("<a"), std::string::npos);
}

TEST(WebMarkup, EveryControlOfTheAboutBoxWhereTheStartScriptFindsIt) {
    const DialogTemplate& t = *FindDialogTemplate(IDD_ABOUTBOX);
    WebMarkupPage page;
    page.prefix = "zeitel";
    page.language = "ja";
    const std::string markup = WebMarkup::Dialog(t, ProgramResources(), {}, -1, page);
    std::size_t at = 0;
    for (std::size_t i = 0; i < t.controls.size(); ++i) {
        const ControlTemplate& c = t.controls[i];
        const std::string wanted = "data-index=\"" + std::to_string(i) + "\" data-control-id=\"" +
                                   std::to_string(c.id) + "\" data-zeitel-place=\"" +
                                   std::to_string(c.x) + " " + std::to_string(c.y) + " " +
                                   std::to_string(c.cx) + " " + std::to_string(c.cy) + "\"";
        at = markup.find(wanted, at);
        ASSERT_NE(at, std::string::npos) << "control " << i << " in order";
    }
    EXPECT_NE(markup.find("class=\"zeitel-frame\" aria-hidden=\"true\""), std::string::npos);
    EXPECT_NE(markup.find("class=\"zeitel-icon\" role=\"img\""), std::string::npos);
}

} // namespace
