#include "framework/win32/Win32DialogHost.h"

#include "framework/api/CDialog.h"
#include "framework/api/CWnd.h"
#include "framework/backend/PlatformClient.h"
#include "framework/shared/StandardEdit.h"
#include "framework/shared/Utf16.h"
#include "framework/types/ApplicationResources.h"
#include "framework/types/DialogTemplate.h"
#include "framework/win32/DialogTemplateBlob.h"
#include "framework/win32/Win32ButtonPeer.h"
#include "framework/win32/Win32DialogDriver.h"
#include "framework/win32/Win32EditPeer.h"
#include "framework/win32/Win32Platform.h"
#include "framework/win32/Win32StaticPeer.h"
#include "framework/win32/native/NativeAccessibility.h"
#include "framework/win32/native/NativeControl.h"
#include "framework/win32/native/NativeFonts.h"
#include "framework/win32/native/NativeIcons.h"
#include "framework/win32/native/NativeInputEdit.h"
#include "framework/win32/native/NativeMessageBox.h"
#include "framework/win32/native/NativeModalLoop.h"

namespace {

// The templates' own texts and what the logic writes besides: the face must
// have all their glyphs.
std::vector<std::wstring> ShownTexts(const DialogTemplate& tmpl) {
    std::vector<std::wstring> texts{ToUtf16(std::string(tmpl.shownTexts))};
    for (const ControlTemplate& control : tmpl.controls)
        texts.push_back(ToUtf16(std::string(control.text)));
    return texts;
}

std::unique_ptr<ControlPeer> MakePeer(const ControlTemplate& t, HWND window) {
    switch (t.controlClass) {
    case ControlClass::Edit:
        // The Windows control's default, said explicitly: Wine's edit holds
        // 30,000 by default, and the other backends follow Windows.
        NativeControl::LimitText(window, StandardEdit::kMaxLength);
        return std::make_unique<Win32EditPeer>(t.id, window);
    case ControlClass::Button:
        return std::make_unique<Win32ButtonPeer>(t.id, window);
    case ControlClass::Static:
        break;
    }
    return std::make_unique<Win32StaticPeer>(t.id, window);
}

} // namespace

Win32DialogHost::Win32DialogHost(Win32Platform& platform, CDialog& dialog,
                                 const DialogTemplate& tmpl, HWND owner)
    : m_platform(platform), m_dialog(dialog), m_template(tmpl), m_owner(owner), m_native(*this),
      m_driver(std::make_unique<Win32DialogDriver>(*this, platform)) {}

// The window goes without a word to the dialog, which is being destroyed.
Win32DialogHost::~Win32DialogHost() = default;

bool Win32DialogHost::EnsureCreated() {
    if (m_created)
        return Window() != nullptr;
    m_created = true;
    m_face =
        NativeFonts::DialogFace(ToUtf16(std::string(m_template.fontName)), ShownTexts(m_template));
    // A dialog without an owner goes to the middle of its monitor's work
    // area, where the dialog manager can make it in the first place.
    const DialogTemplateBlob blob(m_template, m_face, m_owner == nullptr);
    return m_native.Create(blob.Data(), m_owner);
}

void Win32DialogHost::Create() {
    if (!EnsureCreated() || m_ended)
        return;
    m_native.Show();
    NativeModalLoop::Pump();
}

int Win32DialogHost::RunModal() {
    if (!EnsureCreated())
        return -1;
    if (!m_ended) {
        m_modal = true;
        m_native.Show();
        if (m_platform.HasModalHook())
            m_native.PostModalStart();
        if (!NativeModalLoop::Run(Window(), [this] { return m_ended; }))
            End(IDCANCEL);
        m_modal = false;
    }
    m_native.DestroyNow(true);
    return m_result;
}

void Win32DialogHost::End(int result) {
    if (m_ended)
        return;
    m_ended = true;
    m_result = result;
    m_native.DropPosted();
    // A modal run's loop ends and destroys the window itself.
    if (!m_modal)
        m_native.DestroyLater();
}

const Win32DialogHost::Control* Win32DialogHost::Find(int id) const {
    for (const Control& control : m_controls)
        if (control.tmpl->id == id && id != IDC_STATIC)
            return &control;
    return nullptr;
}

const Win32DialogHost::Control* Win32DialogHost::FindByWindow(HWND window) const {
    for (const Control& control : m_controls)
        if (control.window == window)
            return &control;
    return nullptr;
}

ControlPeer* Win32DialogHost::Peer(int id) const {
    const Control* control = Find(id);
    return control ? control->peer.get() : nullptr;
}

HWND Win32DialogHost::ControlWindow(int id) const {
    const Control* control = Find(id);
    return control ? control->window : nullptr;
}

ControlPeer* Win32DialogHost::Bind(int id, CWnd& wnd) {
    auto* control = const_cast<Control*>(Find(id));
    if (!control || !control->peer)
        return nullptr;
    control->bound = &wnd;
    return control->peer.get();
}

void Win32DialogHost::Post(unsigned message, WPARAM wParam, LPARAM lParam) {
    if (!m_ended)
        m_native.Post(message, wParam, lParam);
}

