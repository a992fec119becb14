#pragma once

// What a template's control is, as a backend that draws its own widgets
// builds it: the class and the style bits read once, here. The numbers are
// part of the web page's protocol (it is told a control's kind and
// alignment by number).

struct ControlTemplate;

enum class ControlKind { Static = 0, Icon = 1, Frame = 2, Button = 3, Check = 4, Edit = 5 };

// A static's SS_ICON is an icon, a button's BS_GROUPBOX a frame and
// BS_AUTOCHECKBOX a check box; every other button is a push button.
ControlKind KindOf(const ControlTemplate& control);

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

// An edit's ES_CENTER or ES_RIGHT, or WS_EX_RIGHT, which right-aligns it
// whatever its style says, as the native edit draws it; a static's
// SS_CENTER or SS_RIGHT; left for every other control, which shows no
// aligned text of its own.
TextAlignment AlignmentOf(const ControlTemplate& control);
