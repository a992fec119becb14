#include "framework/shared/ControlSymbol.h"

#include "framework/api/ApplicationResources.h"
#include "framework/api/DialogTemplate.h"
#include "framework/api/WinDefs.h"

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
    const ApplicationResources* resources = AfxGetResources();
    const std::string_view symbol = resources ? resources->ControlName(id) : std::string_view();
    return symbol.empty() ? "ID_" + std::to_string(id) : std::string(symbol);
}
