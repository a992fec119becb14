// The main window and the About box on real widgets: layout, fonts, names
// for assistive technology, the dialog manager's keys and mnemonics, the
// exit question, the system menu and the About box, help on F1, the input
// line's context menu and the modifier keys alone.
#include "framework/api/FrameworkObserver.h"
#include "framework/backend/HelpAddress.h"
#include "framework/backend/Platform.h"
#include "framework/qt/ControlNames.h"
#include "framework/qt/FontChoice.h"
#include "framework/qt/HelpOpener.h"
#include "framework/qt/QtDialogHost.h"
#include "framework/qt/QtDialogUnits.h"
#include "framework/qt/QtDialogWindow.h"
#include "framework/qt/QtMessageBox.h"
#include "framework/qt/QtPlatform.h"
#include "framework/types/DialogTemplate.h"
#include "framework/types/KeyCodes.h"
#include "resources/ResourceIds.h"
#include "resources/Version.h"
#include "tests/ui/ScopedLanguage.h"
#include "ui/CAboutDlg.h"
#include "ui/CCalcInputEdit.h"
#include "ui/CZeitelApp.h"
#include "ui/CZeitelDlg.h"
#include "ui/KeyScript.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

class QtDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_programDir.isValid());
        m_platform.SetModulePath(m_programDir.filePath(QStringLiteral("zeitel")).toStdString());
        m_platform.SetScripted(true);
        m_platform.SetHelpLauncher([this](const QUrl& url, const HelpOpener::Verdict& verdict) {
            m_opened.push_back(url);
            verdict(m_launcherWorks);
        });
        SetPlatform(&m_platform);
        m_app.InitApplication();
        QtMessageBox::ClearShown();
    }
    void TearDown() override { SetPlatform(nullptr); }

    void MakeHelpPage() {
        QFile page(m_programDir.filePath(QStringLiteral("zeitel.html")));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<html></html>");
    }

    // The main window, shown and active, so that real key events reach it
    // the way the window system delivers them.
    void OpenMain() {
        ASSERT_EQ(m_dlg.Create(), 1);
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window(m_dlg)));
    }

    static QtDialogHost& Host(CDialog& dialog) {
        return *dynamic_cast<QtDialogHost*>(dialog.Host());
    }
    static QtDialogWindow* Window(CDialog& dialog) { return Host(dialog).Window(); }
    QWidget* Widget(int id) { return Host(m_dlg).ControlWidget(id); }
    DialogDriver& Driver() { return *m_dlg.Driver(); }

    void Play(const char* script) {
        std::vector<ScriptStep> steps;
        ScriptError error;
        ASSERT_TRUE(ParseKeyScript(script, steps, error)) << error.message;
        for (const ScriptStep& step : steps) {
            PlayStep(step, Driver());
        }
    }

    QTemporaryDir m_programDir;
    QtPlatform m_platform;
    std::vector<QUrl> m_opened;
    bool m_launcherWorks = true;
    CZeitelApp m_app;
    CZeitelDlg m_dlg;
};

std::string Describe(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

// Runs check on the modal window once it is up, from inside its modal run.
void WhenModal(const QString& objectName, std::function<void(QWidget*)> check) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, objectName, check] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == objectName) {
            poll->stop();
            poll->deleteLater();
            check(modal);
        }
    });
    poll->start(5);
}

TEST_F(QtDialogs, EveryControlStandsAtItsTemplateRectangle) {
    CAboutDlg about;
    ASSERT_EQ(m_dlg.Create(), 1);
    ASSERT_EQ(about.Create(), 1);
    for (CDialog* dialog : {static_cast<CDialog*>(&m_dlg), static_cast<CDialog*>(&about)}) {
        QtDialogHost& host = Host(*dialog);
        const DialogTemplate& tmpl = host.Template();
        SCOPED_TRACE(tmpl.id);
        const DialogUnits units = QtDialogUnits::ForFont(host.Window()->font());
        ASSERT_GT(units.BaseX(), 0);
        EXPECT_EQ(host.Window()->size(), QSize(units.ToPixelsX(tmpl.cx), units.ToPixelsY(tmpl.cy)));
        const QRect inside(QPoint(0, 0), host.Window()->size());
        const auto children = host.Window()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(static_cast<std::size_t>(children.size()), tmpl.controls.size());
        ASSERT_EQ(host.ControlCount(), tmpl.controls.size());
        for (std::size_t i = 0; i < tmpl.controls.size(); ++i) {
            const QRect actual = host.ControlAt(i)->geometry();
            const QRect expected = QtDialogUnits::ToPixels(units, host.TemplateRect(i));
            EXPECT_EQ(actual, expected)
                << "control " << i << ": " << Describe(actual) << " for " << Describe(expected);
            EXPECT_TRUE(inside.contains(actual)) << "control " << i << ": " << Describe(actual);
        }
    }
}

