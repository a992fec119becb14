#include "framework/api/CMenu.h"

#include "framework/backend/DialogHost.h"

int CMenu::AppendMenu(unsigned flags, unsigned id, const std::string& text) {
    if (!m_host)
        return 0;
    m_host->AppendSystemMenu(flags, id, text);
    return 1;
}
