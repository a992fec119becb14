#include "framework/headless/HeadlessDialogHost.h"

#include "framework/headless/HeadlessControls.h"
#include "framework/headless/HeadlessEdit.h"
#include "framework/headless/HeadlessPlatform.h"
#include "framework/shared/ControlKind.h"
#include "framework/shared/StandardEdit.h"
#include "framework/types/DialogTemplate.h"

HeadlessDialogHost::HeadlessDialogHost(HeadlessPlatform& platform, CDialog& dialog,
                                       const DialogTemplate& tmpl)
    : ManagedDialogHost(platform, dialog, tmpl), m_platform(platform) {}

HeadlessDialogHost::~HeadlessDialogHost() = default;

void HeadlessDialogHost::BuildWindow() {
    for (const ControlTemplate& t : Template().controls) {
        const std::string text(t.text);
        switch (KindOf(t)) {
        case ControlKind::Edit:
            AddEdit(t, std::make_unique<HeadlessEdit>(t.id, StandardEdit::CreationStyle(t.style),
                                                      text, t.cy));
            break;
        case ControlKind::Button:
        case ControlKind::Check:
        case ControlKind::Frame:
            AddControl(t, std::make_unique<HeadlessButton>(t.id, text));
            break;
        case ControlKind::Icon:
        case ControlKind::Static:
            AddControl(t, std::make_unique<HeadlessStatic>(t.id, text));
            break;
        }
    }
}

int HeadlessDialogHost::RunModal() {
    Create();
    if (!IsEnded())
        m_platform.PlayModalHook(Dialog(), *this, *this);
    if (!IsEnded())
        End(0);
    return Result();
}

int HeadlessDialogHost::MessageBox(const std::string& text, const std::string& caption,
                                   unsigned type) {
    return m_platform.Answer(text, caption, type);
}

void HeadlessDialogHost::SetIcon(HICON icon, bool big) {
    (big ? m_bigIcon : m_smallIcon) = icon;
}

void HeadlessDialogHost::EditCommand(int id, unsigned message) {
    if (const std::optional<std::size_t> index = Manager().IndexOf(id))
        Manager().EditCommand(*index, message);
}

void HeadlessDialogHost::TypeText(std::u32string_view text) {
    Manager().TypeText(Manager().FocusIndex(), text);
}