// The faces Qt draws text with in font (its own, or one it falls back to
// for what the font lacks), and whether a character is left without a
// glyph of any face (glyph 0, the missing-glyph box).
struct Drawn {
    QStringList faces;
    bool missing = false;
};

Drawn DrawnWith(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    Drawn drawn;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        drawn.faces << run.rawFont().familyName();
        drawn.missing = drawn.missing || run.glyphIndexes().contains(0);
    }
    return drawn;
}

// Each dialog's face is one of the program's Japanese ones for its kind,
// and it draws every Japanese character of the dialog's texts itself;
// nothing is missing, whichever faces draw the Latin letters.
TEST_F(QtDialogs, JapaneseTextHasAJapaneseFont) {
    CAboutDlg about;
    ASSERT_EQ(m_dlg.Create(), 1);
    ASSERT_EQ(about.Create(), 1);
    const struct {
        CDialog* dialog;
        QStringList families;
    } cases[] = {
        {&m_dlg, FontChoice::FixedPitchJapanese()},
        {&about, FontChoice::ProportionalJapanese()},
    };
    for (const auto& c : cases) {
        const QFont font = Window(*c.dialog)->font();
        const QString family = QFontInfo(font).family();
        SCOPED_TRACE(family.toStdString());
        EXPECT_TRUE(c.families.contains(family));
        const DialogTemplate& tmpl = Host(*c.dialog).Template();
        QString texts = QString::fromUtf8(tmpl.shownTexts.data(),
                                          static_cast<qsizetype>(tmpl.shownTexts.size()));
        for (const ControlTemplate& control : tmpl.controls)
            texts +=
                QString::fromUtf8(control.text.data(), static_cast<qsizetype>(control.text.size()));
        QString japanese;
        for (const QChar ch : texts)
            if (ch.unicode() > 0x7f)
                japanese += ch;
        ASSERT_FALSE(japanese.isEmpty());
        const Drawn whole = DrawnWith(font, texts);
        EXPECT_FALSE(whole.missing) << whole.faces.join(u',').toStdString();
        const Drawn own = DrawnWith(font, japanese);
        EXPECT_FALSE(own.missing);
        EXPECT_EQ(own.faces.join(u',').toStdString(), family.toStdString())
            << japanese.toStdString();
    }
}

TEST_F(QtDialogs, ControlsCarryTheirIdsAndAccessibleNames) {
    ASSERT_EQ(m_dlg.Create(), 1);
    const struct {
        int id;
        const char* objectName;
        const char* accessibleName;
    } cases[] = {
        {IDC_INPUT, "IDC_INPUT", "Input"},
        {IDC_RESULT, "IDC_RESULT", "Result"},
        {IDC_SIGN, "IDC_SIGN", "Sign"},
        {IDC_SIGN_BUTTON, "IDC_SIGN_BUTTON", "Toggle sign"},
        {IDC_OPERATOR, "IDC_OPERATOR", "Operator"},
        {IDC_MEMORY, "IDC_MEMORY", "Memory"},
        {IDC_ABS, "IDC_ABS", "Abs."},
        {IDC_DAY, "IDC_DAY", "Day"},
        {IDC_HOUR, "IDC_HOUR", "Hour"},
        {IDC_MIN, "IDC_MIN", "Min."},
        {IDC_SEC, "IDC_SEC", "Sec."},
    };
    for (const auto& c : cases) {
        QWidget* widget = Widget(c.id);
        ASSERT_NE(widget, nullptr) << c.objectName;
        EXPECT_EQ(widget->objectName().toStdString(), c.objectName);
        QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(a11y, nullptr) << c.objectName;
        EXPECT_EQ(a11y->text(QAccessible::Name).toStdString(), c.accessibleName) << c.objectName;
    }
}

