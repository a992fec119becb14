#include "framework/shared/EditUndo.h"

void EditUndo::Forget() {
    m_inserted = 0;
    m_removed.clear();
}

void EditUndo::Note(std::size_t start, const std::u32string& removed, std::size_t inserted) {
    if (!removed.empty()) {
        const bool deleting = m_inserted == 0 && !m_removed.empty();
        if (deleting && start == m_position) {
            m_removed += removed;
        } else if (deleting && start + removed.size() == m_position) {
            m_removed = removed + m_removed;
            m_position = start;
        } else {
            m_removed = removed;
            m_position = start;
        }
        // Any deletion ends the run of typing before it.
        m_inserted = 0;
    }
    if (inserted == 0)
        return;
    const bool extends =
        start == m_position || (m_inserted != 0 && start == m_position + m_inserted);
    if (extends) {
        m_inserted += inserted;
    } else {
        m_position = start;
        m_inserted = inserted;
        m_removed.clear();
    }
}
