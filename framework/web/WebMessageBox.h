#pragma once

// Modal message boxes of the native kinds (OK, OK and Cancel; the stop,
// question, exclamation and information icons) as a modal <dialog> of the
// page, their buttons named in the program's language, waited for at the
// one wait point. In a scripted run each box still comes up and is
// answered, once it is up, with the click a person would give on the
// button the queued answers choose (MessageBoxAnswers).

#include <string>

class MessageBoxAnswers;
class WebDialogHost;
class WebScriptedInput;

class WebMessageBox {
public:
    // owner: the dialog the box is modal to (its focus comes back after),
    // nullptr for the framework's own messages; answers: the platform's
    // queue in a scripted run, nullptr when a person answers; input: what
    // clicks the answer's button in a scripted run.
    static int Show(const WebDialogHost* owner, const std::string& text, const std::string& caption,
                    unsigned type, MessageBoxAnswers* answers, WebScriptedInput* input);

    // The icon's name on the page ("question", ...), empty for none.
    static const char* IconName(unsigned type);
};