TEST_F(QtDialogs, TabFollowsTheTemplateOrderOfTabStops) {
    ASSERT_EQ(m_dlg.Create(), 1);
    EXPECT_EQ(Driver().FocusedControl(), IDC_INPUT);
    const int forward[] = {IDC_DAY, IDC_HOUR, IDC_MIN, IDC_SEC, IDC_RESULT, IDC_INPUT};
    for (const int id : forward) {
        Play("{Tab}");
        EXPECT_EQ(Driver().FocusedControl(), id);
    }
    Play("{Shift+Tab}");
    EXPECT_EQ(Driver().FocusedControl(), IDC_RESULT);
    // As the native dialog manager: Ctrl makes no difference.
    Play("{Ctrl+Tab}");
    EXPECT_EQ(Driver().FocusedControl(), IDC_INPUT);
    EXPECT_EQ(Window(m_dlg)->focusWidget(), Widget(IDC_INPUT));
}

// The dialog manager decides where the focus is and the window shows it on
// the real widgets; where Qt moves it itself (a click into an edit), the
// manager follows.
TEST_F(QtDialogs, TheFocusOnTheWidgetsIsTheDialogManagers) {
    OpenMain();
    Play("{Tab}");
    EXPECT_EQ(Window(m_dlg)->focusWidget(), Widget(IDC_DAY));
    QTest::mouseClick(Widget(IDC_RESULT), Qt::LeftButton);
    EXPECT_EQ(Driver().FocusedControl(), IDC_RESULT);
    // A click on a box leaves the focus where it was.
    QTest::mouseClick(Widget(IDC_HOUR), Qt::LeftButton);
    EXPECT_EQ(Driver().ControlCheck(IDC_HOUR), 1);
    EXPECT_EQ(Driver().FocusedControl(), IDC_RESULT);
    EXPECT_EQ(Window(m_dlg)->focusWidget(), Widget(IDC_RESULT));
}

TEST_F(QtDialogs, RealKeyEventsTypeIntoTheInputLine) {
    OpenMain();
    QTest::keyClicks(Widget(IDC_INPUT), QStringLiteral("1:30"));
    QTest::keyClick(Widget(IDC_INPUT), Qt::Key_Plus, Qt::ShiftModifier);
    EXPECT_EQ(Driver().ControlText(IDC_INPUT), "1:30");
    EXPECT_EQ(Driver().ControlText(IDC_RESULT), "0d  0h  1m  30s");
    EXPECT_EQ(Driver().ControlText(IDC_OPERATOR), "＋");
    // Enter in the input line is the engine's, never the dialog's.
    QTest::keyClicks(Widget(IDC_INPUT), QStringLiteral("45"));
    QTest::keyClick(Widget(IDC_INPUT), Qt::Key_Return);
    EXPECT_FALSE(m_dlg.IsEnded());
    EXPECT_EQ(Driver().ControlText(IDC_INPUT), "2:15");
}

// Real key events of the modifier keys, pressed alone after a negative
// result, and the copies: none is a keystroke of the input line, so the
// result stays the accumulator, sign and all; the copies still copy.
TEST_F(QtDialogs, ModifierKeysAloneAndCopiesAreNoKeystrokes) {
    OpenMain();
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Shift, Qt::NoModifier},   {Qt::Key_Control, Qt::NoModifier},
        {Qt::Key_Alt, Qt::NoModifier},     {Qt::Key_AltGr, Qt::NoModifier},
        {Qt::Key_Meta, Qt::NoModifier},    {Qt::Key_Super_L, Qt::NoModifier},
        {Qt::Key_Super_R, Qt::NoModifier}, {Qt::Key_CapsLock, Qt::NoModifier},
        {Qt::Key_C, Qt::ControlModifier},  {Qt::Key_Insert, Qt::ControlModifier},
    };
    for (const auto& [key, modifiers] : keys) {
        SCOPED_TRACE(key);
        QGuiApplication::clipboard()->clear();
        Play(" 3-5{Enter}");
        // As the window system sends them: QTest has no text for some.
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(Widget(IDC_INPUT), &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QCoreApplication::sendEvent(Widget(IDC_INPUT), &release);
        if (modifiers == Qt::ControlModifier) {
            EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("0:2"));
        }
        QTest::keyClick(Widget(IDC_INPUT), Qt::Key_Plus, Qt::ShiftModifier);
        QTest::keyClicks(Widget(IDC_INPUT), QStringLiteral("1"));
        QTest::keyClick(Widget(IDC_INPUT), Qt::Key_Return);
        EXPECT_EQ(Driver().ControlText(IDC_INPUT), "0:1");
        EXPECT_EQ(m_dlg.Negative(), 1);
    }
}

