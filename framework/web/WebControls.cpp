#include "framework/web/WebControls.h"

#include "framework/web/WebDom.h"

#include <utility>

WebButton::WebButton(int dialog, int index, int id, std::string text)
    : m_dialog(dialog), m_index(index), m_id(id), m_text(std::move(text)) {}

void WebButton::SetText(const std::string& text) {
    m_text = text;
    zeitel_web_set_text(m_dialog, m_index, m_text.c_str());
}

void WebButton::SetCheck(int state) {
    m_check = state;
    zeitel_web_set_check(m_dialog, m_index, state);
}

WebStatic::WebStatic(int dialog, int index, int id, std::string text)
    : m_dialog(dialog), m_index(index), m_id(id), m_text(std::move(text)) {}

void WebStatic::SetText(const std::string& text) {
    m_text = text;
    zeitel_web_set_text(m_dialog, m_index, m_text.c_str());
}
