#include "framework/shared/ControlSymbol.h"

#include "framework/backend/PlatformClient.h"
#include "framework/types/ApplicationResources.h"
#include "framework/types/DialogTemplate.h"
#include "framework/types/WinDefs.h"

std::string ControlSymbolOf(int id) {
    switch (id) {
    case IDOK:
        return "IDOK";
    case IDCANCEL:
        return "IDCANCEL";
    case IDC_STATIC:
        return "IDC_STATIC";
    default:
        break;
    }
    const ApplicationResources* resources = ClientResources();
    const std::string_view symbol = resources ? resources->ControlName(id) : std::string_view();
    return symbol.empty() ? "ID_" + std::to_string(id) : std::string(symbol);
}
