#include "framework/qt/ControlNames.h"

#include "framework/api/WinDefs.h"
#include "framework/shared/AccessibleNames.h"
#include "resources/ResourceIds.h"

#include <array>

namespace {

struct Name {
    int id;
    const char* objectName;
};

constexpr std::array<Name, 13> kNames{{
    {IDOK, "IDOK"},
    {IDCANCEL, "IDCANCEL"},
    {IDC_OPERATOR, "IDC_OPERATOR"},
    {IDC_SIGN, "IDC_SIGN"},
    {IDC_RESULT, "IDC_RESULT"},
    {IDC_INPUT, "IDC_INPUT"},
    {IDC_DAY, "IDC_DAY"},
    {IDC_HOUR, "IDC_HOUR"},
    {IDC_MIN, "IDC_MIN"},
    {IDC_SEC, "IDC_SEC"},
    {IDC_ABS, "IDC_ABS"},
    {IDC_SIGN_BUTTON, "IDC_SIGN_BUTTON"},
    {IDC_MEMORY, "IDC_MEMORY"},
}};

const Name* Find(int id) {
    for (const Name& name : kNames) {
        if (name.id == id) {
            return &name;
        }
    }
    return nullptr;
}

} // namespace

QString ControlNames::ObjectName(int id) {
    const Name* name = Find(id);
    if (name) {
        return QString::fromLatin1(name->objectName);
    }
    return id == -1 ? QStringLiteral("IDC_STATIC") : QStringLiteral("ID_%1").arg(id);
}

QString ControlNames::AccessibleName(int id) {
    const char* name = ::AccessibleName(id);
    return name ? QString::fromLatin1(name) : QString();
}

QString ControlNames::WithoutMnemonic(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
        }
        plain.append(text.at(i));
    }
    return plain;
}