int Win32DialogHost::MessageBox(const std::string& text, const std::string& caption,
                                unsigned type) {
    return NativeMessageBox::Show(Window(), ToUtf16(text), ToUtf16(caption), type,
                                  m_platform.ScriptedAnswers());
}

void Win32DialogHost::AppendSystemMenu(unsigned flags, unsigned id, const std::string& text) {
    m_native.AppendSystemMenu(flags, id, ToUtf16(text));
    if ((flags & MF_SEPARATOR) == 0)
        m_appendedCommands.push_back(id & 0xFFF0u);
}

bool Win32DialogHost::IsAppendedCommand(unsigned command) const {
    for (const unsigned appended : m_appendedCommands)
        if (appended == command)
            return true;
    return false;
}

void Win32DialogHost::SetIcon(HICON icon, bool big) {
    (big ? m_bigIcon : m_smallIcon) = icon;
    if (!m_initialising)
        ShowIcon(icon, big);
}

// Each size from its own image of the same resource.
void Win32DialogHost::ShowIcon(HICON icon, bool big) {
    HICON image = m_platform.IconImage(icon, NativeIcons::SizeFor(Window(), big));
    m_native.SetIcon(image ? image : icon, big);
}

// The small icon first: given the big one alone, Wine shrinks it into a small
// icon of its own (and makes the X window's icon data from both), all of it
// done again once the small one follows.
void Win32DialogHost::ShowIcons() {
    if (m_smallIcon)
        ShowIcon(m_smallIcon, false);
    if (m_bigIcon)
        ShowIcon(m_bigIcon, true);
}

DialogDriver& Win32DialogHost::Driver() {
    return *m_driver;
}

void Win32DialogHost::MakePeers() {
    m_controls.reserve(m_template.controls.size());
    for (const ControlTemplate& t : m_template.controls) {
        Control control;
        control.tmpl = &t;
        if (t.id != IDC_STATIC) {
            control.window = m_native.Control(t.id);
            if (control.window)
                control.peer = MakePeer(t, control.window);
        }
        m_controls.push_back(std::move(control));
    }
}

bool Win32DialogHost::OnInit(HWND) {
    MakePeers();
    m_initialising = true;
    const bool defaultFocus = m_dialog.HandleInitDialog() != 0;
    m_initialising = false;
    ShowIcons();
    return defaultFocus;
}

void Win32DialogHost::OnCommand(int id) {
    m_dialog.HandleCommand(static_cast<unsigned>(id), BN_CLICKED);
}

bool Win32DialogHost::OnSysCommand(unsigned id, LPARAM lParam) {
    const unsigned command = id & 0xFFF0u;
    if (command != SC_CLOSE && !IsAppendedCommand(command))
        return false;
    m_dialog.HandleSysCommand(id, lParam);
    return true;
}

void Win32DialogHost::OnPosted(unsigned message, WPARAM wParam, LPARAM lParam) {
    if (!m_ended)
        m_dialog.HandlePosted(message, wParam, lParam);
}

void Win32DialogHost::OnHelpKey() {
    m_dialog.HandleHelp();
}

void Win32DialogHost::OnDestroyed() {
    if (!m_ended) {
        m_ended = true;
        m_result = IDCANCEL;
    }
    m_dialog.HandleDestroy();
}

// Unbound edits, and edits the template does not name, get the control's
// own processing.
void Win32DialogHost::OnEditKeyDown(HWND edit, unsigned vk, unsigned repCnt, unsigned flags) {
    const Control* control = FindByWindow(edit);
    if (control && control->bound)
        control->bound->OnKeyDown(vk, repCnt, flags);
    else
        EditDefaultKeyDown(edit, vk, repCnt, flags);
}

void Win32DialogHost::OnEditChar(HWND edit, char32_t ch, unsigned repCnt, unsigned flags) {
    const Control* control = FindByWindow(edit);
    if (control && control->bound)
        control->bound->OnChar(static_cast<unsigned>(ch), repCnt, flags);
    else
        EditDefaultChar(edit, ch, repCnt, flags);
}

void Win32DialogHost::OnEditCommand(HWND edit, unsigned message) {
    const Control* control = FindByWindow(edit);
    if (control && control->bound)
        control->bound->OnEditCommand(message);
    else
        EditDefaultCommand(edit, message);
}

void Win32DialogHost::OnDpiChanged() {
    ShowIcons();
}

// The controls whose text does not say what they are get their names before
// the first question is answered, once the controls are there.
void Win32DialogHost::OnAccessibilityAsked() {
    const ApplicationResources* resources = ClientResources();
    if (m_named || m_controls.empty() || !resources)
        return;
    m_named = true;
    for (const Control& control : m_controls)
        if (const std::string_view name = resources->AccessibleName(control.tmpl->id);
            !name.empty() && control.window)
            m_platform.Accessibility().Name(control.window, ToUtf16(std::string(name)));
}

void Win32DialogHost::OnModalStart() {
    m_platform.PlayModalHook(m_dialog, Driver(), *this);
}
