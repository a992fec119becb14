#include "tests/win32/AnnotationRecorder.h"

#include <windows.h>

#include <initguid.h>
#include <oleacc.h>

// The service and its class factory in one object, which COM never frees:
// it lives as long as the process, since a program keeps the service it was
// given past the recorder (until its platform goes).
// COM's interfaces have no destructors: an object goes through Release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
struct AnnotationRecorder::Service : public IAccPropServices, public IClassFactory {
    std::vector<Name> names;
    int others = 0;

    // IUnknown, for both interfaces.
    HRESULT WINAPI QueryInterface(REFIID iid, void** out) override {
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IAccPropServices))
            *out = static_cast<IAccPropServices*>(this);
        else if (IsEqualIID(iid, IID_IClassFactory))
            *out = static_cast<IClassFactory*>(this);
        else {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        return S_OK;
    }
    ULONG WINAPI AddRef() override { return 2; }
    ULONG WINAPI Release() override { return 1; }

    // IClassFactory
    HRESULT WINAPI CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
        if (outer) {
            *out = nullptr;
            return CLASS_E_NOAGGREGATION;
        }
        return QueryInterface(iid, out);
    }
    HRESULT WINAPI LockServer(BOOL) override { return S_OK; }

    // IAccPropServices: names on a window's own object are kept.
    HRESULT WINAPI SetHwndPropStr(HWND hwnd, DWORD idObject, DWORD idChild, MSAAPROPID idProp,
                                  LPCWSTR str) override {
        if (idObject == static_cast<DWORD>(OBJID_CLIENT) && idChild == CHILDID_SELF &&
            IsEqualGUID(idProp, PROPID_ACC_NAME) && str)
            names.push_back({hwnd, str});
        else
            ++others;
        return S_OK;
    }
    HRESULT WINAPI SetPropValue(const BYTE*, DWORD, MSAAPROPID, VARIANT) override {
        return Other();
    }
    HRESULT WINAPI SetPropServer(const BYTE*, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                 AnnoScope) override {
        return Other();
    }
    HRESULT WINAPI ClearProps(const BYTE*, DWORD, const MSAAPROPID*, int) override {
        return Other();
    }
    HRESULT WINAPI SetHwndProp(HWND, DWORD, DWORD, MSAAPROPID, VARIANT) override { return Other(); }
    HRESULT WINAPI SetHwndPropServer(HWND, DWORD, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                     AnnoScope) override {
        return Other();
    }
    HRESULT WINAPI ClearHwndProps(HWND, DWORD, DWORD, const MSAAPROPID*, int) override {
        return Other();
    }
    HRESULT WINAPI ComposeHwndIdentityString(HWND, DWORD, DWORD, BYTE**, DWORD*) override {
        return Other();
    }
    HRESULT WINAPI DecomposeHwndIdentityString(const BYTE*, DWORD, HWND*, DWORD*, DWORD*) override {
        return Other();
    }
    HRESULT WINAPI SetHmenuProp(HMENU, DWORD, MSAAPROPID, VARIANT) override { return Other(); }
    HRESULT WINAPI SetHmenuPropStr(HMENU, DWORD, MSAAPROPID, LPCWSTR) override { return Other(); }
    HRESULT WINAPI SetHmenuPropServer(HMENU, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                      AnnoScope) override {
        return Other();
    }
    HRESULT WINAPI ClearHmenuProps(HMENU, DWORD, const MSAAPROPID*, int) override {
        return Other();
    }
    HRESULT WINAPI ComposeHmenuIdentityString(HMENU, DWORD, BYTE**, DWORD*) override {
        return Other();
    }
    HRESULT WINAPI DecomposeHmenuIdentityString(const BYTE*, DWORD, HMENU*, DWORD*) override {
        return Other();
    }

private:
    HRESULT Other() {
        ++others;
        return E_NOTIMPL;
    }
};
#pragma GCC diagnostic pop

namespace {

AnnotationRecorder::Service& TheService() {
    static AnnotationRecorder::Service service;
    return service;
}

} // namespace

AnnotationRecorder::AnnotationRecorder() {
    TheService().names.clear();
    TheService().others = 0;
    // The dialogs' thread joins COM the same way (NativeAccessibility).
    m_joinedCom = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    DWORD cookie = 0;
    if (SUCCEEDED(CoRegisterClassObject(CLSID_AccPropServices,
                                        static_cast<IClassFactory*>(&TheService()),
                                        CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie)))
        m_cookie = cookie;
}

AnnotationRecorder::~AnnotationRecorder() {
    if (m_cookie)
        CoRevokeClassObject(m_cookie);
    if (m_joinedCom)
        CoUninitialize();
}

bool AnnotationRecorder::Registered() const {
    return m_cookie != 0;
}

const std::vector<AnnotationRecorder::Name>& AnnotationRecorder::Names() const {
    return TheService().names;
}

int AnnotationRecorder::Others() const {
    return TheService().others;
}
