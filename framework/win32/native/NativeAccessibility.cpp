#include "framework/win32/native/NativeAccessibility.h"

#include "framework/win32/native/NativeLibrary.h"

#include <windows.h>

#include <initguid.h>
#include <oleacc.h>

namespace {

template <typename Fn>
Fn Com(const char* name) {
    return NativeLibrary::Function<Fn>(L"ole32.dll", name);
}

} // namespace

NativeAccessibility::~NativeAccessibility() {
    if (m_services)
        m_services->Release();
    if (m_joinedCom)
        if (const auto uninitialize = Com<decltype(&CoUninitialize)>("CoUninitialize"))
            uninitialize();
}

IAccPropServices* NativeAccessibility::Services() {
    if (m_tried)
        return m_services;
    m_tried = true;
    const auto initialize = Com<decltype(&CoInitializeEx)>("CoInitializeEx");
    const auto create = Com<decltype(&CoCreateInstance)>("CoCreateInstance");
    if (!initialize || !create)
        return nullptr;
    // A thread already in another apartment keeps it; the service works there too.
    m_joinedCom = SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED));
    void* services = nullptr;
    if (SUCCEEDED(create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                         &services)))
        m_services = static_cast<IAccPropServices*>(services);
    return m_services;
}

bool NativeAccessibility::Name(HWND control, const std::wstring& name) {
    IAccPropServices* services = Services();
    return services &&
           SUCCEEDED(services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT),
                                              CHILDID_SELF, PROPID_ACC_NAME, name.c_str()));
}

std::wstring NativeAccessibility::ReadName(HWND control) {
    const auto fromWindow = NativeLibrary::Function<decltype(&AccessibleObjectFromWindow)>(
        L"oleacc.dll", "AccessibleObjectFromWindow");
    const auto freeString =
        NativeLibrary::Function<decltype(&SysFreeString)>(L"oleaut32.dll", "SysFreeString");
    IAccessible* accessible = nullptr;
    if (!fromWindow || !freeString ||
        FAILED(fromWindow(control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                          reinterpret_cast<void**>(&accessible))) ||
        !accessible)
        return {};
    VARIANT self = {};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::wstring result;
    if (SUCCEEDED(accessible->get_accName(self, &name)) && name)
        result = name;
    freeString(name);
    accessible->Release();
    return result;
}
