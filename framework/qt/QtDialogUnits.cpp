#include "framework/qt/QtDialogUnits.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

DialogUnits QtDialogUnits::ForFont(const QFont& font) {
    const QFontMetrics metrics(font);
    const QString letters = QString::fromLatin1(DialogUnits::kLetters);
    return DialogUnits::FromMetrics(metrics.horizontalAdvance(letters), metrics.height());
}

QRect QtDialogUnits::ToPixels(const DialogUnits& units, const QRect& dialogRect) {
    const DialogUnits::Rect pixels =
        units.ToPixels({dialogRect.x(), dialogRect.y(), dialogRect.width(), dialogRect.height()});
    return QRect(pixels.x, pixels.y, pixels.width, pixels.height);
}
