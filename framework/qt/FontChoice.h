#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <string>

// The fonts the dialog templates name are Windows fonts. On this desktop each
// of them is replaced by an installed font of the same kind (fixed-pitch or
// proportional) that has Japanese glyphs, so the Japanese labels render in a
// real Japanese font.
class FontChoice {
public:
    // The font for a template's face name (UTF-8) and point size.
    static QFont ForTemplate(const std::string& face, int pointSize);

    // The first of the preferred families that is installed; else any
    // installed family with Japanese glyphs, of fixed pitch if asked; else
    // the first preferred family, left to the font system's own fallback.
    static QString PickFamily(const QStringList& preferred, bool fixedPitch);

    static QStringList FixedPitchJapanese();
    static QStringList ProportionalJapanese();
};
