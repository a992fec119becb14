#include "framework/backend/PlatformClient.h"

namespace {
PlatformClient* g_client = nullptr;
}

void SetPlatformClient(PlatformClient* client) {
    g_client = client;
}

PlatformClient* GetPlatformClient() {
    return g_client;
}

const ApplicationResources* ClientResources() {
    return g_client ? &g_client->Resources() : nullptr;
}
