#pragma once

// Resource and control ids of the program: dialog templates, strings, icon,
// controls and menu commands.

inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDS_ABOUTBOX = 101;
inline constexpr int IDD_ZEITEL_DIALOG = 102;
inline constexpr int IDR_MAINFRAME = 128;

inline constexpr int IDC_OPERATOR = 1000;
inline constexpr int IDC_SIGN = 1001;
inline constexpr int IDC_RESULT = 1002;
inline constexpr int IDC_INPUT = 1006;
inline constexpr int IDC_DAY = 1007;
inline constexpr int IDC_HOUR = 1008;
inline constexpr int IDC_MIN = 1009;
inline constexpr int IDC_SEC = 1010;
inline constexpr int IDC_ABS = 1011;
inline constexpr int IDC_SIGN_BUTTON = 1012;
inline constexpr int IDC_MEMORY = 1013;

// System-menu command of the About box; the low four bits are the system's.
inline constexpr unsigned IDM_ABOUTBOX = 0x0010;
