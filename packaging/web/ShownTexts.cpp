// Writes every text the program can show, in each language it speaks, one a
// line (UTF-8), to the file named by its one argument: the site's Japanese
// face is cut down to the characters found there (japanese_subset.py). The
// dialog templates and strings are found by trying every id, so that a new
// one is never left out; the texts table by its count.

#include "resources/ControlNames.h"
#include "resources/Resources.h"
#include "resources/Texts.h"

#include <cstdio>
#include <string_view>

namespace {

// Resource ids are 16-bit.
constexpr int kLastId = 0xFFFF;

void Write(std::FILE* out, std::string_view text) {
    if (text.empty())
        return;
    std::fwrite(text.data(), 1, text.size(), out);
    std::fputc('\n', out);
}

void WriteTemplate(std::FILE* out, const DialogTemplate& t) {
    Write(out, t.caption);
    Write(out, t.shownTexts);
    for (const ControlTemplate& control : t.controls) {
        Write(out, control.text);
        Write(out, ControlAccessibleName(control.id));
    }
}

void WriteLanguage(std::FILE* out, Language language) {
    for (std::size_t i = 0; i < kTextCount; ++i)
        Write(out, LoadText(static_cast<TextId>(i), language));
    for (int id = 0; id <= kLastId; ++id) {
        if (const DialogTemplate* t = FindDialogTemplate(id, language))
            WriteTemplate(out, *t);
        Write(out, LoadResourceString(id, language));
    }
}

void WriteVersion(std::FILE* out) {
    const VersionInfo& v = ProgramVersion();
    for (std::string_view text :
         {v.fileVersion, v.productVersion, v.productName, v.fileDescription, v.internalName,
          v.comments, v.companyName, v.legalCopyright, v.legalTrademarks})
        Write(out, text);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: zeitel-shown-texts OUTPUT\n", stderr);
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    WriteLanguage(out, Language::Japanese);
    WriteLanguage(out, Language::English);
    WriteVersion(out);
    return std::fclose(out) == 0 ? 0 : 1;
}
