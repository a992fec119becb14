#include "framework/Platform.h"

namespace {
Platform* g_platform = nullptr;
}

void SetPlatform(Platform* platform) {
    g_platform = platform;
}

Platform* GetPlatform() {
    return g_platform;
}
