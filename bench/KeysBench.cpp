// Keystrokes on the real widgets (Qt's offscreen platform): a sequence of
// typing and operating keys into Zeitel's input line, through the whole path
// (key translation, input line, posted notification, result line, engine,
// repaint), beside the same key events delivered to a bare QLineEdit.
#include "framework/Platform.h"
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

void BM_Keys_Floor(benchmark::State& state) {
    Run(state, theFixture->bareEdit, theFixture->bareEdit);
}

void BM_Keys(benchmark::State& state) {
    Run(state, theFixture->zeitelInput, nullptr);
}

BENCHMARK(BM_Keys_Floor)->Arg(0)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Keys)->Arg(0)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The floor's window: a bare dialog with the line edit focused.
std::unique_ptr<QDialog> BareDialog(QLineEdit*& edit) {
    auto dialog = std::make_unique<QDialog>();
    auto* layout = new QHBoxLayout(dialog.get());
    layout->addWidget(new QLabel(QString::fromUtf8("入力："), dialog.get()));
    edit = new QLineEdit(dialog.get());
    layout->addWidget(edit);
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

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QtPlatform platform;
    SetPlatform(&platform);
    int status = 0;
    {
        CZeitelApp app;
        app.InitApplication();
        CZeitelDlg dlg;
        Fixture fixture;
        theFixture = &fixture;
        fixture.zeitelInput = ZeitelInput(dlg);
        const std::unique_ptr<QDialog> bare = BareDialog(fixture.bareEdit);
        QCoreApplication::sendPostedEvents();
        if (!fixture.zeitelInput) {
            std::fputs("keys_bench: Zeitel's window has no input line with the focus\n", stderr);
            status = 1;
        } else {
            benchmark::RunSpecifiedBenchmarks();
        }
        theFixture = nullptr;
        dlg.EndDialog(IDOK);
    }
    benchmark::Shutdown();
    SetPlatform(nullptr);
    return status;
}