// The input line's own context menu: each edit is checked as a key is and
// is taken as the operand, not as the key before it.
TEST_F(QtDialogs, ContextMenuEditsAreChecked) {
    OpenMain();
    struct Case {
        const char* before;
        const char* clip;
        const char* item;
        const char* after;
        const char* input;
    } cases[] = {
        {"1:30", "abc", "paste", "+5{Enter}", "1:35"},
        {"90+", "30", "paste", "{Enter}", "2:0"},
        {"5+3{Enter}", "2", "paste", "{Enter}", "0:5"},
        {"1.5:2.5{select:3,4}", "", "cut", "+1{Enter}", "1:33.5"},
        {"1.5:2.5{select:3,4}", "", "delete", "+1{Enter}", "1:33.5"},
        {"5+1:30{select:0,2}", "", "delete", "{Enter}", "0:35"},
        {"5+3", "", "undo", "{Enter}", "0:10"},
        {"5+3{Enter}{End}", "", "select all", "{Enter}", "0:11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " " + c.item);
        Play(" ");
        Play(c.before);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clip));
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2),
                                Widget(IDC_INPUT)->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(Widget(IDC_INPUT), &click);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        // What the menu offers, as the native one: no Redo, nothing more.
        QList<QAction*> shown;
        for (QAction* action : menu->actions()) {
            if (action->isVisible() && !action->isSeparator()) {
                shown << action;
            }
        }
        const QStringList items = {QStringLiteral("undo"),   QStringLiteral("cut"),
                                   QStringLiteral("copy"),   QStringLiteral("paste"),
                                   QStringLiteral("delete"), QStringLiteral("select all")};
        ASSERT_EQ(shown.size(), items.size());
        QAction* chosen = shown[items.indexOf(QLatin1String(c.item))];
        ASSERT_TRUE(chosen->isEnabled());
        menu->close();
        chosen->trigger();
        Play(c.after);
        EXPECT_EQ(Driver().ControlText(IDC_INPUT), c.input);
    }
}

TEST_F(QtDialogs, MnemonicsReachTheInputLineAndTheCheckBoxes) {
    OpenMain();
    const struct {
        Qt::Key key;
        int id;
        int checkAfter; // -1: not a check box
        int focusAfter;
    } cases[] = {
        {Qt::Key_D, IDC_DAY, 1, IDC_DAY},      {Qt::Key_H, IDC_HOUR, 1, IDC_HOUR},
        {Qt::Key_M, IDC_MIN, 0, IDC_MIN},      {Qt::Key_S, IDC_SEC, 0, IDC_SEC},
        {Qt::Key_I, IDC_INPUT, -1, IDC_INPUT}, {Qt::Key_A, IDC_ABS, 1, IDC_INPUT},
    };
    for (const auto& c : cases) {
        QTest::keyClick(Window(m_dlg)->focusWidget(), c.key, Qt::AltModifier);
        if (c.checkAfter >= 0) {
            EXPECT_EQ(Driver().ControlCheck(c.id), c.checkAfter) << c.id;
        }
        EXPECT_EQ(Driver().FocusedControl(), c.focusAfter) << c.id;
    }
    // The ticks changed the result line's form: Abs. is on.
    EXPECT_EQ(Driver().ControlText(IDC_RESULT), "1 / 1 / 1 (Sun.)  -  0 : 0 : 0");
    EXPECT_EQ(Driver().ControlText(IDC_INPUT), "");
}

