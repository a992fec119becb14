#pragma once

// A dialog made from a template in resources/. The window logic derives from
// it and overrides the handlers below (its message map); a backend builds the
// window (DialogHost) and calls the Handle* entry points, which keep the
// framework's own steps (observer, ending) around the handlers.

#include "framework/api/CMenu.h"
#include "framework/api/CWnd.h"
#include "framework/types/WinDefs.h"

#include <memory>
#include <string>

class CDataExchange;
class DialogHost;
class DialogDriver;

class CDialog : public CWnd {
public:
    explicit CDialog(int templateId, CDialog* parent = nullptr);
    ~CDialog() override;

    int TemplateId() const { return m_templateId; }
    CDialog* Parent() const { return m_parent; }

    // Runs the dialog modally; the result it ended with, or -1 when the
    // window could not be made (no platform, no template).
    virtual LRESULT DoModal();
    // Makes the window without running it (scripts drive it through
    // Driver()); 1 on success, 0 when it could not be made.
    int Create();
    int EndDialog(int result);
    bool IsEnded() const;
    // The result EndDialog was given; 0 before.
    int ModalResult() const { return m_modalResult; }

    int MessageBox(const std::string& text, const std::string& caption, unsigned type);
    int PostMessage(unsigned message, WPARAM wParam, LPARAM lParam);
    CMenu* GetSystemMenu();
    void SetIcon(HICON icon, bool big);
    // The help system through the application (HELP_QUIT, HELP_CONTEXT).
    int WinHelp(std::uintptr_t data, unsigned command);

    DialogHost* Host() const { return m_host.get(); }
    // The window's scripted input; nullptr before Create / DoModal.
    DialogDriver* Driver() const;

    // Entry points for backends.
    int HandleInitDialog();
    void HandleCommand(unsigned id, unsigned code);
    void HandleSysCommand(unsigned id, LPARAM lParam);
    LRESULT HandlePosted(unsigned message, WPARAM wParam, LPARAM lParam);
    void HandleHelp();
    void HandleDestroy();

protected:
    // Handlers; the base versions are the framework's default processing.
    virtual void DoDataExchange(CDataExchange* pDX);
    // Binds the controls (DoDataExchange); 1 puts the focus on the first
    // tab stop.
    virtual int OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    // Button clicks and other commands; the base gives IDOK to OnOK and
    // IDCANCEL to OnCancel. Answers whether it handled the command.
    virtual bool OnCommand(unsigned id, unsigned code);
    // The base closes on SC_CLOSE (through IDCANCEL).
    virtual void OnSysCommand(unsigned nID, LPARAM lParam);
    // Messages posted to the dialog; the base answers 0.
    virtual LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam);
    virtual void OnDestroy();

    int UpdateData(bool saveAndValidate);

private:
    bool MakeHost();
    CDialog* Owner() const;

    int m_templateId;
    CDialog* m_parent;
    std::unique_ptr<DialogHost> m_host;
    CMenu m_systemMenu{nullptr};
    bool m_destroyed = false;
    int m_modalResult = 0;
};
