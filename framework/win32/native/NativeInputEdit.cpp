#include "framework/win32/native/NativeInputEdit.h"

#include "framework/shared/Utf16.h"
#include "framework/win32/native/NativeDialog.h"
#include "framework/win32/native/NativeSubclass.h"

namespace {

struct EditState {
    WNDPROC original = nullptr;
    // The first half of a surrogate pair, waiting for the second.
    wchar_t pendingHigh = 0;
    LPARAM pendingLParam = 0;
    // Inside the control's own processing of a key or a command.
    int standard = 0;
};

EditState* StateOf(HWND edit) {
    return NativeWindowTable<EditState>::Find(edit);
}

LRESULT CallOriginal(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    const EditState* state = StateOf(edit);
    if (!state)
        return SendMessageW(edit, message, wParam, lParam);
    return CallWindowProcW(state->original, edit, message, wParam, lParam);
}

// The control's own processing, during which the edit messages it sends
// itself are its own.
LRESULT CallStandard(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    if (EditState* state = StateOf(edit)) {
        ++state->standard;
        const LRESULT result = CallWindowProcW(state->original, edit, message, wParam, lParam);
        if (EditState* live = StateOf(edit))
            --live->standard;
        return result;
    }
    return SendMessageW(edit, message, wParam, lParam);
}

bool IsEditCommand(UINT message) {
    return message == WM_UNDO || message == EM_UNDO || message == WM_CUT || message == WM_PASTE ||
           message == WM_CLEAR;
}

NativeDialogEvents* EventsFor(HWND edit) {
    const NativeDialog* dialog = NativeDialog::Holding(GetParent(edit));
    return dialog ? dialog->Events() : nullptr;
}

void DeliverChar(HWND edit, char32_t ch, LPARAM lParam) {
    if (!IsWindow(edit))
        return;
    const unsigned repCnt = LOWORD(lParam);
    const unsigned flags = HIWORD(lParam);
    if (NativeDialogEvents* events = EventsFor(edit))
        events->OnEditChar(edit, ch, repCnt, flags);
    else
        EditDefaultChar(edit, ch, repCnt, flags);
}

LRESULT CharUnit(HWND edit, EditState& state, wchar_t unit, LPARAM lParam) {
    const wchar_t high = state.pendingHigh;
    const LPARAM highLParam = state.pendingLParam;
    state.pendingHigh = 0;
    if (high && IsLowSurrogate(unit)) {
        DeliverChar(edit, CombineSurrogates(high, unit), lParam);
        return 0;
    }
    // A first half without its second goes on as it came.
    if (high)
        DeliverChar(edit, high, highLParam);
    if (IsHighSurrogate(unit)) {
        if (EditState* live = StateOf(edit)) {
            live->pendingHigh = unit;
            live->pendingLParam = lParam;
        }
        return 0;
    }
    DeliverChar(edit, unit, lParam);
    return 0;
}

LRESULT DialogCode(HWND edit, WPARAM wParam, LPARAM lParam) {
    LRESULT code = CallOriginal(edit, WM_GETDLGCODE, wParam, lParam);
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    if (!msg || msg->message != WM_KEYDOWN)
        return code;
    const auto style = static_cast<DWORD>(GetWindowLongW(edit, GWL_STYLE));
    const bool wantsReturn = (style & ES_MULTILINE) != 0 && (style & ES_WANTRETURN) != 0;
    const bool dialogKey = msg->wParam == VK_ESCAPE || msg->wParam == VK_TAB ||
                           (msg->wParam == VK_RETURN && !wantsReturn);
    if (dialogKey)
        code &= ~static_cast<LRESULT>(DLGC_WANTALLKEYS | DLGC_WANTTAB);
    return code;
}

LRESULT CALLBACK Procedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    EditState* state = StateOf(edit);
    if (!state)
        return DefWindowProcW(edit, message, wParam, lParam);
    switch (message) {
    case WM_KEYDOWN:
        if (NativeDialogEvents* events = EventsFor(edit)) {
            events->OnEditKeyDown(edit, static_cast<unsigned>(wParam), LOWORD(lParam),
                                  HIWORD(lParam));
            return 0;
        }
        break;
    case WM_CHAR:
    case WM_IME_CHAR:
        if (EventsFor(edit))
            return CharUnit(edit, *state, static_cast<wchar_t>(wParam), lParam);
        break;
    case WM_IME_STARTCOMPOSITION:
    case WM_IME_COMPOSITION:
    case WM_IME_ENDCOMPOSITION:
        // The control would insert the committed text itself, behind the
        // logic's back; the default processing sends it as WM_IME_CHAR.
        return DefWindowProcW(edit, message, wParam, lParam);
    case WM_UNDO:
    case EM_UNDO:
    case WM_CUT:
    case WM_PASTE:
    case WM_CLEAR:
        if (NativeDialogEvents* events = state->standard == 0 ? EventsFor(edit) : nullptr) {
            events->OnEditCommand(edit, message);
            return message == WM_UNDO || message == EM_UNDO ? TRUE : 0;
        }
        break;
    case WM_GETDLGCODE:
        return DialogCode(edit, wParam, lParam);
    case WM_GETOBJECT:
        NativeDialog::ReportAccessibilityAsked(edit);
        break;
    case WM_NCDESTROY:
        return EndSubclass(edit, state, message, wParam, lParam);
    default:
        break;
    }
    return CallWindowProcW(state->original, edit, message, wParam, lParam);
}

} // namespace

void SubclassInputEdit(HWND edit) {
    SubclassWindow<EditState>(edit, &Procedure);
}

void EditDefaultKeyDown(HWND edit, unsigned vk, unsigned repCnt, unsigned flags) {
    CallStandard(edit, WM_KEYDOWN, vk, MAKELPARAM(repCnt, flags));
}

void EditDefaultChar(HWND edit, char32_t ch, unsigned repCnt, unsigned flags) {
    for (const wchar_t unit : Utf16Units(ch))
        CallStandard(edit, WM_CHAR, unit, MAKELPARAM(repCnt, flags));
}

void EditDefaultCommand(HWND edit, unsigned message) {
    if (message == EM_SETSEL)
        CallStandard(edit, EM_SETSEL, 0, -1);
    else if (IsEditCommand(message) || message == WM_COPY)
        CallStandard(edit, message, 0, 0);
}
