#pragma once

#include "ui/control.h"

namespace ui {

// The room a parent gives its children: a form its client area, any other control its whole box.
TRect ChildArea(const TWinControl& parent);

// A control put out of sight on purpose shows nothing a person could see wrong, and nothing is laid
// out around it: one a pixel thin, one moved wholly left of or above its parent's room, and one a
// group box clips away (more than half of it past its right or bottom edge). One lying past the
// edge of a form, a page or a panel is a parent too small for it.
bool OutOfSight(const TControl& c, const TWinControl& parent);
// Put out of sight the way forms park a control: a pixel thin, or wholly left of or above its
// parent's room. Anything else a parent does not show whole is hidden by it, seen by no one.
bool Parked(const TControl& c, const TWinControl& parent);

// A frame drawn behind the siblings lying wholly inside it: a dialog template's group box, a bevel
// and a picture box (painted under the windows laid over it: a preview with the fields of what it
// shows in their places). They are laid out as one with it and do not cover it.
bool IsFrame(const TControl& c);

// A button or check box of a dialog that shows a picture (an icon set on it) in place of its caption:
// the caption is no text anyone sees.
bool ShowsPictureForCaption(const TControl& c);

// A push button, a speed button, or a check box drawn as one (push-like).
bool ShowsAsButton(const TControl& c);

// A control that prints its caption as its own text: a label, a check box, a radio button, a button.
bool ShowsCaptionAsText(const TControl& c);

// The room a caption's kind keeps beside it: a button's inset, a check box's or radio button's mark.
int CaptionRoomBeside(const TControl& c);

// The height a caption of several lines needs; 0 for a one-line caption.
int CaptionHeight(const TControl& c);

// The room a control needs to show its texts whole, in the toolkit's font metrics: a caption, a radio
// group's items in their rows, a page control's tabs. A control showing no text needs its own size;
// a word-wrapped label needs nothing more than it has.
struct TTextRoom {
  int width = 0;
  int height = 0;
};
TTextRoom TextRoom(const TControl& c);

// Room the wireframe keeps around a caption: a button's text inset, a group's caption inset, a radio
// item's mark, a page tab's inset.
inline constexpr int kButtonTextInset = 4;
inline constexpr int kGroupCaptionInset = 10;
inline constexpr int kRadioItemRoom = 20;
inline constexpr int kRadioItemHeight = 13;
inline constexpr int kRadioGroupInset = 4;
inline constexpr int kTabInset = 12;

}  // namespace ui
