#pragma once

// The main window on the headless backend, played step by step and checked
// after every step for what must hold whatever the user does:
// - after a character key the input line holds a time text, or the text it
//   held before the key (or, for a character without a key-down, the text
//   saved at the last key-down, which a refusal puts back);
// - the input line holds at most kInputLimit characters and its selection
//   lies within them;
// - the operator, memory and sign marks show only their allowed texts, and
//   the ones that mirror the engine (operator symbol, "M", the two "－")
//   agree with it;
// - the engine's invariant: an operand is entered only while an operator
//   is pending;
// - the result line is what the input line gives (unless a character with
//   repeat count 0 was applied unchecked since), and carries no sign.
// Used by the window fuzz target and the soak tests (headless and Qt).

#include "framework/api/FrameworkObserver.h"
#include "framework/headless/HeadlessPlatform.h"
#include "ui/CZeitelApp.h"
#include "ui/CZeitelDlg.h"
#include "ui/KeyScript.h"

#include <cstddef>
#include <string>

class WindowProbe : public FrameworkObserver {
public:
    // The standard edit control's default limit.
    static constexpr std::size_t kInputLimit = 32767;

    // On the given platform (which must outlive the probe), or on a headless
    // one of the probe's own.
    explicit WindowProbe(Platform* platform = nullptr);
    ~WindowProbe() override;
    WindowProbe(const WindowProbe&) = delete;
    WindowProbe& operator=(const WindowProbe&) = delete;

    // Plays one step; the first property it breaks, or the empty text.
    std::string Play(const ScriptStep& step);
    bool Ended() const { return m_dlg.IsEnded(); }

    CZeitelDlg& Dialog() { return m_dlg; }
    DialogDriver& Driver() { return *m_dlg.Driver(); }
    const CZeitelDocument& Engine() const { return *m_app.m_pEngine; }
    std::size_t MessageBoxes() const { return m_boxes; }

    void OnPosted(CDialog& dialog, unsigned message, WPARAM wParam, LPARAM lParam) override;
    void OnMessageBox(const std::string& text, const std::string& caption, unsigned type,
                      int answer) override;

private:
    std::string CheckMarks();
    std::string CheckEngine() const;
    std::string CheckInput(const ScriptStep& step, const std::string& before, bool toInput);
    std::string CheckResult();

    Platform* m_previousPlatform;
    FrameworkObserver* m_previousObserver;
    HeadlessPlatform m_headless{"/usr/bin/zeitel"};
    CZeitelApp m_app;
    CZeitelDlg m_dlg;
    bool m_notified = false;
    // A character was applied without a check; the result line may lag
    // until the next notification.
    bool m_resultLags = false;
    std::string m_badBox;
    std::size_t m_boxes = 0;
};
