#include "framework/shared/AccessibleNames.h"

#include "resources/ResourceIds.h"

namespace {

struct Name {
    int id;
    const char* name;
};

constexpr Name kNames[] = {
    {IDC_OPERATOR, "Operator"},       {IDC_SIGN, "Sign"},
    {IDC_RESULT, "Result"},           {IDC_INPUT, "Input"},
    {IDC_SIGN_BUTTON, "Toggle sign"}, {IDC_MEMORY, "Memory"},
};

} // namespace

const char* AccessibleName(int id) {
    for (const Name& name : kNames)
        if (name.id == id)
            return name.name;
    return nullptr;
}
