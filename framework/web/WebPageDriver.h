#pragma once

// Scripted input as the page's own DOM events (web-driver.js), for the
// programs that play scripts: a platform given one (WebPlatform::
// SetScriptedInput) plays each step as a person's action on the real
// elements and reads back what the page shows.

#include "framework/web/WebScriptedInput.h"

class WebPageDriver : public WebScriptedInput {
public:
    void Key(int dialog, int index, const DomKey& key, const std::string& clipboard) override;
    void Text(int dialog, int index, const std::string& text) override;
    void Click(int dialog, int index) override;
    void Select(int dialog, int index, int start, int end) override;
    void PressBox(int box, int answer) override;

    std::string Value(int dialog, int index) const override;
    std::pair<std::uint32_t, std::uint32_t> Selection(int dialog, int index) const override;
    bool Checked(int dialog, int index) const override;
};
