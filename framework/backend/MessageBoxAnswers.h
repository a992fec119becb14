#pragma once

// The answers a script gives to the message boxes still to come, and the
// rule every backend answers by: the next answer waits for the first box
// that has its button; a box without that button gets its first button and
// leaves the answer for a later box.

#include <cstddef>
#include <deque>
#include <vector>

class MessageBoxAnswers {
public:
    void Queue(int answer) { m_answers.push_back(answer); }
    // The answer for a box of this type (MB_OK, MB_OKCANCEL, ...).
    int Take(unsigned type);
    std::size_t Pending() const { return m_answers.size(); }
    void Clear() { m_answers.clear(); }

    // The buttons of a box of this type, as IDOK, IDCANCEL, ..., the first
    // (default) one first.
    static std::vector<int> Buttons(unsigned type);

private:
    std::deque<int> m_answers;
};
