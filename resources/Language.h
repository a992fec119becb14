#pragma once

// The language the program speaks to its user. Japanese is the program's own
// language; English is its one translation. Each program's main chooses the
// language once at start-up, before any window exists, and every text a
// user reads is looked up in it (resources/Texts.h).

enum class Language { Japanese, English };

void SetProgramLanguage(Language language);
// Japanese until a main sets another.
Language ProgramLanguage();
