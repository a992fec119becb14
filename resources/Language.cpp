#include "resources/Language.h"

namespace {

// Set once by main before the first window, read on the one UI thread.
Language g_language = Language::Japanese;

} // namespace

void SetProgramLanguage(Language language) {
    g_language = language;
}

Language ProgramLanguage() {
    return g_language;
}