TEST_F(QtDialogs, EnterEndsTheDialogOnlyOutsideTheInputLine) {
    const struct {
        const char* script;
        bool ended;
    } cases[] = {
        {"5{Enter}{Enter}", false},
        {"{Tab}{Enter}", true},       // on the Day box
        {"{Shift+Tab}{Enter}", true}, // on the result line
    };
    for (const auto& c : cases) {
        CZeitelDlg dlg;
        ASSERT_EQ(dlg.Create(), 1);
        std::vector<ScriptStep> steps;
        ScriptError error;
        ASSERT_TRUE(ParseKeyScript(c.script, steps, error));
        for (const ScriptStep& step : steps) {
            PlayStep(step, *dlg.Driver());
        }
        EXPECT_EQ(dlg.IsEnded(), c.ended) << c.script;
        if (c.ended) {
            EXPECT_EQ(dlg.ModalResult(), IDOK) << c.script;
        }
    }
    EXPECT_TRUE(QtMessageBox::ShownBoxes().empty());
}

TEST_F(QtDialogs, ReadOnlyLinesCanBeSelectedAndCopied) {
    ASSERT_EQ(m_dlg.Create(), 1);
    Play("1:30");
    Driver().SelectWithMouse(IDC_RESULT, 0, -1);
    EXPECT_EQ(Driver().FocusedControl(), IDC_RESULT);
    Play("{Ctrl+C}9");
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "0d  0h  1m  30s");
    EXPECT_EQ(Driver().ControlText(IDC_RESULT), "0d  0h  1m  30s");
}

TEST_F(QtDialogs, PostedMessagesWaitForTheEventQueue) {
    struct Seen : FrameworkObserver {
        void OnPosted(CDialog&, unsigned message, WPARAM, LPARAM) override {
            messages.push_back(message);
        }
        void OnMessageBox(const std::string&, const std::string&, unsigned, int) override {}
        std::vector<unsigned> messages;
    } seen;
    ASSERT_EQ(m_dlg.Create(), 1);
    SetFrameworkObserver(&seen);
    m_dlg.PostMessage(WM_USER + 7, 0, 0);
    m_dlg.PostMessage(WM_USER + 8, 0, 0);
    EXPECT_TRUE(seen.messages.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(seen.messages, (std::vector<unsigned>{WM_USER + 7, WM_USER + 8}));
    // What a key posts is handled as soon as the key is done with.
    seen.messages.clear();
    QTest::keyClick(Widget(IDC_INPUT), Qt::Key_5);
    EXPECT_EQ(seen.messages, (std::vector<unsigned>{WM_CALC_INPUT}));
    SetFrameworkObserver(nullptr);
}

TEST_F(QtDialogs, TheIconIsTheWindowsAndTheAboutBoxs) {
    ASSERT_EQ(m_dlg.Create(), 1);
    const QList<QSize> sizes = Window(m_dlg)->windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    CAboutDlg about;
    ASSERT_EQ(about.Create(), 1);
    const auto* icon = qobject_cast<QLabel*>(Host(about).ControlAt(0));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->pixmap().size(), QSize(32, 32));
}

TEST_F(QtDialogs, EscapeAndTheCloseButtonAskTheExitQuestion) {
    const struct {
        bool closeButton;
        int answer;
        bool ended;
    } cases[] = {
        {false, IDCANCEL, false}, {false, IDOK, true}, {true, IDCANCEL, false}, {true, IDOK, true}};
    for (const auto& c : cases) {
        QtMessageBox::ClearShown();
        CZeitelDlg dlg;
        ASSERT_EQ(dlg.Create(), 1);
        dlg.Driver()->AnswerNextMessageBox(c.answer);
        if (c.closeButton) {
            Window(dlg)->close();
        } else {
            dlg.Driver()->Type({VK_ESCAPE, 27});
        }
        ASSERT_EQ(QtMessageBox::ShownBoxes().size(), 1u);
        const QtMessageBox::Shown& box = QtMessageBox::ShownBoxes().front();
        EXPECT_EQ(box.text.toStdString(), "Zeitel を終了しますか？");
        EXPECT_EQ(box.caption.toStdString(), "Zeitel - 終了の確認");
        EXPECT_EQ(box.icon, QMessageBox::Question);
        EXPECT_EQ(box.buttons, QMessageBox::Ok | QMessageBox::Cancel);
        EXPECT_TRUE(box.modal);
        EXPECT_EQ(box.owner, Window(dlg));
        EXPECT_TRUE(box.accessibleTextShown);
        EXPECT_EQ(dlg.IsEnded(), c.ended);
        EXPECT_EQ(Window(dlg)->isVisible(), !c.ended);
        if (c.ended) {
            EXPECT_EQ(dlg.ModalResult(), IDCANCEL);
        }
    }
}

