#pragma once

#include <QIcon>
#include <QPixmap>

// The program's icons, drawn in resources/icons/ as 16-colour images.
class QtIcons {
public:
    // Icon resource 128 at 16 and 32 pixels; an empty icon for other ids.
    static QIcon Icon(int resourceId);
    // The image of that size, for a static icon control.
    static QPixmap Pixmap(int resourceId, int size);
};
