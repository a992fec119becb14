#pragma once

// The browser side as the program calls it (the --js-library files of
// framework/web, one a role). Strings are UTF-8; positions in edits are
// characters (code points), which the browser side turns into the DOM's
// UTF-16 ones. A dialog is a handle, its controls their template indexes.

#include "framework/web/WebProtocol.h"

#include <cstdint>

extern "C" {
// The wait point: returns once an event is queued (ASYNCIFY).
void zeitel_web_wait();
// The next event into fields (WebEvent::Fields); its kind, 0 for none.
int zeitel_web_take(std::int32_t* fields);
// A string of the event taken last: 0 key, 1 code, 2 text, 3 clipboard.
void zeitel_web_event_string(int which, char* buffer, int size);

int zeitel_web_create_dialog(int modal, const char* elementId, const char* title, const char* font,
                             double fontSize, int width, int height, const char* closeText);
void zeitel_web_add_control(int dialog, int index, int kind, int id, const char* symbol,
                            const char* text, int x, int y, int width, int height, const char* name,
                            int flags, int align);
void zeitel_web_set_text(int dialog, int index, const char* text);
void zeitel_web_show_edit(int dialog, int index, const char* text, int anchor, int caret);
void zeitel_web_set_check(int dialog, int index, int checked);
void zeitel_web_focus(int dialog, int index);
void zeitel_web_refocus(int dialog);
// index -1: the caption's icon.
void zeitel_web_draw_icon(int dialog, int index, int size, const std::uint8_t* rgba,
                          const char* description);
void zeitel_web_show(int dialog);
void zeitel_web_destroy(int dialog);
void zeitel_web_menu_item(int dialog, int separator, int command, const char* text);
// At a point of the page (CSS pixels from the viewport's corner).
void zeitel_web_open_menu(int dialog, int x, int y);

int zeitel_web_open_box(const char* title, const char* text, const char* icon, int withCancel,
                        const char* okText, const char* cancelText);
void zeitel_web_close_box(int box);

void zeitel_web_set_state(const char* state);
void zeitel_web_set_language(const char* code);
// The browser's languages, comma-separated, then '|' and ?lang=; the bytes
// it needs.
int zeitel_web_languages(char* buffer, int size);
// out: the width of letters drawn in one run, the line height (pixels).
void zeitel_web_measure(const char* font, const char* letters, std::int32_t* out);
int zeitel_web_open_help(const char* url);
}
