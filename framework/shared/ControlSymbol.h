#pragma once

// The name a control is known by to tests and tools: its id's symbol, the
// framework's own (IDOK, IDCANCEL, IDC_STATIC) or the application's
// (IDC_INPUT, ... through ApplicationResources), else "ID_<number>".

#include <string>

std::string ControlSymbolOf(int id);
