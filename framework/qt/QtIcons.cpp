#include "framework/qt/QtIcons.h"

#include "framework/backend/PlatformClient.h"
#include "framework/types/ApplicationResources.h"

#include <vector>

namespace {

std::vector<IconPicture> Pictures(int resourceId) {
    const ApplicationResources* resources = ClientResources();
    return resources ? resources->IconPictures(resourceId) : std::vector<IconPicture>();
}

} // namespace

QIcon QtIcons::Icon(int resourceId) {
    QIcon icon;
    for (const IconPicture& picture : Pictures(resourceId)) {
        icon.addPixmap(QPixmap(picture.xpm));
    }
    return icon;
}

QPixmap QtIcons::Pixmap(int resourceId, int size) {
    const std::vector<IconPicture> pictures = Pictures(resourceId);
    if (pictures.empty()) {
        return {};
    }
    const IconPicture* chosen = &pictures.front();
    for (const IconPicture& picture : pictures) {
        if (picture.size <= size) {
            chosen = &picture;
        }
    }
    return QPixmap(chosen->xpm);
}

QString QtIcons::Description(int resourceId) {
    const ApplicationResources* resources = ClientResources();
    const std::string_view text =
        resources ? resources->IconDescription(resourceId) : std::string_view();
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
