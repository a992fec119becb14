#pragma once

// One run of zeitel-calc: plays key scripts into the main window on the
// headless backend and writes what the window shows, as two plain lines or
// as one JSON object per key (--trace).

#include "framework/api/FrameworkObserver.h"
#include "ui/KeyScript.h"

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

class CZeitelDlg;
class DialogDriver;

class CalcSession : public FrameworkObserver {
public:
    CalcSession(bool trace, std::ostream& out, std::ostream& err);

    // The window has just opened.
    void Start(CZeitelDlg& dialog, DialogDriver& driver);
    // Plays the steps; false (and a word on stderr) when the window closed
    // before the last of them.
    bool Play(const std::vector<ScriptStep>& steps);
    // The input line and the result line, each with '-' in front while the
    // window shows its minus sign (plain mode only).
    void PrintLines();
    bool Closed() const;

    void OnPosted(CDialog& dialog, unsigned message, WPARAM wParam, LPARAM lParam) override;
    void OnMessageBox(const std::string& text, const std::string& caption, unsigned type,
                      int answer) override;

private:
    struct Box {
        std::string caption;
        std::string text;
        unsigned type;
        int answer;
    };

    void TraceState(const std::string* key);

    bool m_trace;
    std::ostream& m_out;
    std::ostream& m_err;
    CZeitelDlg* m_dialog = nullptr;
    DialogDriver* m_driver = nullptr;
    std::optional<bool> m_accepted;
    std::vector<Box> m_boxes;
};
