// zeitel-calc: the calculator's window logic on the headless backend, for
// scripts and terminals. Keys come from the arguments or, line by line, from
// standard input; what the window shows goes to standard output.
#include "app/zeitel-calc/CalcSession.h"
#include "app/zeitel-calc/CalcUsage.h"
#include "app/zeitel-calc/Process.h"
#include "framework/headless/HeadlessPlatform.h"
#include "resources/LanguageChoice.h"
#include "resources/Version.h"
#include "ui/CZeitelApp.h"
#include "ui/CZeitelDlg.h"

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

int ScriptFault(const ScriptError& error, const std::string& where) {
    std::cerr << "zeitel-calc: " << error.message << " at offset " << error.offset << where << '\n';
    return 2;
}

int BadUsage(const std::string& what) {
    std::cerr << "zeitel-calc: " << what << "\n" << kCalcUsage;
    return 2;
}

// The language the desktop asks for, unless --lang has said.
Language ChosenLanguage(const std::optional<Language>& option, const Process& process) {
    return option ? *option : process.DesktopLanguage();
}

// An answer no box took would otherwise vanish without a word.
void ReportUnusedAnswers(const HeadlessPlatform& platform) {
    const std::size_t left = platform.Answers().Pending();
    if (left == 1)
        std::cerr << "zeitel-calc: 1 answer was not taken: no message box with its button came\n";
    else if (left > 1)
        std::cerr << "zeitel-calc: " << left
                  << " answers were not taken: no message box with their buttons came\n";
}

// Plays standard input line by line; 2 at the first bad line.
int PlayLines(CalcSession& session) {
    std::string line;
    for (std::size_t number = 1; std::getline(std::cin, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back(); // a CRLF line, as Windows tools write them
        std::vector<ScriptStep> steps;
        ScriptError error;
        if (!ParseKeyScript(line, steps, error))
            return ScriptFault(error, " of line " + std::to_string(number));
        steps.push_back(EnterStep("{Enter}", line.size()));
        const bool open = session.Play(steps);
        session.PrintLines();
        if (!open) {
            if (std::cin.peek() != EOF)
                std::cerr << "zeitel-calc: the window has closed; the remaining input is not "
                             "played\n";
            return 0;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Process process(argc, argv);
    argc = process.ArgumentCount();
    argv = process.Arguments();
    bool trace = false;
    bool options = true;
    std::string script;
    bool haveKeys = false;
    std::optional<Language> language;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (options && arg == "--") {
            options = false;
        } else if (options && arg == "--help") {
            std::cout << kCalcUsage;
            return 0;
        } else if (options && arg == "--version") {
            std::cout << "zeitel-calc " << ZEITEL_VERSION_TEXT << '\n';
            return 0;
        } else if (options && arg == "--trace") {
            trace = true;
        } else if (options && (arg == "--lang" || arg.rfind("--lang=", 0) == 0)) {
            const bool joined = arg.size() > 6;
            if (!joined && i + 1 >= argc)
                return BadUsage("--lang needs ja or en");
            const std::string code = joined ? arg.substr(7) : std::string(argv[++i]);
            language = LanguageFromCode(code);
            if (!language)
                return BadUsage("--lang takes ja or en, not '" + code + "'");
        } else if (options && arg.size() > 2 && arg.rfind("--", 0) == 0) {
            return BadUsage("unknown option " + arg);
        } else {
            script += arg;
            haveKeys = true;
        }
    }

    std::vector<ScriptStep> steps;
    ScriptError error;
    if (haveKeys && !ParseKeyScript(script, steps, error))
        return ScriptFault(error, "");
    SetProgramLanguage(ChosenLanguage(language, process));

    HeadlessPlatform platform(process.ProgramPath());
    SetPlatform(&platform);
    CalcSession session(trace, std::cout, std::cerr);
    SetFrameworkObserver(&session);
    int status = 0;
    platform.SetModalHook([&](CDialog& dialog, DialogDriver& driver) {
        auto* main = dynamic_cast<CZeitelDlg*>(&dialog);
        if (!main)
            return; // a nested box (About) closes at once
        session.Start(*main, driver);
        if (!haveKeys) {
            status = PlayLines(session);
            return;
        }
        session.Play(steps);
        session.PrintLines();
    });

    CZeitelApp app;
    app.Run();
    ReportUnusedAnswers(platform);
    SetFrameworkObserver(nullptr);
    SetPlatform(nullptr);
    return status;
}