// What the user reads of the boxes, the menu and the About box is in the
// language the program was started in, buttons included.
TEST_F(QtDialogs, BoxesMenuAndAboutBoxSpeakTheLanguageChosenAtStart) {
    const struct {
        Language language;
        const char* question;
        const char* caption;
        QStringList buttons;
        QStringList menu;
        const char* aboutCaption;
        const char* aboutButton;
    } cases[] = {
        {Language::Japanese,
         "Zeitel を終了しますか？",
         "Zeitel - 終了の確認",
         {QStringLiteral("OK"), QStringLiteral("キャンセル")},
         {QStringLiteral("閉じる(&C)"), QStringLiteral("-"),
          QStringLiteral("バージョン情報 (&A)...")},
         "Zeitel - バージョン情報",
         "確認"},
        {Language::English,
         "Quit Zeitel?",
         "Zeitel - Confirm exit",
         {QStringLiteral("OK"), QStringLiteral("Cancel")},
         {QStringLiteral("&Close"), QStringLiteral("-"),
          QStringLiteral("Version information (&A)...")},
         "Zeitel - Version information",
         "Confirm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const ScopedLanguage language(c.language);
        QtMessageBox::ClearShown();
        CZeitelDlg dlg;
        ASSERT_EQ(dlg.Create(), 1);
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window(dlg)));
        dlg.Driver()->AnswerNextMessageBox(IDCANCEL);
        dlg.Driver()->Type({VK_ESCAPE, 27});
        ASSERT_EQ(QtMessageBox::ShownBoxes().size(), 1u);
        const QtMessageBox::Shown& box = QtMessageBox::ShownBoxes().front();
        EXPECT_EQ(box.text.toStdString(), c.question);
        EXPECT_EQ(box.caption.toStdString(), c.caption);
        EXPECT_EQ(box.buttonTexts, c.buttons);

        QStringList items;
        QString aboutCaption;
        QString aboutButton;
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [&, poll] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) {
                return;
            }
            poll->stop();
            poll->deleteLater();
            for (const QAction* action : menu->actions()) {
                items << (action->isSeparator() ? QStringLiteral("-") : action->text());
            }
            WhenModal(QStringLiteral("IDD_100"), [&](QWidget* about) {
                aboutCaption = about->windowTitle();
                auto* ok = about->findChild<QPushButton*>(QStringLiteral("IDOK"));
                aboutButton = ok->text();
                ok->click();
            });
            QTest::keyClick(menu, Qt::Key_A);
        });
        poll->start(5);
        QTest::keyClick(Window(dlg)->focusWidget(), Qt::Key_Space, Qt::AltModifier);
        EXPECT_EQ(items, c.menu);
        EXPECT_EQ(aboutCaption.toStdString(), c.aboutCaption);
        EXPECT_EQ(aboutButton.toStdString(), c.aboutButton);
        EXPECT_FALSE(dlg.IsEnded());
    }
}

