#include "framework/web/WebDialogHost.h"

#include "framework/api/CDialog.h"
#include "framework/backend/PlatformClient.h"
#include "framework/shared/ControlKind.h"
#include "framework/shared/MemoryClipboard.h"
#include "framework/shared/StandardEdit.h"
#include "framework/shared/Utf8.h"
#include "framework/types/ApplicationResources.h"
#include "framework/types/DialogTemplate.h"
#include "framework/types/KeyCodes.h"
#include "framework/web/WebControls.h"
#include "framework/web/WebDom.h"
#include "framework/web/WebEdit.h"
#include "framework/web/WebKeyTranslator.h"
#include "framework/web/WebLayout.h"
#include "framework/web/WebMessageBox.h"
#include "framework/web/WebPlatform.h"
#include "framework/web/WebScriptedInput.h"
#include "framework/web/XpmPicture.h"

namespace {

std::string FrameworkWords(FrameworkText text) {
    const ApplicationResources* resources = ClientResources();
    return std::string(resources ? resources->Text(text) : std::string_view());
}

} // namespace

WebDialogHost::WebDialogHost(WebPlatform& platform, CDialog& dialog, const DialogTemplate& tmpl,
                             WebDialogHost* owner)
    : ManagedDialogHost(platform, dialog, tmpl), m_platform(platform), m_owner(owner) {}

WebDialogHost::~WebDialogHost() {
    if (m_handle >= 0) {
        WebEvents::Unregister(m_handle);
        zeitel_web_destroy(m_handle);
    }
}

void WebDialogHost::BuildWindow() {
    std::int32_t metrics[2] = {0, 0};
    zeitel_web_measure(WebLayout::FontOf(Template()).c_str(), DialogUnits::kLetters, metrics);
    m_units = DialogUnits::FromMetrics(metrics[0], metrics[1]);
    const WebDialogLayout layout = WebLayout::Dialog(Template(), m_units);
    m_handle = zeitel_web_create_dialog(
        m_owner ? 1 : 0, layout.elementId.c_str(), std::string(layout.caption).c_str(),
        layout.families.c_str(), layout.fontPixels, layout.width, layout.height,
        FrameworkWords(FrameworkText::CloseMenuItem).c_str());
    WebEvents::Register(m_handle, *this);
    const std::vector<ControlTemplate>& controls = Template().controls;
    m_edits.assign(controls.size(), nullptr);
    m_buttons.assign(controls.size(), nullptr);
    for (std::size_t i = 0; i < controls.size(); ++i)
        MakeControl(i, controls[i], WebLayout::Place(controls[i], m_units, ClientResources()));
    zeitel_web_show(m_handle);
}

void WebDialogHost::MakeControl(std::size_t index, const ControlTemplate& t,
                                const WebControlLayout& control) {
    const int at = static_cast<int>(index);
    const DialogUnits::Rect& rect = control.rect;
    zeitel_web_add_control(m_handle, at, static_cast<int>(control.kind), control.id,
                           control.symbol.c_str(), std::string(control.text).c_str(), rect.x,
                           rect.y, rect.width, rect.height, std::string(control.name).c_str(),
                           control.flags, static_cast<int>(control.alignment));
    switch (control.kind) {
    case ControlKind::Edit: {
        auto edit = std::make_unique<WebEdit>(m_handle, at, t.id,
                                              StandardEdit::CreationStyle(t.style), t.cy);
        m_edits[index] = edit.get();
        edit->SetText(std::string(control.text));
        AddEdit(t, std::move(edit));
        return;
    }
    case ControlKind::Button:
    case ControlKind::Check:
    case ControlKind::Frame: {
        auto button = std::make_unique<WebButton>(m_handle, at, t.id, std::string(control.text));
        m_buttons[index] = button.get();
        AddControl(t, std::move(button));
        return;
    }
    case ControlKind::Icon:
        DrawIcon(at, control.iconId, 32);
        [[fallthrough]];
    case ControlKind::Static:
        AddControl(t, std::make_unique<WebStatic>(m_handle, at, t.id, std::string(control.text)));
        return;
    }
}

