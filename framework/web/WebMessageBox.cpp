#include "framework/web/WebMessageBox.h"

#include "framework/backend/MessageBoxAnswers.h"
#include "framework/shared/MessageBoxRules.h"
#include "framework/types/WinDefs.h"
#include "framework/web/WebDialogHost.h"
#include "framework/web/WebDom.h"
#include "framework/web/WebEvents.h"
#include "framework/web/WebScriptedInput.h"

const char* WebMessageBox::IconName(unsigned type) {
    switch (MessageBoxRules::IconOf(type)) {
    case BoxIcon::Stop:
        return "stop";
    case BoxIcon::Question:
        return "question";
    case BoxIcon::Exclamation:
        return "exclamation";
    case BoxIcon::Information:
        return "information";
    case BoxIcon::None:
        break;
    }
    return "";
}

int WebMessageBox::Show(const WebDialogHost* owner, const std::string& text,
                        const std::string& caption, unsigned type, MessageBoxAnswers* answers,
                        WebScriptedInput* input) {
    const int box = zeitel_web_open_box(
        caption.c_str(), text.c_str(), IconName(type), MessageBoxRules::HasCancel(type) ? 1 : 0,
        MessageBoxRules::ButtonCaption(FrameworkText::OkButton).c_str(),
        MessageBoxRules::ButtonCaption(FrameworkText::CancelButton).c_str());
    if (answers && input)
        input->PressBox(box, answers->Take(MessageBoxRules::ShownType(type)));
    int answer = 0;
    while (answer == 0) {
        // Nothing but the box takes input while it is up.
        const WebEvent event = WebEvents::Next();
        if (event.kind == WebEvent::Kind::Answer && event.dialog == box)
            answer = event.Answer();
    }
    zeitel_web_close_box(box);
    if (owner)
        owner->Refocus();
    return answer;
}