// The About box opens from the context menu that stands in for the system
// menu, and closes in each of its ways, leaving the calculator as it was.
TEST_F(QtDialogs, AboutBoxFromTheContextMenu) {
    OpenMain();
    Play("1:30+");
    const std::function<void(QWidget*)> closers[] = {
        [](QWidget* about) { about->findChild<QPushButton*>(QStringLiteral("IDOK"))->click(); },
        [](QWidget* about) { QTest::keyClick(about->focusWidget(), Qt::Key_Return); },
        [](QWidget* about) { QTest::keyClick(about->focusWidget(), Qt::Key_Escape); },
        [](QWidget* about) { about->close(); },
    };
    const std::function<void()> openers[] = {
        [this] {
            // A right click on the dialog itself, away from every control.
            QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2),
                                    Window(m_dlg)->mapToGlobal(QPoint(2, 2)));
            QCoreApplication::sendEvent(Window(m_dlg), &click);
        },
        [this] { QTest::keyClick(Widget(IDC_INPUT), Qt::Key_Space, Qt::AltModifier); },
        [this] { QTest::keyClick(Widget(IDC_DAY), Qt::Key_F10, Qt::ShiftModifier); },
        [this] { QTest::keyClick(Widget(IDC_DAY), Qt::Key_Menu); },
    };
    for (std::size_t i = 0; i < std::size(closers); ++i) {
        SCOPED_TRACE(i);
        QStringList items;
        bool aboutShown = false;
        QString version;
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [&, poll] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) {
                return;
            }
            poll->stop();
            poll->deleteLater();
            for (const QAction* action : menu->actions()) {
                items << (action->isSeparator() ? QStringLiteral("-") : action->text());
            }
            WhenModal(QStringLiteral("IDD_100"), [&, i](QWidget* about) {
                aboutShown = about->windowTitle() == QStringLiteral("Zeitel - バージョン情報");
                for (const QLabel* label : about->findChildren<QLabel*>()) {
                    if (label->text().startsWith(QStringLiteral("Zeitel  Version"))) {
                        version = label->text();
                    }
                }
                closers[i](about);
            });
            QTest::keyClick(menu, Qt::Key_A);
        });
        poll->start(5);
        openers[i]();
        EXPECT_EQ(items, QStringList({QStringLiteral("閉じる(&C)"), QStringLiteral("-"),
                                      QStringLiteral("バージョン情報 (&A)...")}));
        EXPECT_TRUE(aboutShown);
        EXPECT_EQ(version.toStdString(), "Zeitel  Version " ZEITEL_VERSION_TEXT);
        EXPECT_FALSE(m_dlg.IsEnded());
        EXPECT_EQ(Driver().ControlText(IDC_INPUT), "1:30");
        EXPECT_EQ(Driver().ControlText(IDC_OPERATOR), "＋");
    }
    EXPECT_TRUE(QtMessageBox::ShownBoxes().empty());
}

TEST_F(QtDialogs, HelpOpensThePageAtTheTopicOfTheDialogInFront) {
    MakeHelpPage();
    ASSERT_EQ(m_dlg.Create(), 1);
    Driver().Type({VK_F1, 0});
    CAboutDlg about;
    ASSERT_EQ(about.Create(), 1);
    about.Driver()->Type({VK_F1, 0});
    const QString page =
        QUrl::fromLocalFile(m_programDir.filePath(QStringLiteral("zeitel.html"))).toString();
    ASSERT_EQ(m_opened.size(), 2u);
    EXPECT_EQ(m_opened[0].toString(), page + QStringLiteral("#topic-0x20066"));
    EXPECT_EQ(m_opened[1].toString(), page + QStringLiteral("#topic-0x20064"));
    EXPECT_TRUE(QtMessageBox::ShownBoxes().empty());
}

TEST_F(QtDialogs, HelpThatCannotBeOpenedSaysSo) {
    const struct {
        bool page;
        bool launcherWorks;
        std::size_t launched;
    } cases[] = {{false, true, 0}, {true, false, 1}};
    for (const auto& c : cases) {
        QtMessageBox::ClearShown();
        m_opened.clear();
        if (c.page) {
            MakeHelpPage();
        }
        m_launcherWorks = c.launcherWorks;
        CZeitelDlg dlg;
        ASSERT_EQ(dlg.Create(), 1);
        dlg.Driver()->Type({VK_F1, 0});
        EXPECT_EQ(m_opened.size(), c.launched);
        ASSERT_EQ(QtMessageBox::ShownBoxes().size(), 1u);
        EXPECT_EQ(QtMessageBox::ShownBoxes()[0].text.toStdString(), "ﾍﾙﾌﾟの起動に失敗しました。");
        EXPECT_EQ(QtMessageBox::ShownBoxes()[0].caption.toStdString(), "zeitel");
        EXPECT_FALSE(dlg.IsEnded());
    }
}

