#pragma once

// The names the program's controls are known by: the symbol of each id
// (IDC_INPUT, ...), which tests and tools find a control by, and the short
// name that assistive technology reads for the controls whose own text does
// not say what they are (the input line, the result line, the indicators,
// the sign button), and the control whose changes it announces (the result
// line). One table for every backend.

#include <string_view>

// Empty for an id the program does not name.
std::string_view ControlSymbol(int id);
// Empty when the control's own text names it.
std::string_view ControlAccessibleName(int id);
// Whether a screen reader is told each time the control's text changes.
bool ControlAnnouncesChanges(int id);
