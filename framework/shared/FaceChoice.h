#pragma once

// The fonts the dialog templates name are Windows fonts. A backend that
// lacks them draws each in an installed face of the same kind that has
// Japanese glyphs: "FixedSys" and ＭＳ ゴシック in a fixed-pitch one,
// ＭＳ Ｐゴシック in a proportional one, the first of these families that the
// system has.

#include <string_view>
#include <vector>

enum class FaceKind { FixedPitch, Proportional, AsNamed };

// The kind of a template's face (UTF-8; full-width letters as the
// templates write them, or ASCII).
FaceKind KindOfFace(std::string_view face);

// The Japanese families of that kind, the best first; none for AsNamed.
const std::vector<std::string_view>& JapaneseFamilies(FaceKind kind);
