#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The application's icons (ApplicationResources: their pictures at their
// own sizes) as Qt's icons and pixmaps.
class QtIcons {
public:
    // Every picture of icon resource id; an empty icon for an id the
    // application has no icon by.
    static QIcon Icon(int resourceId);
    // The picture of that size, or the largest below it, else the smallest,
    // for a static icon control.
    static QPixmap Pixmap(int resourceId, int size);
    static QString Description(int resourceId);
};
