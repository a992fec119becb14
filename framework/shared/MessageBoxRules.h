#pragma once

// The message boxes of a backend that draws its own: which of the native
// kinds it shows, with which icon and buttons, named in the program's
// language. The program asks only for OK and for OK/Cancel; any other kind
// shows OK alone, and a queued answer is taken for the box shown
// (MessageBoxAnswers). The box's own Escape and close box answer Cancel
// where it has that button, else OK.

#include "framework/types/ApplicationResources.h"

#include <string>

enum class BoxIcon { None, Stop, Question, Exclamation, Information };

class MessageBoxRules {
public:
    // MB_OKCANCEL for an OK/Cancel box, MB_OK for every other kind.
    static unsigned ShownType(unsigned type);
    static bool HasCancel(unsigned type);
    // MB_ICONHAND, MB_ICONQUESTION, MB_ICONEXCLAMATION, MB_ICONASTERISK, or
    // none for anything else.
    static BoxIcon IconOf(unsigned type);
    // The answer a box of this type gives when it is closed without a button.
    static int DismissAnswer(unsigned type);
    // A button's caption (FrameworkText::OkButton or CancelButton) in the
    // program's language; without the application's words, "OK" or
    // "Cancel".
    static std::string ButtonCaption(FrameworkText button);
};
