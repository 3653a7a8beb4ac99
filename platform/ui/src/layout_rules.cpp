/*
 * Answers the measuring questions of a layout pass: which area a parent offers, whether a control
 * is in sight, how its caption is shown and how much room its texts need. The kind of a control is
 * found by dynamic_cast, so a derived class counts as its base. TextRoom builds on the smaller
 * caption tests and returns a size to compare with the present one; nothing here resizes a
 * control.
 */
#include "layout_rules.h"

#include <algorithm>

#include "ui/button.h"
#include "ui/checkbox.h"
#include "ui/form.h"
#include "ui/groupbox.h"
#include "ui/label.h"
#include "ui/mfc/dialog.h"
#include "ui/pagecontrol.h"
#include "ui/paintbox.h"
#include "ui/radiobutton.h"
#include "ui/radiogroup.h"
#include "ui/speedbutton.h"
#include "ui/splitter.h"
#include "ui/text_metrics.h"

namespace ui {

TRect ChildArea(const TWinControl& parent) {
  if (dynamic_cast<const TForm*>(&parent) != nullptr) return parent.ClientRect();
  return Rect(0, 0, parent.Width(), parent.Height());
}

bool IsFrame(const TControl& c) {
  return dynamic_cast<const TGroupBox*>(&c) != nullptr || dynamic_cast<const TBevel*>(&c) != nullptr ||
         dynamic_cast<const TPaintBox*>(&c) != nullptr;
}

bool Parked(const TControl& c, const TWinControl& parent) {
  const TRect r = c.BoundsRect(), room = ChildArea(parent);
  return c.Width() <= 1 || c.Height() <= 1 || r.Right <= room.Left || r.Bottom <= room.Top;
}

bool OutOfSight(const TControl& c, const TWinControl& parent) {
  const TRect r = c.BoundsRect(), room = ChildArea(parent);
  if (Parked(c, parent)) return true;
  // With a room ending at 100, a control from 70 to 170 shows 30 of its 100 pixels, and 2 * 30 <
  // 100 puts it out of sight; one from 50 to 150 shows exactly half and stays.
  if (dynamic_cast<const TGroupBox*>(&parent) == nullptr) return false;
  // A group clips what lies mostly past its edge: the part left is a sliver, not a control.
  return 2 * (room.Right - r.Left) < r.Width() || 2 * (room.Bottom - r.Top) < r.Height();
}

bool ShowsPictureForCaption(const TControl& c) {
  const auto* dialog = dynamic_cast<const mfc::CDialog*>(c.ParentForm());
  // The icon is looked up by id, so the control must be the one the dialog finds under that id;
  // another control sharing the id keeps its caption.
  return dialog != nullptr && c.Id() != 0 && dialog->GetDlgItem(c.Id()) == &c && dialog->ButtonIcon(c.Id()) != 0;
}

bool ShowsAsButton(const TControl& c) {
  const auto* box = dynamic_cast<const TCheckBox*>(&c);
  return dynamic_cast<const TButton*>(&c) != nullptr || dynamic_cast<const TSpeedButton*>(&c) != nullptr ||
         (box != nullptr && box->PushLike());
}

bool ShowsCaptionAsText(const TControl& c) {
  return dynamic_cast<const TLabel*>(&c) != nullptr || dynamic_cast<const TCheckBox*>(&c) != nullptr ||
         dynamic_cast<const TRadioButton*>(&c) != nullptr || ShowsAsButton(c);
}

int CaptionRoomBeside(const TControl& c) {
  if (ShowsAsButton(c)) return kButtonTextInset;
  if (dynamic_cast<const TCheckBox*>(&c) != nullptr || dynamic_cast<const TRadioButton*>(&c) != nullptr)
    return kCheckMarkRoom;
  return 0;
}

int CaptionHeight(const TControl& c) {
  const std::size_t lines = CaptionLines(c.Caption()).size();
  // Zero for a single line lets the max in TextRoom leave the control's own height alone.
  return lines > 1 ? static_cast<int>(lines) * kCaptionLineHeight : 0;
}

TTextRoom TextRoom(const TControl& c) {
  TTextRoom room{c.Width(), c.Height()};
  if (ShowsPictureForCaption(c)) return room;
  const auto text = [&](const std::string& s) { return MeasuredTextWidth(c.Font(), s); };
  // A caption of several lines needs their height too.
  const bool captioned = ShowsCaptionAsText(c);
  if (captioned) room.height = std::max(room.height, CaptionHeight(c));
  if (auto* label = dynamic_cast<const TLabel*>(&c)) {
    if (!label->WordWrap()) room.width = text(c.Caption());
  } else if (captioned) {
    room.width = text(c.Caption()) + CaptionRoomBeside(c);
  } else if (auto* group = dynamic_cast<const TRadioGroup*>(&c)) {
    const int columns = std::max(1, group->Columns());
    int widest = 0;
    for (int i = 0; i < group->Items().Count(); ++i) widest = std::max(widest, text(group->Items()[i]));
    // Rounds up: 7 items in 3 columns make (7 + 2) / 3 = 3 rows, and no items make none.
    const int rows = (group->Items().Count() + columns - 1) / columns;
    const TRect client = group->ClientRect();
    // The wider of caption and item columns wins. With 2 columns and a widest item of 50, the
    // items ask for 2 * (50 + 20) + 8 = 148, plus what the control's width has over its client
    // area.
    room.width = std::max(text(c.Caption()) + kGroupCaptionInset,
                          columns * (widest + kRadioItemRoom) + 8 + c.Width() - client.Width());
    room.height = rows * kRadioItemHeight + kRadioGroupInset + c.Height() - client.Height();
  } else if (dynamic_cast<const TGroupBox*>(&c) != nullptr) {
    room.width = text(c.Caption()) + kGroupCaptionInset;
  } else if (auto* pages = dynamic_cast<const TPageControl*>(&c)) {
    // Hidden tabs take no room. Visible captions of 40 and 60 give 52 + 72 + 2 = 126.
    int tabs = 0;
    for (int i = 0; i < pages->PageCount(); ++i)
      if (pages->Pages(i)->TabVisible()) tabs += text(pages->Pages(i)->Caption()) + kTabInset;
    room.width = tabs + 2;
  }
  return room;
}

}  // namespace ui
