// What a managed backend gets from the shared host: the control kinds read
// from the template, the system menu with its own Close first, building
// once, and the end of a dialog.
#include "ManagedDialog.h"

#include "framework/backend/Platform.h"
#include "framework/shared/ControlKind.h"
#include "framework/shared/ManagedDialogHost.h"
#include "framework/types/KeyCodes.h"
#include "framework/types/WinDefs.h"

#include <gtest/gtest.h>

namespace {

struct KindCase {
    ControlClass controlClass;
    std::uint32_t style;
    std::uint32_t exStyle;
    ControlKind kind;
    TextAlignment alignment;
};

class ControlKindTable : public ::testing::TestWithParam<KindCase> {};

TEST_P(ControlKindTable, Read) {
    const KindCase& c = GetParam();
    ControlTemplate t;
    t.controlClass = c.controlClass;
    t.style = WS_CHILD | WS_VISIBLE | c.style;
    t.exStyle = c.exStyle;
    EXPECT_EQ(KindOf(t), c.kind);
    EXPECT_EQ(AlignmentOf(t), c.alignment);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ControlKindTable,
    ::testing::Values(
        KindCase{ControlClass::Static, SS_LEFT, 0, ControlKind::Static, TextAlignment::Left},
        KindCase{ControlClass::Static, SS_CENTER | SS_NOPREFIX, 0, ControlKind::Static,
                 TextAlignment::Center},
        KindCase{ControlClass::Static, SS_RIGHT, 0, ControlKind::Static, TextAlignment::Right},
        KindCase{ControlClass::Static, SS_ICON, 0, ControlKind::Icon, TextAlignment::Left},
        KindCase{ControlClass::Button, BS_PUSHBUTTON | WS_TABSTOP, 0, ControlKind::Button,
                 TextAlignment::Left},
        KindCase{ControlClass::Button, BS_DEFPUSHBUTTON, 0, ControlKind::Button,
                 TextAlignment::Left},
        KindCase{ControlClass::Button, BS_AUTOCHECKBOX, 0, ControlKind::Check, TextAlignment::Left},
        KindCase{ControlClass::Button, BS_GROUPBOX, 0, ControlKind::Frame, TextAlignment::Left},
        KindCase{ControlClass::Edit, ES_LEFT, 0, ControlKind::Edit, TextAlignment::Left},
        KindCase{ControlClass::Edit, ES_CENTER, 0, ControlKind::Edit, TextAlignment::Center},
        KindCase{ControlClass::Edit, ES_RIGHT | ES_MULTILINE, 0, ControlKind::Edit,
                 TextAlignment::Right},
        // WS_EX_RIGHT right-aligns an edit whatever its style says.
        KindCase{ControlClass::Edit, ES_CENTER, WS_EX_RIGHT, ControlKind::Edit,
                 TextAlignment::Right},
        // On a static, WS_EX_RIGHT is no alignment of the text.
        KindCase{ControlClass::Static, SS_LEFT, WS_EX_RIGHT, ControlKind::Static,
                 TextAlignment::Left}));

class NoPlatform : public Platform {
public:
    std::unique_ptr<DialogHost> CreateDialogHost(CDialog&, const DialogTemplate&,
                                                 CDialog*) override {
        return nullptr;
    }
    bool OpenHelp(const std::string&, const std::string&) override { return false; }
    int MessageBox(const std::string&, const std::string&, unsigned) override { return IDOK; }
};

// The toolkit's part in its smallest form: "build", "show" and "close:N"
// into the log.
class SmallHost : public ManagedDialogHost {
public:
    SmallHost(Platform& platform, CDialog& dialog, Log& log)
        : ManagedDialogHost(platform, dialog, SmallTemplate()), m_log(log) {}

