#pragma once

// The main calculator window. It shows the input line a second time on the
// result line, in the units ticked or as a calendar date; it keeps the sign
// of the number typed (the input line only ever holds a magnitude); it is
// the engine's window; and it takes the input line's notification after
// every key, acting on its own commands 's' and 'a' before the engine acts.

#include "core/CTimeValue.h"
#include "engine/CalcWindow.h"
#include "framework/api/CButton.h"
#include "framework/api/CDialog.h"
#include "framework/api/CEdit.h"
#include "ui/CCalcInputEdit.h"

#include <cstdint>
#include <string>

class CZeitelDlg : public CDialog, public CalcWindow {
public:
    explicit CZeitelDlg(CDialog* pParent = nullptr);
    ~CZeitelDlg() override;

    // CalcWindow: what the engine reads and shows through.
    CTimeValue GetInputValue() override;
    int ShowValue(const CTimeValue& value, int force) override;
    int SelectInput(int start, int end, int noScroll) override;
    int SetOperatorPending(int on) override;
    int SetOperatorText(const std::string& text) override;
    int SetMemoryText(const std::string& text) override;
    int MessageBox(const std::string& text, const std::string& caption, unsigned type) override;
    std::uint32_t LastKey() const override { return m_inputEdit.m_lastKey; }
    std::uint32_t LastChar() const override { return m_inputEdit.m_lastChar; }

    int UpdateResult();

    const CCalcInputEdit& InputEdit() const { return m_inputEdit; }
    std::int32_t Negative() const { return m_negative; }
    std::int32_t OperatorPending() const { return m_operatorPending; }
    HICON Icon() const { return m_hIcon; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    int OnInitDialog() override;
    void OnCancel() override;
    bool OnCommand(unsigned id, unsigned code) override;
    void OnSysCommand(unsigned nID, LPARAM lParam) override;
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;

    void OnDayClicked();
    void OnHourClicked();
    void OnMinClicked();
    void OnSecClicked();
    void OnSignClicked();
    void OnAbsClicked();
    LRESULT OnCalcInput(WPARAM wParam, LPARAM lParam);
    HICON OnQueryDragIcon() const;

private:
    // Computed afresh from the check boxes every time; never stored.
    unsigned UnitFlags() const;
    std::string ResultText(const TimeFields& fields, bool calendar) const;

    CButton m_absCheck;
    CEdit m_resultEdit;
    CButton m_secCheck;
    CButton m_minCheck;
    CButton m_hourCheck;
    CButton m_dayCheck;
    CEdit m_signEdit;
    CEdit m_memoryEdit;
    CEdit m_operatorEdit;
    CButton m_signButton;
    CCalcInputEdit m_inputEdit;
    HICON m_hIcon{};
    std::int32_t m_negative;
    std::int32_t m_operatorPending;
};
