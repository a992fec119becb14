#pragma once

// A dialog's system menu, as far as a program adds to it.

#include <string>

class DialogHost;

class CMenu {
public:
    explicit CMenu(DialogHost* host) : m_host(host) {}

    // MF_SEPARATOR or MF_STRING with a command id and text.
    int AppendMenu(unsigned flags, unsigned id = 0, const std::string& text = {});

private:
    DialogHost* m_host;
};
