#include "framework/web/WebMarkup.h"

#include "framework/shared/DialogManager.h"
#include "framework/types/ApplicationResources.h"
#include "framework/types/DialogTemplate.h"
#include "framework/web/WebProtocol.h"

#include <cstdint>
#include <cstdio>
#include <initializer_list>

namespace {

bool IsLetterOrDigit(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9');
}

// One attribute, with the space in front of it.
std::string Attribute(std::string_view name, std::string_view value) {
    return std::string(" ")
        .append(name)
        .append("=\"")
        .append(WebMarkup::Escaped(value))
        .append("\"");
}

std::string Units(std::initializer_list<int> values) {
    std::string text;
    for (const int value : values)
        text.append(text.empty() ? "" : " ").append(std::to_string(value));
    return text;
}

const char* AlignmentName(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::Center:
        return "center";
    case TextAlignment::Right:
        return "right";
    case TextAlignment::Left:
        break;
    }
    return "left";
}

// The page's names: prefix-name.
struct Names {
    const WebMarkupPage& page;

    std::string Class(std::string_view name) const { return page.prefix + "-" + std::string(name); }
    std::string Data(std::string_view name) const {
        return "data-" + page.prefix + "-" + std::string(name);
    }
};

// The attributes every control's positioned element has, then the place.
std::string Positioned(const Names& names, std::size_t index, const ControlTemplate& t,
                       const WebControlLayout& control) {
    std::string out = Attribute("data-index", std::to_string(index)) +
                      Attribute("data-control-id", std::to_string(control.id)) +
                      Attribute(names.Data("place"), Units({t.x, t.y, t.cx, t.cy}));
    if (control.kind == ControlKind::Edit || control.kind == ControlKind::Static)
        out += Attribute(names.Data("align"), AlignmentName(control.alignment));
    return out;
}

std::string Focusable(const WebControlLayout& control) {
    return Attribute("tabindex", (control.flags & kDomTabStop) != 0 ? "0" : "-1");
}

std::string Named(const WebControlLayout& control) {
    return control.name.empty() ? std::string() : Attribute("aria-label", control.name);
}

std::string Id(const WebControlLayout& control) {
    return control.symbol.empty() ? std::string() : Attribute("id", control.symbol);
}

std::string Edit(const Names& names, const std::string& positioned, const WebControlLayout& control,
                 const WebControlState& state) {
    std::string classes = names.Class("edit");
    if ((control.flags & kDomBorder) != 0)
        classes += " " + names.Class("border");
    if ((control.flags & kDomTransparent) != 0)
        classes += " " + names.Class("transparent");
    std::string out = "<input type=\"text\"" + Attribute("class", classes) +
                      " autocomplete=\"off\" spellcheck=\"false\" autocorrect=\"off\""
                      " autocapitalize=\"off\"";
    // A phone's whole keyboard for the line one types into.
    out += (control.flags & kDomReadOnly) != 0 ? " readonly"
                                               : " inputmode=\"text\" enterkeyhint=\"enter\"";
    out += Id(control) + positioned + Focusable(control) + Named(control);
    if (!state.text.empty())
        out += Attribute("value", state.text);
    return out + ">";
}

std::string Check(const Names& names, const std::string& positioned,
                  const WebControlLayout& control, const WebControlState& state,
                  const std::string& dialogId, std::size_t index) {
    const std::string id =
        control.symbol.empty() ? dialogId + "-" + std::to_string(index) : control.symbol;
    const bool prefix = (control.flags & kDomNoPrefix) == 0;
    const std::string label = WebMarkup::WithMnemonic(state.text, prefix);
    std::string out = "<span" + Attribute("class", names.Class("check")) + positioned +
                      "><input type=\"checkbox\"" + Attribute("id", id) + Focusable(control);
    // The key the dialog manager answers to, as the page's library names it.
    if (const unsigned key = prefix ? DialogManager::MnemonicKey(state.text) : 0)
        out += Attribute("aria-keyshortcuts", std::string("Alt+") + static_cast<char>(key));
    out += Named(control) + (state.checked ? " checked" : "") + ">";
    return out + "<label" + Attribute("for", id) + ">" + label + "</label></span>";
}

std::string Control(const Names& names, std::size_t index, const ControlTemplate& t,
                    const WebControlLayout& control, const WebControlState& state,
                    const std::string& dialogId) {
    const std::string positioned = Positioned(names, index, t, control);
    const bool prefix = (control.flags & kDomNoPrefix) == 0;
    switch (control.kind) {
    case ControlKind::Edit:
        return Edit(names, positioned, control, state);
    case ControlKind::Check:
        return Check(names, positioned, control, state, dialogId, index);
    case ControlKind::Button:
        return "<button type=\"button\"" + Attribute("class", names.Class("button")) + Id(control) +
               positioned + Focusable(control) + Named(control) + ">" +
               WebMarkup::WithMnemonic(state.text, prefix) + "</button>";
    case ControlKind::Icon:
        return "<canvas" + Attribute("class", names.Class("icon")) + " role=\"img\"" + Id(control) +
               positioned + Named(control) + "></canvas>";
    case ControlKind::Frame: {
        std::string legend;
        if (!state.text.empty())
            legend = "<span" + Attribute("class", names.Class("frame-text")) + ">" +
                     WebMarkup::WithMnemonic(state.text, true) + "</span>";
        return "<div" + Attribute("class", names.Class("frame")) + " aria-hidden=\"true\"" +
               Id(control) + positioned + Named(control) + ">" + legend + "</div>";
    }
    case ControlKind::Static:
        break;
    }
    return "<span" + Attribute("class", names.Class("static")) + Id(control) + positioned +
           Named(control) + ">" + WebMarkup::WithMnemonic(state.text, prefix) + "</span>";
}

