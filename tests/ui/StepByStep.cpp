#include "tests/ui/StepByStep.h"

#include "framework/api/FrameworkObserver.h"
#include "framework/backend/Platform.h"
#include "ui/CCalcInputEdit.h"
#include "ui/CZeitelApp.h"
#include "ui/CZeitelDlg.h"

#include <utility>

namespace {

class EventRecorder : public FrameworkObserver {
public:
    void OnPosted(CDialog&, unsigned message, WPARAM wParam, LPARAM) override {
        if (message == WM_CALC_INPUT)
            m_events.notifications += (wParam & 1) != 0 ? 'y' : 'n';
    }
    void OnMessageBox(const std::string& text, const std::string&, unsigned, int answer) override {
        m_events.boxes += "[" + text + " -> " + std::to_string(answer) + "]";
    }

    StepEvents Take() { return std::exchange(m_events, {}); }

private:
    StepEvents m_events;
};

} // namespace

void PlayStepByStep(Platform& platform, const std::vector<ScriptStep>& steps,
                    const StepReport& report) {
    SetPlatform(&platform);
    EventRecorder recorder;
    SetFrameworkObserver(&recorder);
    {
        CZeitelApp app;
        app.InitApplication();
        CZeitelDlg dlg;
        dlg.Create();
        DialogDriver& driver = *dlg.Driver();
        for (std::size_t i = 0; i < steps.size() && !dlg.IsEnded(); ++i) {
            PlayStep(steps[i], driver);
            report(dlg, driver, recorder.Take());
        }
    }
    SetFrameworkObserver(nullptr);
    SetPlatform(nullptr);
}
