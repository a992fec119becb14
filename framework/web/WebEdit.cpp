#include "framework/web/WebEdit.h"

#include "framework/shared/Utf8.h"
#include "framework/web/WebDom.h"

WebEdit::WebEdit(int dialog, int index, int id, std::uint32_t style, int heightInDialogUnits)
    : ModelEdit(id, style, std::string(), heightInDialogUnits), m_dialog(dialog), m_index(index) {}

void WebEdit::Shown() {
    const Content content = Current();
    zeitel_web_show_edit(m_dialog, m_index, EncodeUtf8(content.text).c_str(),
                         static_cast<int>(content.anchor), static_cast<int>(content.caret));
}
