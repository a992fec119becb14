#pragma once

// Every text a user reads that the program says in its own words, in each
// language it speaks: one table for every backend (resources/Texts.cpp).
// UTF-8. Control labels that are the same in every language stay in their
// dialog templates.

#include "resources/Language.h"

#include <cstddef>
#include <string_view>

enum class TextId {
    // The main window's question before it closes, and its caption.
    ExitQuestion,
    ExitCaption,
    // The engine's report of a result that is not a finite number.
    ArithmeticError,
    ArithmeticErrorCaption,
    // The About box (template 100): caption, the two guidance lines, button.
    AboutCaption,
    AboutGuidance,
    AboutButton,
    // String 101: the About item of the system menu.
    AboutMenuItem,
    // The buttons of message boxes, where the toolkit does not name them.
    OkButton,
    CancelButton,
    // The framework's own message when the help system cannot be started.
    HelpFailed,
    // The system menu's own Close item, where a backend draws that menu.
    CloseMenuItem,
    // The page program's view once the calculator has ended, and its button
    // that starts it again.
    EndedNotice,
    RestartButton,
};

// How many texts there are: every TextId is below it (the last one + 1).
inline constexpr std::size_t kTextCount = static_cast<std::size_t>(TextId::RestartButton) + 1;

// The text in the program's language (ProgramLanguage).
std::string_view LoadText(TextId id);
std::string_view LoadText(TextId id, Language language);
