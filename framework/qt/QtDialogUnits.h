#pragma once

#include "framework/shared/DialogUnits.h"

#include <QRect>

class QFont;

// The dialog units of a Qt font (its letters' width and its height, in Qt's
// device-independent pixels), and a template's rectangles as QRects.
class QtDialogUnits {
public:
    static DialogUnits ForFont(const QFont& font);
    static QRect ToPixels(const DialogUnits& units, const QRect& dialogRect);
};
