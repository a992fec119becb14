// The key notation and zeitel-calc's options are described three times, in
// zeitel-calc --help, its manual page and the README, and its options once
// more in the bash completion. Each description is held to the parser's own
// tables: it names every key and control the parser knows, and every braced
// name it shows is one the parser takes.
#include "app/zeitel-calc/CalcUsage.h"
#include "ui/KeyScript.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string ReadFile(const char* path) {
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << path;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The manual page's words as a reader sees them: without its comment lines
// and with the escapes it uses written out.
std::string ManualPageText() {
    std::istringstream source(ReadFile(ZEITEL_CALC_MANUAL_PAGE));
    std::string text;
    for (std::string line; std::getline(source, line);)
        if (line.rfind(".\\\"", 0) != 0)
            text += line + '\n';
    text = std::regex_replace(text, std::regex(R"(\\f[BIRP])"), "");
    for (const auto& [escape, shown] :
         std::vector<std::pair<std::string, std::string>>{{"\\-", "-"},
                                                          {"\\&", ""},
                                                          {"\\%", ""},
                                                          {"\\ ", " "},
                                                          {"\\(aq", "'"},
                                                          {"\\(lq", "\""},
                                                          {"\\(rq", "\""},
                                                          {"\\e", "\\"}})
        ReplaceAll(text, escape, shown);
    return text;
}

// The README's section on zeitel-calc, up to the next section.
std::string ReadmeSection() {
    const std::string readme = ReadFile(ZEITEL_README_FILE);
    const std::size_t start = readme.find("\n## zeitel-calc");
    EXPECT_NE(start, std::string::npos) << "the README has no section on zeitel-calc";
    return readme.substr(start, readme.find("\n## ", start + 1) - start);
}

struct Description {
    const char* name;
    std::string text;
};

std::vector<Description> Descriptions() {
    return {{"--help", kCalcUsage},
            {"the manual page", ManualPageText()},
            {"the README", ReadmeSection()}};
}

// {click:Abs|Day} stands for {click:Abs} and {click:Day}; a placeholder for
// numbers (START,END or S,E) for numbers.
std::vector<std::string> Expanded(const std::string& braced) {
    const std::string name = braced.substr(1, braced.size() - 2);
    const std::size_t colon = name.find(':');
    const std::string prefix = colon == std::string::npos ? "" : name.substr(0, colon + 1);
    std::string rest = name.substr(prefix.size());
    if (prefix == "select:")
        rest = std::regex_replace(rest, std::regex("^[A-Z]+,[A-Z]+$"), "0,1");
    std::vector<std::string> names;
    std::istringstream alternatives(rest);
    for (std::string alternative; std::getline(alternatives, alternative, '|');)
        names.push_back("{" + prefix + alternative + "}");
    return names;
}

std::string Joined(const std::vector<std::string>& names, const char* between) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : between) + name;
    return text;
}

TEST(KeyNotationDocs, EveryDescriptionNamesWhatTheParserKnows) {
    const std::string clicks = "{click:" + Joined(ClickTargetNames(), "|") + "}";
    for (const Description& description : Descriptions()) {
        SCOPED_TRACE(description.name);
        for (const std::string& key : NamedKeyNames())
            EXPECT_NE(description.text.find("{" + key + "}"), std::string::npos) << key;
        for (const std::string& form :
             {clicks, std::string("{select:"), std::string("{clip:"), std::string("{answer:"),
              std::string("{{"), std::string("Shift+"), std::string("Ctrl+")})
            EXPECT_NE(description.text.find(form), std::string::npos) << form;
    }
}

TEST(KeyNotationDocs, EveryBracedNameShownIsOneTheParserTakes) {
    const std::regex braced(R"(\{[^{}\s]+\})");
    for (const Description& description : Descriptions()) {
        SCOPED_TRACE(description.name);
        int shown = 0;
        for (std::sregex_iterator it(description.text.begin(), description.text.end(), braced), end;
             it != end; ++it)
            for (const std::string& name : Expanded(it->str())) {
                std::vector<ScriptStep> steps;
                ScriptError error;
                EXPECT_TRUE(ParseKeyScript(name, steps, error)) << name << ": " << error.message;
                ++shown;
            }
        EXPECT_GT(shown, 20);
    }
}

std::set<std::string> LongOptions(const std::string& text) {
    const std::regex option("--[a-z]+");
    std::set<std::string> options;
    for (std::sregex_iterator it(text.begin(), text.end(), option), end; it != end; ++it)
        options.insert(it->str());
    return options;
}

TEST(KeyNotationDocs, TheManualPageAndTheCompletionKnowEveryOption) {
    const std::set<std::string> options = LongOptions(kCalcUsage);
    EXPECT_EQ(options, (std::set<std::string>{"--help", "--lang", "--trace", "--version"}));
    const std::string completion = ReadFile(ZEITEL_CALC_COMPLETION);
    EXPECT_EQ(LongOptions(ManualPageText()), options);
    EXPECT_EQ(LongOptions(completion), options);
    // And "--" on its own, the end of the options.
    const std::regex endOfOptions(R"((^|[\s'\[])--([\s'\]]|$))");
    for (const std::string& text : {std::string(kCalcUsage), ManualPageText(), completion})
        EXPECT_TRUE(std::regex_search(text, endOfOptions)) << text;
}

} // namespace
