#include "framework/backend/Platform.h"

#include "resources/ResourceIds.h"

namespace {
Platform* g_platform = nullptr;
}

void SetPlatform(Platform* platform) {
    g_platform = platform;
}

Platform* GetPlatform() {
    return g_platform;
}

HICON Platform::LoadIcon(int resourceId) const {
    return ResourceIcon(resourceId);
}

HICON ResourceIcon(int resourceId) {
#ifdef _WIN32
    // An icon handle is the system's; only a backend on USER32 has one.
    (void)resourceId;
    return nullptr;
#else
    return resourceId == IDR_MAINFRAME ? HICON{resourceId} : HICON{};
#endif
}
