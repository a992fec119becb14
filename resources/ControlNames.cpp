#include "resources/ControlNames.h"

#include "resources/ResourceIds.h"

namespace {

struct Name {
    int id;
    std::string_view symbol;
    std::string_view accessible;
    bool announced = false;
};

constexpr Name kNames[] = {
    {IDC_OPERATOR, "IDC_OPERATOR", "Operator"},
    {IDC_SIGN, "IDC_SIGN", "Sign"},
    {IDC_RESULT, "IDC_RESULT", "Result", true},
    {IDC_INPUT, "IDC_INPUT", "Input"},
    {IDC_DAY, "IDC_DAY", {}},
    {IDC_HOUR, "IDC_HOUR", {}},
    {IDC_MIN, "IDC_MIN", {}},
    {IDC_SEC, "IDC_SEC", {}},
    {IDC_ABS, "IDC_ABS", {}},
    {IDC_SIGN_BUTTON, "IDC_SIGN_BUTTON", "Toggle sign"},
    {IDC_MEMORY, "IDC_MEMORY", "Memory"},
};

const Name* Find(int id) {
    for (const Name& name : kNames)
        if (name.id == id)
            return &name;
    return nullptr;
}

} // namespace

std::string_view ControlSymbol(int id) {
    const Name* name = Find(id);
    return name ? name->symbol : std::string_view();
}

std::string_view ControlAccessibleName(int id) {
    const Name* name = Find(id);
    return name ? name->accessible : std::string_view();
}

bool ControlAnnouncesChanges(int id) {
    const Name* name = Find(id);
    return name && name->announced;
}
