#pragma once

// The program's language for the length of a scope, as a main would set it
// at start-up; the one before comes back afterwards.

#include "resources/Language.h"

class ScopedLanguage {
public:
    explicit ScopedLanguage(Language language) : m_previous(ProgramLanguage()) {
        SetProgramLanguage(language);
    }
    ~ScopedLanguage() { SetProgramLanguage(m_previous); }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;

private:
    Language m_previous;
};
