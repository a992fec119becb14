#include "framework/qt/FontChoice.h"

#include "framework/shared/FaceChoice.h"

#include <QFontDatabase>

namespace {

QStringList Families(FaceKind kind) {
    QStringList families;
    for (const std::string_view family : JapaneseFamilies(kind)) {
        families << QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size()));
    }
    return families;
}

} // namespace

QFont FontChoice::ForTemplate(const std::string& face, int pointSize) {
    const FaceKind kind = KindOfFace(face);
    QString family = QString::fromStdString(face);
    if (kind != FaceKind::AsNamed) {
        family = PickFamily(Families(kind), kind == FaceKind::FixedPitch);
    }
    QFont font(family);
    font.setPointSize(pointSize > 0 ? pointSize : 9);
    const bool fixedSys =
        QString::fromStdString(face).compare(QStringLiteral("FixedSys"), Qt::CaseInsensitive) == 0;
    font.setStyleHint(fixedSys ? QFont::TypeWriter : QFont::SansSerif);
    return font;
}

QString FontChoice::PickFamily(const QStringList& preferred, bool fixedPitch) {
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : preferred) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            return family;
        }
    }
    const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
    for (const QString& family : japanese) {
        if (QFontDatabase::isFixedPitch(family) == fixedPitch) {
            return family;
        }
    }
    if (!japanese.isEmpty()) {
        return japanese.front();
    }
    return preferred.isEmpty() ? QString() : preferred.front();
}

QStringList FontChoice::FixedPitchJapanese() {
    return Families(FaceKind::FixedPitch);
}

QStringList FontChoice::ProportionalJapanese() {
    return Families(FaceKind::Proportional);
}
