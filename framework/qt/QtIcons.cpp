#include "framework/qt/QtIcons.h"

#include "resources/ResourceIds.h"

// The images are XPM, which is C source text.
#include "resources/icons/zeitel-16.xpm"
#include "resources/icons/zeitel-32.xpm"

QIcon QtIcons::Icon(int resourceId) {
    QIcon icon;
    if (resourceId == IDR_MAINFRAME) {
        icon.addPixmap(QPixmap(zeitel_16_xpm));
        icon.addPixmap(QPixmap(zeitel_32_xpm));
    }
    return icon;
}

QPixmap QtIcons::Pixmap(int resourceId, int size) {
    if (resourceId != IDR_MAINFRAME) {
        return {};
    }
    return QPixmap(size <= 16 ? zeitel_16_xpm : zeitel_32_xpm);
}
