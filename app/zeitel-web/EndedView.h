#pragma once

// The page once the calculator has ended: a view with the program's text
// and a button that starts it again (#zeitel-ended, ended-view.js), which
// WaitForRestart waits for on the web backend's wait point.

#include <string>

class EndedView {
public:
    static void Show(const std::string& text, const std::string& button);
    static void WaitForRestart();
};
