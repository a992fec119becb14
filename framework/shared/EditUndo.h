#pragma once

// The standard edit control's one level of undo, as the native control keeps
// it: one record of the last run of edits, not a snapshot. Typing on from
// where the last insertion ended grows the insertion; Backspace and Delete
// runs grow the deleted text to the left and to the right; any other edit
// starts a new record. Undo puts the deleted text back in place of the
// inserted text and selects it, and is itself recorded, so a second undo
// redoes. Positions count characters.

#include <cstddef>
#include <string>

class EditUndo {
public:
    // An edit that replaced the characters from start on (removed) with
    // inserted characters.
    void Note(std::size_t start, const std::u32string& removed, std::size_t inserted);
    void Forget();
    bool CanUndo() const { return m_inserted != 0 || !m_removed.empty(); }

    // What an undo replaces: characters Position() to Position() +
    // Inserted(), with Removed().
    std::size_t Position() const { return m_position; }
    std::size_t Inserted() const { return m_inserted; }
    const std::u32string& Removed() const { return m_removed; }

private:
    std::size_t m_position = 0;
    std::size_t m_inserted = 0;
    std::u32string m_removed;
};