// The icon's picture of that size, else its first.
void WebDialogHost::DrawIcon(int index, int iconId, int size) {
    const ApplicationResources* resources = ClientResources();
    if (!resources)
        return;
    const std::vector<IconPicture> pictures = resources->IconPictures(iconId);
    const IconPicture* chosen = pictures.empty() ? nullptr : &pictures.front();
    for (const IconPicture& picture : pictures)
        if (picture.size == size)
            chosen = &picture;
    const RgbaPicture rgba = chosen ? ReadXpm(chosen->xpm) : RgbaPicture{};
    if (rgba.pixels.empty() || rgba.width != rgba.height)
        return;
    zeitel_web_draw_icon(m_handle, index, rgba.width, rgba.pixels.data(),
                         std::string(resources->IconDescription(iconId)).c_str());
}

int WebDialogHost::RunModal() {
    EnsureBuilt();
    if (!IsEnded() && !m_owner)
        zeitel_web_set_state("ready");
    if (!IsEnded() && !m_platform.PlayModalHook(Dialog(), *this, *this)) {
        // The dialog's modal loop: only its own events; what the page sent
        // others while this one is modal (it keeps them inert) is dropped.
        while (!IsEnded()) {
            const WebEvent event = WebEvents::Next();
            if (event.dialog == m_handle)
                Handle(event);
        }
    }
    if (!IsEnded())
        End(IDCANCEL);
    return Result();
}

void WebDialogHost::CloseWindow() {
    if (m_handle >= 0) {
        WebEvents::Unregister(m_handle);
        zeitel_web_destroy(m_handle);
        m_handle = -1;
    }
    if (m_owner)
        m_owner->Refocus();
}

int WebDialogHost::MessageBox(const std::string& text, const std::string& caption, unsigned type) {
    return WebMessageBox::Show(this, text, caption, type, m_platform.ScriptedAnswers(),
                               m_platform.ScriptedInput());
}

void WebDialogHost::SetIcon(HICON icon, bool big) {
    // The page's own icon stands for the big one; the caption shows the
    // small one.
    if (!big && m_handle >= 0)
        DrawIcon(-1, icon.resourceId, 16);
}

void WebDialogHost::Refocus() const {
    if (m_handle >= 0)
        zeitel_web_refocus(m_handle);
}

void WebDialogHost::ShowFocus(std::size_t index, FocusReason) {
    zeitel_web_focus(m_handle, static_cast<int>(index));
}

bool WebDialogHost::ShowSystemMenu() {
    OpenSystemMenu(-1, -1);
    return true;
}

void WebDialogHost::OpenSystemMenu(int x, int y) {
    if (IsEnded())
        return;
    for (const MenuItem& item : ShownSystemMenu()) {
        zeitel_web_menu_item(m_handle, (item.flags & MF_SEPARATOR) != 0 ? 1 : 0,
                             static_cast<int>(item.id), item.text.c_str());
    }
    zeitel_web_open_menu(m_handle, x, y);
}

std::optional<std::size_t> WebDialogHost::Target(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= Template().controls.size())
        return std::nullopt;
    return static_cast<std::size_t>(index);
}

void WebDialogHost::Handle(const WebEvent& event) {
    if (IsEnded())
        return;
    switch (event.kind) {
    case WebEvent::Kind::Key: {
        if (event.hasClipboard)
            MemoryClipboard::SetText(event.clipboard);
        const DomKey key{event.key, event.code, event.location, event.shift, event.ctrl, event.alt};
        Manager().KeyTo(Target(event.index), WebKeyTranslator::Stroke(key));
        break;
    }
    case WebEvent::Kind::Text:
        TypeText(event.index, event.text);
        break;
    case WebEvent::Kind::Click:
        ClickAt(event.index, event.Tick());
        break;
    case WebEvent::Kind::Focus:
        if (const auto index = Target(event.index))
            Manager().NoteFocus(*index);
        break;
    case WebEvent::Kind::Select:
        if (const auto index = Target(event.index))
            Manager().SelectWithMouse(Template().controls[*index].id, event.Anchor(),
                                      event.Caret());
        break;
    case WebEvent::Kind::SysCommand:
        Manager().SysCommand(static_cast<unsigned>(event.Command()));
        break;
    case WebEvent::Kind::SystemMenu:
        OpenSystemMenu(event.X(), event.Y());
        break;
    case WebEvent::Kind::Resync:
        if (const auto index = Target(event.index); index && m_edits[*index])
            m_edits[*index]->Resync();
        break;
    default:
        break;
    }
}

