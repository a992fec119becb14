// Keystrokes on the real widgets (Qt's offscreen platform): a sequence of
// typing and operating keys into Zeitel's input line, through the whole path
// (key translation, input line, posted notification, result line, engine,
// repaint), beside the same key events delivered to a bare QLineEdit.
#include "framework/backend/Platform.h"
#include "framework/qt/QtDialogHost.h"
#include "framework/qt/QtDialogWindow.h"
#include "framework/qt/QtKeyTranslator.h"
#include "framework/qt/QtPlatform.h"
#include "ui/CZeitelApp.h"
#include "ui/CZeitelDlg.h"
#include "ui/KeyScript.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Digits, ':', the four operators, Enter and its repeat, the sign and Abs.
// commands, Backspace and the arrows. It ends with Space, which clears the
// calculator, and toggles Abs. twice, so every round starts from the same
// state.
constexpr const char* kSequence =
    "1:30+45*2{Enter}{Enter}s3-1.5::/4{Enter}a12:5{BS}{Left}{Right}{Home}{End}a7.5{Space}";

std::vector<QtKeyPress> Presses() {
    std::vector<ScriptStep> steps;
    ScriptError error;
    if (!ParseKeyScript(kSequence, steps, error)) {
        std::fprintf(stderr, "keys_bench: bad key sequence: %s\n", error.message.c_str());
        std::exit(1);
    }
    std::vector<QtKeyPress> presses;
    for (const ScriptStep& step : steps) {
        const KeyStroke& k = step.key;
        presses.push_back(QtKeyTranslator::ToQt(k.vk, k.ch, k.shift, k.ctrl));
    }
    return presses;
}

// One press and release, as the keyboard gives them, then everything the
// press posted (the notification, the repaint) before the next key.
void Press(QWidget* target, const QtKeyPress& press) {
    QKeyEvent down(QEvent::KeyPress, press.key, press.modifiers, press.text);
    QCoreApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, press.key, press.modifiers, press.text);
    QCoreApplication::sendEvent(target, &up);
    QCoreApplication::sendPostedEvents();
}

struct Fixture {
    std::vector<QtKeyPress> presses = Presses();
    QWidget* zeitelInput = nullptr;
    QLineEdit* bareEdit = nullptr;
};

Fixture* theFixture = nullptr;

void Run(benchmark::State& state, QWidget* target, QLineEdit* toClear) {
    const std::vector<QtKeyPress>& presses = theFixture->presses;
    for (auto _ : state) {
        for (const QtKeyPress& press : presses) {
            Press(target, press);
        }
        // The bare line edit keeps what it was given; Zeitel's sequence
        // clears itself.
        if (toClear) {
            toClear->clear();
        }
    }
    const auto keys = static_cast<double>(presses.size());
    state.counters["keys"] = keys;
    state.counters["per_key"] = benchmark::Counter(
        keys, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void SetPainting(bool painted) {
    for (QWidget* window : {theFixture->zeitelInput->window(), theFixture->bareEdit->window()}) {
        window->setUpdatesEnabled(painted);
    }
    QCoreApplication::sendPostedEvents();
}

// painted:0 leaves the windows' updates off, so only the logic and the
// widgets' own state changes are measured; painted:1 repaints after every
// key, as a user would see it.
void BM_Keys_Floor(benchmark::State& state) {
    SetPainting(state.range(0) != 0);
    Run(state, theFixture->bareEdit, theFixture->bareEdit);
}

void BM_Keys(benchmark::State& state) {
    SetPainting(state.range(0) != 0);
    Run(state, theFixture->zeitelInput, nullptr);
}

BENCHMARK(BM_Keys_Floor)
    ->ArgName("painted")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(BM_Keys)
    ->ArgName("painted")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// The floor's window: a bare dialog of the size of Zeitel's, with a label in
// Japanese and one line edit where Zeitel's input line is, in its font and
// alignment, so that both repaint the same area for the same text.
std::unique_ptr<QDialog> BareDialog(const QWidget& like, QLineEdit*& edit) {
    auto dialog = std::make_unique<QDialog>();
    dialog->setFixedSize(like.window()->size());
    dialog->setFont(like.window()->font());
    auto* label = new QLabel(QString::fromUtf8("入力："), dialog.get());
    label->setGeometry(0, like.y(), like.x(), like.height());
    edit = new QLineEdit(dialog.get());
    edit->setGeometry(like.geometry());
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    dialog->show();
    edit->setFocus();
    return dialog;
}

QWidget* ZeitelInput(CZeitelDlg& dlg) {
    if (dlg.Create() != 1) {
        return nullptr;
    }
    auto* host = dynamic_cast<QtDialogHost*>(dlg.Host());
    return host && host->Window() ? host->Window()->focusWidget() : nullptr;
}

// Plays the sequences into both windows; 1 when Zeitel's window could not
// be made.
int RunAll() {
    CZeitelApp app;
    app.InitApplication();
    CZeitelDlg dlg;
    Fixture fixture;
    fixture.zeitelInput = ZeitelInput(dlg);
    if (!fixture.zeitelInput) {
        std::fputs("keys_bench: Zeitel's window has no input line with the focus\n", stderr);
        return 1;
    }
    const std::unique_ptr<QDialog> bare = BareDialog(*fixture.zeitelInput, fixture.bareEdit);
    // The offscreen platform exposes the windows through its event queue;
    // only exposed windows paint.
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
    }
    theFixture = &fixture;
    benchmark::RunSpecifiedBenchmarks();
    theFixture = nullptr;
    dlg.EndDialog(IDOK);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QtPlatform platform;
    SetPlatform(&platform);
    const int status = RunAll();
    SetPlatform(nullptr);
    benchmark::Shutdown();
    return status;
}
