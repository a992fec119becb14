#include "framework/api/FrameworkObserver.h"

namespace {
FrameworkObserver* g_observer = nullptr;
}

void SetFrameworkObserver(FrameworkObserver* observer) {
    g_observer = observer;
}

FrameworkObserver* GetFrameworkObserver() {
    return g_observer;
}
