#include "framework/qt/ControlNames.h"

#include "framework/backend/PlatformClient.h"
#include "framework/shared/ControlSymbol.h"
#include "framework/types/ApplicationResources.h"

#include <string_view>

namespace {

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString ControlNames::ObjectName(int id) {
    return QString::fromStdString(ControlSymbolOf(id));
}

QString ControlNames::AccessibleName(int id) {
    const ApplicationResources* resources = ClientResources();
    return resources ? FromView(resources->AccessibleName(id)) : QString();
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