    int RunModal() override {
        EnsureBuilt();
        if (!IsEnded())
            End(IDCANCEL);
        return Result();
    }
    int MessageBox(const std::string&, const std::string&, unsigned) override { return IDOK; }
    void SetIcon(HICON, bool) override {}

private:
    void ShowFocus(std::size_t, FocusReason) override {}
    void BuildWindow() override {
        m_log.Add("build");
        for (const ControlTemplate& t : Template().controls) {
            if (t.controlClass == ControlClass::Edit)
                AddEdit(t, MemoryEdit(t));
            else
                AddControl(t, MemoryControl(t));
        }
    }
    void ShowWindow() override { m_log.Add("show"); }
    void CloseWindow() override { m_log.Add("close:" + std::to_string(Result())); }

    Log& m_log;
};

class ManagedHost : public ::testing::Test {
protected:
    Log m_log;
    LoggingApp m_app{m_log};
    NoPlatform m_platform;
    LoggingDialog m_dialog{m_log};
    SmallHost m_host{m_platform, m_dialog, m_log};
};

TEST_F(ManagedHost, TheSystemMenuShowsItsOwnCloseFirst) {
    m_host.AppendSystemMenu(MF_SEPARATOR, 0, "");
    m_host.AppendSystemMenu(MF_STRING, 0x10, "&About...");
    ASSERT_EQ(m_host.SystemMenu().size(), 2u);
    const std::vector<ManagedDialogHost::MenuItem> shown = m_host.ShownSystemMenu();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].id, static_cast<unsigned>(SC_CLOSE));
    EXPECT_EQ(shown[0].flags, 0u);
    EXPECT_EQ(shown[0].text, "&Close");
    EXPECT_EQ(shown[1].flags, static_cast<unsigned>(MF_SEPARATOR));
    EXPECT_EQ(shown[2].id, 0x10u);
    EXPECT_EQ(shown[2].text, "&About...");
}

TEST_F(ManagedHost, CreateBuildsOnceAndShowsWhileTheDialogLives) {
    m_host.Create();
    m_host.Create();
    EXPECT_EQ(m_log.Take(), "build show show");
    EXPECT_EQ(m_host.Driver().FocusedControl(), kEditId);
    m_host.End(IDOK);
    m_host.Create();
    EXPECT_EQ(m_log.Take(), "close:1 destroy");
}

TEST_F(ManagedHost, EndsOnceDroppingWhatWasPostedAndTakingNoInput) {
    CWnd wnd;
    m_host.Create();
    ASSERT_NE(m_host.Bind(kEditId, wnd), nullptr);
    EXPECT_EQ(m_host.Bind(99, wnd), nullptr);
    m_log.Take();
    m_host.Post(0x401, 0, 0);
    m_host.End(IDCANCEL);
    m_host.End(IDOK);
    m_host.Driver().Type({.vk = VK_ESCAPE, .ch = 0x1B});
    m_host.Driver().Click(kCheckId);
    m_host.Driver().SysCommand(SC_CLOSE);
    EXPECT_EQ(m_log.Take(), "close:2 destroy");
    EXPECT_TRUE(m_host.IsEnded());
    EXPECT_EQ(m_host.Result(), IDCANCEL);
    EXPECT_EQ(m_host.Driver().ControlCheck(kCheckId), BST_UNCHECKED);
}

TEST_F(ManagedHost, ScriptedInputGoesToTheManager) {
    EXPECT_EQ(m_host.RunModal(), IDCANCEL);
    SmallHost host(m_platform, m_dialog, m_log);
    host.Create();
    m_log.Take();
    host.Driver().Click(kCheckId);
    host.Driver().Type({.vk = VK_TAB});
    host.Driver().SelectWithMouse(kNotesId, 0, 0);
    host.Driver().SysCommand(SC_CLOSE);
    EXPECT_EQ(m_log.Take(), "command:11 sys:f060");
    EXPECT_EQ(host.Driver().ControlCheck(kCheckId), BST_CHECKED);
    EXPECT_EQ(host.Driver().FocusedControl(), kNotesId);
}

} // namespace
