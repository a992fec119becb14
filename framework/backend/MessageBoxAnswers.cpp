#include "framework/backend/MessageBoxAnswers.h"

#include "framework/types/WinDefs.h"

#include <algorithm>

std::vector<int> MessageBoxAnswers::Buttons(unsigned type) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
        return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    case MB_RETRYCANCEL:
        return {IDRETRY, IDCANCEL};
    default:
        return {IDOK};
    }
}

int MessageBoxAnswers::Take(unsigned type) {
    const std::vector<int> buttons = Buttons(type);
    if (m_answers.empty())
        return buttons.front();
    const int wanted = m_answers.front();
    if (std::find(buttons.begin(), buttons.end(), wanted) == buttons.end())
        return buttons.front();
    m_answers.pop_front();
    return wanted;
}