std::string Base64(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        const unsigned group = (unsigned{bytes[i]} << 16) |
                               (left > 1 ? unsigned{bytes[i + 1]} << 8 : 0U) |
                               (left > 2 ? unsigned{bytes[i + 2]} : 0U);
        out += kDigits[(group >> 18) & 63];
        out += kDigits[(group >> 12) & 63];
        out += left > 1 ? kDigits[(group >> 6) & 63] : '=';
        out += left > 2 ? kDigits[group & 63] : '=';
    }
    return out;
}

// The caption's icon canvas, with its pixels (RGBA, base64) for the start
// script where there is a picture.
std::string CaptionIcon(const Names& names, const RgbaPicture& icon) {
    std::string out =
        "<canvas" + Attribute("class", names.Class("caption-icon")) + " width=\"16\" height=\"16\"";
    if (!icon.pixels.empty() && icon.width == icon.height)
        out += Attribute(names.Data("icon"), Base64(icon.pixels));
    return out + "></canvas>";
}

// A menu item's text as its name: each '&' gives way to the character after
// it (as the page's library reads it, ZeitelText.plain).
std::string WithoutMarks(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

std::string CaptionBar(const Names& names, const std::string& dialogId, std::string_view caption,
                       std::string_view closeText, const RgbaPicture& icon) {
    return "<div" + Attribute("class", names.Class("caption")) + "><button type=\"button\"" +
           Attribute("class", names.Class("caption-menu")) +
           " tabindex=\"-1\" aria-haspopup=\"menu\"" + Attribute("aria-label", caption) + ">" +
           CaptionIcon(names, icon) + "</button><span" +
           Attribute("class", names.Class("caption-text")) +
           Attribute("id", dialogId + "-caption") + ">" + WebMarkup::Escaped(caption) +
           "</span><button type=\"button\"" + Attribute("class", names.Class("caption-close")) +
           " tabindex=\"-1\"" + Attribute("aria-label", WithoutMarks(closeText)) +
           ">\u00d7</button></div>";
}

// The font's size exactly, for the start script to give the page as the
// program does.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

} // namespace

std::string WebMarkup::Escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        switch (ch) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += ch;
        }
    }
    return out;
}

std::string WebMarkup::WithMnemonic(std::string_view text, bool prefix) {
    std::string out;
    std::string run;
    bool marked = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char ch = text[i];
        if (prefix && ch == '&' && i + 1 < text.size()) {
            ch = text[++i];
            if (ch != '&' && !marked) {
                marked = true;
                if (IsLetterOrDigit(ch)) {
                    out += Escaped(run) + "<u>" + ch + "</u>";
                    run.clear();
                    continue;
                }
            }
        }
        run += ch;
    }
    return out + Escaped(run);
}

std::string WebMarkup::Dialog(const DialogTemplate& tmpl, const ApplicationResources& resources,
                              const std::vector<WebControlState>& state, int focusIndex,
                              const WebMarkupPage& page) {
    const Names names{page};
    // Pixels come from the page's measure; the layout gives the rest.
    const DialogUnits units(4, 8);
    const WebDialogLayout layout = WebLayout::Lay(tmpl, units, &resources);
    std::string out = "<div" + Attribute("id", layout.elementId) +
                      Attribute("class", names.Class("dialog")) + " role=\"dialog\"" +
                      Attribute("aria-labelledby", layout.elementId + "-caption") +
                      " tabindex=\"-1\"" + Attribute(names.Data("prebuilt"), page.language) +
                      Attribute(names.Data("font"), WebLayout::FontOf(tmpl)) +
                      Attribute(names.Data("families"), layout.families) +
                      Attribute(names.Data("size"), Number(layout.fontPixels)) +
                      Attribute(names.Data("place"), Units({tmpl.cx, tmpl.cy})) +
                      Attribute(names.Data("focus"), std::to_string(focusIndex)) + ">";
    out += CaptionBar(names, layout.elementId, layout.caption, page.closeText, page.captionIcon);
    out += "<div" + Attribute("class", names.Class("client")) + ">";
    for (std::size_t i = 0; i < layout.controls.size(); ++i) {
        const WebControlLayout& control = layout.controls[i];
        WebControlState shown{std::string(control.text), false};
        if (i < state.size())
            shown = state[i];
        out += Control(names, i, tmpl.controls[i], control, shown, layout.elementId);
    }
    return out + "</div></div>";
}