// The page that ships has an anchor for each topic F1 asks for.
TEST(HelpPage, HasTheTopicsOfBothDialogs) {
    QFile page(QStringLiteral(ZEITEL_HELP_PAGE));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    for (const int dialog : {IDD_ZEITEL_DIALOG, IDD_ABOUTBOX}) {
        const std::string anchor = HelpTopicAnchor(HID_BASE_RESOURCE + dialog);
        EXPECT_TRUE(html.contains(QStringLiteral("id=\"%1\"").arg(QString::fromStdString(anchor))))
            << anchor;
    }
    EXPECT_LT(html.indexOf(QStringLiteral("lang=\"ja\"")),
              html.indexOf(QStringLiteral("lang=\"en\"")));
}

// An executable shell script at path.
void WriteScript(const QString& path, const QString& body) {
    QFile script(path);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
    script.write(QStringLiteral("#!/bin/sh\n%1\n").arg(body).toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The opener runs without anybody waiting for it: its answer arrives
// through the event loop, soon or late.
TEST(HelpOpener, TakesTheDesktopOpenersAnswerWithoutWaitingForIt) {
    QTemporaryDir dir;
    const QString seen = dir.filePath(QStringLiteral("seen"));
    const struct {
        const char* body;
        int verdictMs;
        bool opened;
    } cases[] = {
        {"exit 0", 3000, true},
        {"echo 'no method available' >&2; exit 3", 3000, false},
        {"sleep 1; exit 3", 3000, false}, // fails late
        {"exec sleep 5", 300, true},      // still showing the page when the answer is due
    };
    const QUrl url(QStringLiteral("file:///opt/zeitel/share/zeitel/zeitel.html#topic-0x20066"));
    for (const auto& c : cases) {
        const QString opener = dir.filePath(QStringLiteral("xdg-open"));
        WriteScript(opener, QStringLiteral("printf %s \"$1\" > '%1'\n%2").arg(seen, c.body));
        QFile::remove(seen);
        std::optional<bool> verdict;
        HelpOpener::OpenWith(
            opener, url, [&verdict](bool opened) { verdict = opened; }, c.verdictMs);
        // Nothing has waited for the opener yet.
        EXPECT_FALSE(verdict.has_value()) << c.body;
        ASSERT_TRUE(QTest::qWaitFor([&verdict] { return verdict.has_value(); }, 10000)) << c.body;
        EXPECT_EQ(*verdict, c.opened) << c.body;
        QFile page(seen);
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << c.body;
        EXPECT_EQ(QString::fromUtf8(page.readAll()), url.toString()) << c.body;
    }
    std::optional<bool> missing;
    HelpOpener::OpenWith(dir.filePath(QStringLiteral("missing")), url,
                         [&missing](bool opened) { missing = opened; });
    ASSERT_TRUE(QTest::qWaitFor([&missing] { return missing.has_value(); }, 10000));
    EXPECT_FALSE(*missing);
}

// F1 never holds the window while the desktop's opener decides: the window
// goes on taking keys, and an opener that fails after a while still brings
// the framework's message.
TEST_F(QtDialogs, AnOpenerThatFailsLateStillGetsTheFrameworksMessage) {
    QTemporaryDir bin;
    WriteScript(bin.filePath(QStringLiteral("xdg-open")), QStringLiteral("sleep 1\nexit 4"));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.path().toUtf8() + ':' + path);
    m_platform.SetHelpLauncher(HelpOpener::DesktopLauncher());
    MakeHelpPage();
    ASSERT_EQ(m_dlg.Create(), 1);
    Play("{F1}");
    EXPECT_TRUE(QtMessageBox::ShownBoxes().empty());
    Play("9");
    EXPECT_EQ(Driver().ControlText(IDC_INPUT), "9");
    EXPECT_TRUE(QTest::qWaitFor([] { return !QtMessageBox::ShownBoxes().empty(); }, 10000));
    qputenv("PATH", path);
    ASSERT_EQ(QtMessageBox::ShownBoxes().size(), 1u);
    EXPECT_EQ(QtMessageBox::ShownBoxes()[0].text.toStdString(), "ﾍﾙﾌﾟの起動に失敗しました。");
    EXPECT_EQ(QtMessageBox::ShownBoxes()[0].caption.toStdString(), "zeitel");
    EXPECT_FALSE(m_dlg.IsEnded());
}

} // namespace
