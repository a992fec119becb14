#pragma once

// The messages posted to a dialog (CDialog::PostMessage), waiting in the
// order posted until the handler that posted them has returned.

#include "framework/types/WinDefs.h"

#include <deque>

class PostedQueue {
public:
    struct Message {
        unsigned message = 0;
        WPARAM wParam = 0;
        LPARAM lParam = 0;
    };

    void Post(unsigned message, WPARAM wParam, LPARAM lParam) {
        m_waiting.push_back({message, wParam, lParam});
    }
    bool Empty() const { return m_waiting.empty(); }
    // The oldest message, taken off the queue; the queue must not be empty.
    Message Take() {
        const Message first = m_waiting.front();
        m_waiting.pop_front();
        return first;
    }
    void Clear() { m_waiting.clear(); }

private:
    std::deque<Message> m_waiting;
};
