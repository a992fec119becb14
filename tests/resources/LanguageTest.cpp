// The choice of language from what the desktop says, and the table of texts
// in each language.
#include "resources/LanguageChoice.h"
#include "resources/Texts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Environment = std::map<std::string, std::string>;

Language FromEnvironment(const Environment& env) {
    return LanguageFromEnvironment([&env](const char* name) -> const char* {
        const auto found = env.find(name);
        return found == env.end() ? nullptr : found->second.c_str();
    });
}

const char* Name(Language language) {
    return language == Language::English ? "English" : "Japanese";
}

TEST(LanguageChoice, FollowsTheDesktopsLocaleVariables) {
    const struct {
        Environment env;
        Language language;
    } cases[] = {
        {{}, Language::Japanese},
        {{{"LANG", "C"}}, Language::Japanese},
        {{{"LANG", "POSIX"}}, Language::Japanese},
        {{{"LANG", "C.UTF-8"}}, Language::Japanese},
        {{{"LANG", "ja_JP.UTF-8"}}, Language::Japanese},
        {{{"LANG", "en_GB.UTF-8"}}, Language::English},
        {{{"LANG", "en_US"}}, Language::English},
        {{{"LANG", "en"}}, Language::English},
        {{{"LANG", "en_IE.UTF-8@euro"}}, Language::English},
        // No German texts: any other language is the program's own.
        {{{"LANG", "de_DE.UTF-8"}}, Language::Japanese},
        // Not English, though it starts with the letters.
        {{{"LANG", "eng"}}, Language::Japanese},
        // The first of LC_ALL, LC_MESSAGES, LANG that is set and not empty.
        {{{"LC_ALL", "en_GB.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, Language::English},
        {{{"LC_ALL", "ja_JP.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}}, Language::Japanese},
        {{{"LC_MESSAGES", "en_GB.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, Language::English},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "en_GB.UTF-8"}}, Language::English},
        {{{"LC_ALL", "C"}, {"LANG", "en_GB.UTF-8"}}, Language::Japanese},
        {{{"LC_ALL", "de_DE.UTF-8"}, {"LANG", "en_GB.UTF-8"}}, Language::Japanese},
        // Only the message category counts.
        {{{"LC_CTYPE", "en_GB.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, Language::Japanese},
    };
    for (const auto& c : cases) {
        std::string trace;
        for (const auto& [name, value] : c.env)
            trace += name + "=" + value + " ";
        EXPECT_EQ(Name(FromEnvironment(c.env)), Name(c.language)) << trace;
    }
}

TEST(LanguageChoice, ReadsLanguageAsGettextDoes) {
    const struct {
        Environment env;
        Language language;
    } cases[] = {
        {{{"LANGUAGE", "en"}}, Language::English},
        {{{"LANGUAGE", "en_GB:en"}, {"LANG", "ja_JP.UTF-8"}}, Language::English},
        {{{"LANGUAGE", "ja"}, {"LANG", "en_GB.UTF-8"}}, Language::Japanese},
        // The first entry we have texts for decides.
        {{{"LANGUAGE", "de:fr:en"}, {"LANG", "ja_JP.UTF-8"}}, Language::English},
        {{{"LANGUAGE", "de:ja:en"}, {"LANG", "en_GB.UTF-8"}}, Language::Japanese},
        {{{"LANGUAGE", "::en_GB"}}, Language::English},
        // None we have: the program's own texts, not LANG's.
        {{{"LANGUAGE", "de:fr"}, {"LANG", "en_GB.UTF-8"}}, Language::Japanese},
        // An empty LANGUAGE is no choice.
        {{{"LANGUAGE", ""}, {"LANG", "en_GB.UTF-8"}}, Language::English},
        // C in the list asks for the program's own texts.
        {{{"LANGUAGE", "de:C:en"}, {"LANG", "en_GB.UTF-8"}}, Language::Japanese},
        // A C or POSIX message locale asks for them too, and LANGUAGE is
        // silent then; C.UTF-8 is a locale like any other for LANGUAGE.
        {{{"LANGUAGE", "en"}, {"LC_ALL", "C"}, {"LANG", "en_GB.UTF-8"}}, Language::Japanese},
        {{{"LANGUAGE", "en"}, {"LANG", "POSIX"}}, Language::Japanese},
        {{{"LANGUAGE", "en"}, {"LANG", "C.UTF-8"}}, Language::English},
    };
    for (const auto& c : cases) {
        std::string trace;
        for (const auto& [name, value] : c.env)
            trace += name + "=" + value + " ";
        EXPECT_EQ(Name(FromEnvironment(c.env)), Name(c.language)) << trace;
    }
}

TEST(LanguageChoice, FromTheWindowsUiLanguage) {
    const struct {
        std::uint16_t langId;
        Language language;
    } cases[] = {
        {0x0409, Language::English},  // English (United States)
        {0x0809, Language::English},  // English (United Kingdom)
        {0x0C09, Language::English},  // English (Australia)
        {0x0009, Language::English},  // English, no sublanguage
        {0x0411, Language::Japanese}, // Japanese
        {0x0407, Language::Japanese}, // German
        {0x0000, Language::Japanese}, // neutral
        {0x0C04, Language::Japanese}, // Chinese (Hong Kong)
    };
    for (const auto& c : cases)
        EXPECT_EQ(Name(LanguageFromLangId(c.langId)), Name(c.language)) << std::hex << c.langId;
}

TEST(LanguageChoice, FollowsTheBrowsersFirstLanguage) {
    const struct {
        std::vector<std::string> languages;
        Language language;
    } cases[] = {
        {{"en-US", "ja"}, Language::English},
        {{"en"}, Language::English},
        {{"EN-gb"}, Language::English},
        {{"en_GB"}, Language::English},
        {{"ja", "en-US"}, Language::Japanese},
        {{"de-DE", "en"}, Language::Japanese},
        {{"eng"}, Language::Japanese},
        {{""}, Language::Japanese},
        {{}, Language::Japanese},
    };
    for (const auto& c : cases) {
        const std::string first = c.languages.empty() ? "(none)" : c.languages.front();
        EXPECT_EQ(Name(LanguageFromBrowser(c.languages)), Name(c.language)) << first;
    }
}

TEST(LanguageChoice, FromACommandLineCode) {
    EXPECT_EQ(LanguageFromCode("ja"), Language::Japanese);
    EXPECT_EQ(LanguageFromCode("en"), Language::English);
    for (const char* bad : {"", "de", "EN", "en_GB", "english", "j"})
        EXPECT_FALSE(LanguageFromCode(bad).has_value()) << bad;
    for (const Language language : {Language::Japanese, Language::English})
        EXPECT_EQ(LanguageFromCode(LanguageCode(language)), language);
}

TEST(Texts, EveryTextInEveryLanguage) {
    const TextId all[] = {TextId::ExitQuestion,    TextId::ExitCaption,
                          TextId::ArithmeticError, TextId::ArithmeticErrorCaption,
                          TextId::AboutCaption,    TextId::AboutGuidance,
                          TextId::AboutButton,     TextId::AboutMenuItem,
                          TextId::OkButton,        TextId::CancelButton,
                          TextId::HelpFailed,      TextId::CloseMenuItem,
                          TextId::EndedNotice,     TextId::RestartButton};
    for (const TextId id : all) {
        const std::string_view japanese = LoadText(id, Language::Japanese);
        const std::string_view english = LoadText(id, Language::English);
        SCOPED_TRACE(std::string(japanese));
        EXPECT_FALSE(japanese.empty());
        EXPECT_FALSE(english.empty());
        // The English texts are plain ASCII: none was left in Japanese.
        for (const char c : english)
            EXPECT_LT(static_cast<unsigned char>(c), 0x80u) << english;
        if (id != TextId::OkButton) {
            EXPECT_NE(japanese, english);
        }
    }
    // The program's own language, unless a main has chosen another.
    EXPECT_EQ(LoadText(TextId::ExitQuestion), "Zeitel を終了しますか？");
}

TEST(Texts, SayWhatTheProgramSays) {
    const struct {
        TextId id;
        const char* japanese;
        const char* english;
    } cases[] = {
        {TextId::ExitQuestion, "Zeitel を終了しますか？", "Quit Zeitel?"},
        {TextId::ExitCaption, "Zeitel - 終了の確認", "Zeitel - Confirm exit"},
        {TextId::ArithmeticError, "浮動小数点演算エラーが発生しました。",
         "A floating-point arithmetic error has occurred."},
        {TextId::ArithmeticErrorCaption, "Zeitel - 浮動小数点演算エラー",
         "Zeitel - Floating-point arithmetic error"},
        {TextId::AboutCaption, "Zeitel - バージョン情報", "Zeitel - Version information"},
        {TextId::AboutMenuItem, "バージョン情報 (&A)...", "Version information (&A)..."},
        {TextId::HelpFailed, "ﾍﾙﾌﾟの起動に失敗しました。", "Starting help failed."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoadText(c.id, Language::Japanese), c.japanese);
        EXPECT_EQ(LoadText(c.id, Language::English), c.english);
    }
}

} // namespace
