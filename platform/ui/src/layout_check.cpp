#include "ui/layout_check.h"

#include <algorithm>
#include <typeinfo>

#include "ui/button.h"
#include "ui/checkbox.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/groupbox.h"
#include "ui/label.h"
#include "ui/mfc/dialog.h"
#include "ui/pagecontrol.h"
#include "ui/radiobutton.h"
#include "ui/radiogroup.h"
#include "ui/speedbutton.h"
#include "layout_rules.h"
#include "ui/text_metrics.h"
#include "ui/wire_paint.h"

namespace ui {

namespace {

// A dialog more than a quarter larger than its template is misdrawn.
constexpr int kFarPastTemplate = 4;

std::string ControlLabel(const TControl& c) {
  return c.ClassName() + (c.Name().empty() ? " \"" + c.Caption() + "\"" : " " + c.Name());
}

// The caption's width against the room its kind gives it; nothing when the kind shows no caption.
void CheckText(const TControl& c, std::vector<std::string>& faults) {
  if (ShowsPictureForCaption(c)) return;
  auto fits = [&](const std::string& text, int room, const char* what) {
    const int needed = MeasuredTextWidth(c.Font(), text);
    if (needed > room)
      faults.push_back(ControlLabel(c) + ": " + what + " \"" + text + "\" needs " + std::to_string(needed) + " px, has " +
                       std::to_string(std::max(0, room)));
  };
  const bool captioned = ShowsCaptionAsText(c);
  // The lines of a caption stand one under the other: each needs its line of the control's height.
  if (captioned && CaptionHeight(c) > c.Height())
    faults.push_back(ControlLabel(c) + ": " + std::to_string(CaptionLines(c.Caption()).size()) + " lines of text need " +
                     std::to_string(CaptionHeight(c)) + " px, have " + std::to_string(c.Height()));
  if (auto* label = dynamic_cast<const TLabel*>(&c)) {
    if (!label->WordWrap()) fits(c.Caption(), c.Width(), "text");
  } else if (captioned) {
    fits(c.Caption(), c.Width() - CaptionRoomBeside(c), "text");
  } else if (auto* group = dynamic_cast<const TRadioGroup*>(&c)) {
    fits(c.Caption(), c.Width() - kGroupCaptionInset, "caption");
    const int columns = std::max(1, group->Columns());
    const int room = (group->ClientRect().Width() - 8) / columns - kRadioItemRoom;
    for (int i = 0; i < group->Items().Count(); ++i) fits(group->Items()[i], room, "item");
    // Each row of items needs a line of text; fewer pixels and the items print over each other.
    const int rows = (group->Items().Count() + columns - 1) / columns;
    const int height = group->ClientRect().Height() - kRadioGroupInset;
    if (rows * kRadioItemHeight > height)
      faults.push_back(ControlLabel(c) + ": " + std::to_string(rows) + " rows of items need " +
                       std::to_string(rows * kRadioItemHeight) + " px, have " + std::to_string(std::max(0, height)));
  } else if (dynamic_cast<const TGroupBox*>(&c) != nullptr) {
    fits(c.Caption(), c.Width() - kGroupCaptionInset, "caption");
  } else if (auto* grid = dynamic_cast<const TStringGrid*>(&c)) {
    if (grid->ColumnsWidth() > grid->ClientWidth() && !grid->HorizontalScrollBarShown())
      faults.push_back(ControlLabel(c) + ": columns need " + std::to_string(grid->ColumnsWidth()) + " px, has " +
                       std::to_string(grid->ClientWidth()) + " and no horizontal scroll bar");
  } else if (auto* pages = dynamic_cast<const TPageControl*>(&c)) {
    int tabs = 0;
    for (int i = 0; i < pages->PageCount(); ++i)
      if (pages->Pages(i)->TabVisible()) tabs += MeasuredTextWidth(c.Font(), pages->Pages(i)->Caption()) + kTabInset;
    if (tabs > c.Width() - 2)
      faults.push_back(ControlLabel(c) + ": tabs need " + std::to_string(tabs) + " px, has " + std::to_string(c.Width() - 2));
  }
}

bool Covers(const TControl& a, const TControl& b) {
  const TRect r = a.BoundsRect(), s = b.BoundsRect();
  return std::min(r.Right, s.Right) > std::max(r.Left, s.Left) && std::min(r.Bottom, s.Bottom) > std::max(r.Top, s.Top);
}

std::string Place(const TRect& r) {
  return std::to_string(r.Left) + "," + std::to_string(r.Top) + " to " + std::to_string(r.Right) + "," +
         std::to_string(r.Bottom);
}

// A stand-in at another control's very place, of its kind and caption, shows as that one control.
bool StandIn(const TControl& a, const TControl& b) {
  return a.Left() == b.Left() && a.Top() == b.Top() && a.Width() == b.Width() && a.Height() == b.Height() &&
         typeid(a) == typeid(b) && a.Caption() == b.Caption();
}

bool Frames(const TControl& frame, const TControl& c) {
  if (!IsFrame(frame)) return false;
  const TRect f = frame.BoundsRect(), r = c.BoundsRect();
  return r.Left >= f.Left && r.Top >= f.Top && r.Right <= f.Right && r.Bottom <= f.Bottom;
}

// A group box prints its caption over its frame's top line, in a band as high as a line of text: a
// control lying in that band, its own or a sibling the group frames, prints over the caption or the line.
constexpr int kGroupCaptionBand = static_cast<int>(WirePaint::kFontSize) + 2;

bool CaptionedGroup(const TControl& c) {
  return dynamic_cast<const TGroupBox*>(&c) != nullptr && !c.Caption().empty();
}

bool OverCaption(const TRect& group, const TRect& r) {
  return std::min(r.Right, group.Right) > std::max(r.Left, group.Left) && r.Top < group.Top + kGroupCaptionBand &&
         r.Bottom > group.Top;
}

void Walk(const TWinControl& parent, std::vector<std::string>& faults) {
  std::vector<const TControl*> shown;
  const TRect room = ChildArea(parent);
  const bool pages = dynamic_cast<const TPageControl*>(&parent) != nullptr;
  for (int i = 0; i < parent.ControlCount(); ++i) {
    const TControl* child = parent.Controls(i);
    if (!child->Visible() || (!pages && Parked(*child, parent))) continue;
    const TRect r = child->BoundsRect();
    // The parent clips it away whole: a control meant to show that no one sees.
    if (!pages && (r.Left >= room.Right || r.Top >= room.Bottom)) {
      faults.push_back(ControlLabel(*child) + " is hidden by " + ControlLabel(parent) + " (" + Place(r) + " in " +
                       Place(room) + ")");
      continue;
    }
    CheckText(*child, faults);
    if (CaptionedGroup(parent) && OverCaption(Rect(0, 0, parent.Width(), parent.Height()), r))
      faults.push_back(ControlLabel(*child) + " lies over the caption of " + ControlLabel(parent));
    if (auto* win = dynamic_cast<const TWinControl*>(child)) Walk(*win, faults);
    if (dynamic_cast<const TTabSheet*>(child) != nullptr) continue;
    if (r.Left < room.Left || r.Top < room.Top || r.Right > room.Right || r.Bottom > room.Bottom)
      faults.push_back(ControlLabel(*child) + " reaches outside " + ControlLabel(parent) + " (" + Place(r) + " in " +
                       Place(room) + ")");
    for (const TControl* other : shown) {
      if (Covers(*other, *child) && !StandIn(*other, *child) && !Frames(*other, *child) && !Frames(*child, *other))
        faults.push_back(ControlLabel(*child) + " covers " + ControlLabel(*other));
      // A frame and what lies inside it, either made first.
      for (const auto& [frame, inside] : {std::pair{other, child}, std::pair{child, other}})
        if (CaptionedGroup(*frame) && Frames(*frame, *inside) && OverCaption(frame->BoundsRect(), inside->BoundsRect()))
          faults.push_back(ControlLabel(*inside) + " lies over the caption of " + ControlLabel(*frame));
    }
    shown.push_back(child);
  }
}

}  // namespace

std::vector<std::string> LayoutFaults(const TWinControl& form) {
  std::vector<std::string> faults;
  Walk(form, faults);
  // Texts fitted grow a dialog a little; far past its template, its controls were pushed out of the
  // places the template gives them.
  if (const auto* dialog = dynamic_cast<const mfc::CDialog*>(&form)) {
    const TPoint designed = dialog->TemplateSize();
    const auto far = [&](int now, int template_, const char* what) {
      if (template_ > 0 && now > template_ + template_ / kFarPastTemplate)
        faults.push_back(ControlLabel(form) + " is " + std::to_string(now) + " px " + what + ", its template " +
                         std::to_string(template_));
    };
    far(form.ClientWidth(), designed.X, "wide");
    far(form.ClientHeight(), designed.Y, "high");
  }
  return faults;
}

}  // namespace ui
