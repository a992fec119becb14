#pragma once

#include <QRect>

class QFont;

// Converts dialog units to pixels with the base units of a dialog font, the
// way the native dialog manager lays out a dialog template: the horizontal
// base unit is the average width of the 52 Latin letters, the vertical one
// the font's height; a dialog unit is a quarter of the first and an eighth of
// the second. Pixels here are Qt's device-independent pixels, so the layout
// follows the font on HiDPI screens as well.
class DialogUnits {
public:
    DialogUnits(int baseX, int baseY);

    // latinWidth is the width of "A..Za..z" drawn in one run, fontHeight the
    // height of a line (ascent plus descent).
    static DialogUnits FromMetrics(int latinWidth, int fontHeight);
    static DialogUnits FromFont(const QFont& font);

    int BaseX() const { return m_baseX; }
    int BaseY() const { return m_baseY; }

    int ToPixelsX(int dialogUnits) const;
    int ToPixelsY(int dialogUnits) const;
    // Each of position and size is converted on its own, as the dialog
    // manager does when it creates a template's controls.
    QRect ToPixels(const QRect& dialogRect) const;

    // a * b / c rounded half away from zero, with no overflow in between;
    // 0 when c is 0, and clamped to the int range.
    static int MulDiv(int a, int b, int c);

private:
    int m_baseX;
    int m_baseY;
};
