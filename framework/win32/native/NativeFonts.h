#pragma once

// The face a dialog is drawn in. The template's own face where it is
// installed and has a glyph for every text the dialog shows; otherwise an
// installed Japanese face of the same pitch that has them (FixedSys has no
// Japanese glyphs; ＭＳ Ｐゴシック is missing under Wine and on many
// non-Japanese systems). The dialog manager then takes its dialog units from
// the font actually used, at the template's size.

#include <string>
#include <vector>

class NativeFonts {
public:
    static std::wstring DialogFace(const std::wstring& face,
                                   const std::vector<std::wstring>& texts);

    static bool IsInstalled(const std::wstring& face);
    // Whether the face itself (not a fallback) has a glyph for every
    // character of texts; control characters need none.
    static bool Covers(const std::wstring& face, const std::vector<std::wstring>& texts);
    // Whether the face is fixed-pitch; the Windows faces the templates name
    // are known even where they are not installed.
    static bool IsFixedPitch(const std::wstring& face);

    static std::vector<std::wstring> FixedPitchJapanese();
    static std::vector<std::wstring> ProportionalJapanese();
};
