#pragma once

// Converts dialog units to pixels with the base units of a dialog font, the
// way the native dialog manager lays out a dialog template: the horizontal
// base unit is the average width of the 52 Latin letters, the vertical one
// the font's height; a dialog unit is a quarter of the first and an eighth of
// the second. A backend measures its font (FromMetrics) in the pixels it
// lays out in; device-independent pixels keep the layout right on HiDPI
// screens.
class DialogUnits {
public:
    // The letters whose width, drawn in one run, FromMetrics takes.
    static constexpr const char* kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

    struct Rect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;

        bool operator==(const Rect&) const = default;
    };

    DialogUnits(int baseX, int baseY);

    // latinWidth is the width of kLetters drawn in one run, fontHeight the
    // height of a line (ascent plus descent).
    static DialogUnits FromMetrics(int latinWidth, int fontHeight);

    int BaseX() const { return m_baseX; }
    int BaseY() const { return m_baseY; }

    int ToPixelsX(int dialogUnits) const;
    int ToPixelsY(int dialogUnits) const;
    // Each of position and size is converted on its own, as the dialog
    // manager does when it creates a template's controls.
    Rect ToPixels(const Rect& dialogRect) const;

    // a * b / c rounded half away from zero, with no overflow in between;
    // 0 when c is 0, and clamped to the int range.
    static int MulDiv(int a, int b, int c);

private:
    int m_baseX;
    int m_baseY;
};
