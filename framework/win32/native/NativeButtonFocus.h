#pragma once

// A button takes the keyboard focus when it is clicked with the mouse; a
// keyboard calculator wants to go on typing into its input line. So once a
// mouse click is over (never during it: a button that loses the focus while
// pressed cancels the click), the focus goes back where it was.

#include <windef.h>

void SubclassButtonFocus(HWND button);
