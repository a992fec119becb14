#include "app/zeitel/CommandLine.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace {

struct QtOption {
    std::string_view name;
    bool takesValue;
    bool namesDisplay;
};

// The options every Qt Widgets program takes (QGuiApplication's and
// QApplication's), without their dash.
constexpr std::array<QtOption, 14> kQtOptions = {{
    {"platform", true, true},
    {"platformpluginpath", true, false},
    {"platformtheme", true, false},
    {"plugin", true, false},
    {"qwindowgeometry", true, false},
    {"qwindowicon", true, false},
    {"qwindowtitle", true, false},
    {"session", true, false},
    {"display", true, true},
    {"geometry", true, false},
    {"style", true, false},
    {"stylesheet", true, false},
    {"reverse", false, false},
    {"widgetcount", false, false},
}};

const QtOption* FindQtOption(std::string_view name) {
    for (const QtOption& option : kQtOptions)
        if (option.name == name)
            return &option;
    return nullptr;
}

CommandLine Fault(std::string what) {
    return {CommandLine::Action::Fault, std::move(what), false};
}

} // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    bool options = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!options || arg.empty() || arg[0] != '-' || arg == "-")
            return Fault("unexpected argument '" + arg + "': zeitel opens no files");
        if (arg == "--") {
            options = false;
        } else if (arg == "--help" || arg == "-h") {
            return {CommandLine::Action::Help, {}, false};
        } else if (arg == "--version" || arg == "-v") {
            return {CommandLine::Action::Version, {}, false};
        } else {
            // Qt reads its options with one dash or two, the value in the
            // next argument or after '='.
            std::string_view name(arg);
            name.remove_prefix(name.rfind("--", 0) == 0 ? 2 : 1);
            const std::size_t equals = name.find('=');
            const QtOption* qt = FindQtOption(name.substr(0, equals));
            if (!qt || (equals != std::string_view::npos && !qt->takesValue))
                return Fault("unknown option " + arg);
            if (qt->takesValue && equals == std::string_view::npos && ++i >= args.size())
                return Fault("option " + arg + " needs a value");
            line.namesDisplay = line.namesDisplay || qt->namesDisplay;
        }
    }
    return line;
}