// Text without a key, as an input method delivers what it commits: its
// key-down, then the characters, each checked as a typed one would be;
// the element then shows what the model kept.
void WebDialogHost::TypeText(int index, const std::string& text) {
    const std::optional<std::size_t> target = Target(index);
    Manager().TypeText(target, DecodeUtf8(text));
    if (target && m_edits[*target] && !IsEnded())
        m_edits[*target]->Resync();
}

// A click on a button, or on a check box that the browser has ticked
// already (tick: how it stands now), which the manager then only reports.
void WebDialogHost::ClickAt(int index, int tick) {
    const std::optional<std::size_t> target = Target(index);
    WebButton* button = target ? m_buttons[*target] : nullptr;
    if (!button)
        return;
    if (tick >= 0 && KindOf(Template().controls[*target]) == ControlKind::Check) {
        button->NoteCheck(tick != 0 ? BST_CHECKED : BST_UNCHECKED);
        Manager().Command(button->Id());
    } else {
        Manager().Click(button->Id());
    }
}

std::optional<std::size_t> WebDialogHost::LiveIndex(int id) const {
    return IsLive() ? Manager().IndexOf(id) : std::nullopt;
}

// Scripted input: as the page's events where the platform has a driver,
// else straight into the manager.
void WebDialogHost::Type(const KeyStroke& key) {
    WebScriptedInput* input = m_platform.ScriptedInput();
    if (!input) {
        ManagedDialogHost::Type(key);
        return;
    }
    if (!IsLive())
        return;
    const std::optional<std::size_t> focus = Manager().FocusIndex();
    const int index = focus ? static_cast<int>(*focus) : -1;
    if (key.vk == VK_PROCESSKEY && key.ch != 0) {
        // What an input method commits, without a key of its own.
        input->Text(m_handle, index, EncodeUtf8(key.ch));
    } else if (key.vk == 0) {
        // A character sent by a program, without a key.
        Manager().KeyTo(focus, key);
    } else {
        DomKey dom = WebKeyTranslator::ToDom(key.vk, key.ch, key.shift, key.ctrl);
        dom.alt = key.alt;
        input->Key(m_handle, index, dom, MemoryClipboard::Text());
    }
    WebEvents::Drain();
}

void WebDialogHost::Click(int id) {
    WebScriptedInput* input = m_platform.ScriptedInput();
    if (!input) {
        ManagedDialogHost::Click(id);
    } else if (const std::optional<std::size_t> index = LiveIndex(id)) {
        input->Click(m_handle, static_cast<int>(*index));
        WebEvents::Drain();
    }
}

void WebDialogHost::SelectWithMouse(int id, int start, int end) {
    WebScriptedInput* input = m_platform.ScriptedInput();
    const std::optional<std::size_t> index = LiveIndex(id);
    if (!input) {
        ManagedDialogHost::SelectWithMouse(id, start, end);
    } else if (index && m_edits[*index]) {
        input->Select(m_handle, static_cast<int>(*index), start, end);
        WebEvents::Drain();
    }
}

std::string WebDialogHost::ControlText(int id) const {
    const WebScriptedInput* input = m_platform.ScriptedInput();
    const std::optional<std::size_t> index = LiveIndex(id);
    if (!input || !index || !m_edits[*index])
        return DialogDriverBase::ControlText(id);
    return input->Value(m_handle, static_cast<int>(*index));
}

int WebDialogHost::ControlCheck(int id) const {
    const WebScriptedInput* input = m_platform.ScriptedInput();
    const std::optional<std::size_t> index = LiveIndex(id);
    if (!input || !index || KindOf(Template().controls[*index]) != ControlKind::Check)
        return DialogDriverBase::ControlCheck(id);
    return input->Checked(m_handle, static_cast<int>(*index)) ? BST_CHECKED : BST_UNCHECKED;
}

std::pair<std::uint32_t, std::uint32_t> WebDialogHost::ControlSelection(int id) const {
    const WebScriptedInput* input = m_platform.ScriptedInput();
    const std::optional<std::size_t> index = LiveIndex(id);
    if (!input || !index || !m_edits[*index])
        return DialogDriverBase::ControlSelection(id);
    return input->Selection(m_handle, static_cast<int>(*index));
}
