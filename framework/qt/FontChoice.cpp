#include "framework/qt/FontChoice.h"

#include <QFontDatabase>

namespace {

bool IsFixedSysFace(const QString& face) {
    return face.compare(QStringLiteral("FixedSys"), Qt::CaseInsensitive) == 0;
}

bool IsJapaneseFace(const QString& face) {
    // ＭＳ ゴシック (fixed) and ＭＳ Ｐゴシック (proportional), in full-width
    // letters as the templates write them, or in ASCII.
    const QString normal = face.normalized(QString::NormalizationForm_KC).simplified();
    return normal.startsWith(QStringLiteral("MS "), Qt::CaseInsensitive) &&
           normal.contains(QStringLiteral("ゴシック"));
}

bool IsProportionalJapaneseFace(const QString& face) {
    const QString normal = face.normalized(QString::NormalizationForm_KC).simplified();
    return normal.startsWith(QStringLiteral("MS P"), Qt::CaseInsensitive);
}

} // namespace

QFont FontChoice::ForTemplate(const std::string& face, int pointSize) {
    const QString name = QString::fromStdString(face);
    QString family = name;
    if (IsFixedSysFace(name) || (IsJapaneseFace(name) && !IsProportionalJapaneseFace(name))) {
        family = PickFamily(FixedPitchJapanese(), true);
    } else if (IsJapaneseFace(name)) {
        family = PickFamily(ProportionalJapanese(), false);
    }
    QFont font(family);
    font.setPointSize(pointSize > 0 ? pointSize : 9);
    font.setStyleHint(IsFixedSysFace(name) ? QFont::TypeWriter : QFont::SansSerif);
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
    return {QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("IPAGothic"),
            QStringLiteral("VL Gothic"), QStringLiteral("TakaoGothic")};
}

QStringList FontChoice::ProportionalJapanese() {
    return {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAPGothic"),
            QStringLiteral("VL PGothic"), QStringLiteral("TakaoPGothic")};
}
