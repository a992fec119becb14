#pragma once

// Key scripts: a line of keys as text, played into the main window through
// any backend's DialogDriver. Every character is that key typed (one the US
// layout has no key for arrives as an input method gives it: a key-down of
// VK_PROCESSKEY, then the character); LF is Enter
// and CR is ignored; "{{" is the '{' key; braces name everything else:
//   {Enter} {Esc} {Tab} {BS} {Del} {Ins} {Left} {Right} {Up} {Down} {Home}
//   {End} {Space} {Shift} {Ctrl} {F1}, with Shift+ and Ctrl+ in front of a
//   name or a single character ({Shift+Left}, {Ctrl+V}, {Shift+Del}); a
//   letter names its key whatever its case;
//   {click:Abs|Day|Hour|Min|Sec|Sign}  a click on that control;
//   {select:S,E}      characters S to E of the input line selected by mouse;
//   {clip:TEXT}       TEXT on the clipboard;
//   {answer:OK|Cancel} the answer of the next message box that has that
//                     button; boxes before it get their first button.
// A modifier in a name is held for that key only; it is not pressed as a
// key of its own ({Shift}{Shift+Left} is the full physical sequence).

#include "framework/api/DialogDriver.h"

#include <cstddef>
#include <string>
#include <vector>

struct ScriptStep {
    enum class Kind { Key, Click, Select, Clip, Answer };

    Kind kind = Kind::Key;
    // As written in the script, and where it starts (in characters).
    std::string written;
    std::size_t offset = 0;

    KeyStroke key;
    int controlId = 0;
    int selStart = 0;
    int selEnd = 0;
    std::string text;
    int answer = 0;
};

struct ScriptError {
    std::size_t offset = 0;
    std::string message;
};

// The steps of script, or false with the first fault (an unknown name, an
// unclosed brace, a bad selection) and its offset.
bool ParseKeyScript(const std::string& script, std::vector<ScriptStep>& steps, ScriptError& error);

// The Enter key as a step, as a line's end gives it.
ScriptStep EnterStep(std::string written, std::size_t offset);

void PlayStep(const ScriptStep& step, DialogDriver& driver);

// The names the notation knows, as its descriptions (zeitel-calc --help, its
// manual page, the README) must list them: the keys in braces ("Enter") and
// the controls of {click:NAME} ("Abs").
std::vector<std::string> NamedKeyNames();
std::vector<std::string> ClickTargetNames();
