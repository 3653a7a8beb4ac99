#include "ui/fit_texts.h"

#include <algorithm>
#include <climits>
#include <set>

#include "layout_rules.h"
#include "ui/checkbox.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/pagecontrol.h"
#include "ui/radiobutton.h"

namespace ui {
namespace {

constexpr int kGap = 4;     // between a grown control and what stands beside it
constexpr int kMargin = 8;  // a container's room after the controls it had to grow for

struct Growth {
  int dx = 0, dy = 0;
};

// A control that takes a place of its own among its siblings (aligned ones and pages are placed by
// their parent).
bool Placed(const TControl& c) {
  return c.Align() == alNone && dynamic_cast<const TTabSheet*>(&c) == nullptr;
}

// The children of a box that take part in its layout, decided before anything moves: a control a
// grown text pushes past a group's edge is still laid out, not taken for one clipped on purpose.
using Taking = std::set<const TControl*>;
Taking TakingPart(const TWinControl& box) {
  Taking taking;
  for (int i = 0; i < box.ControlCount(); ++i) {
    const TControl* c = box.Controls(i);
    if (c->Visible() && (!Placed(*c) || !OutOfSight(*c, box))) taking.insert(c);
  }
  return taking;
}

bool RowsMeet(const TRect& a, const TRect& b) { return std::min(a.Bottom, b.Bottom) > std::max(a.Top, b.Top); }
bool ColumnsMeet(const TRect& a, const TRect& b) { return std::min(a.Right, b.Right) > std::max(a.Left, b.Left); }
bool Holds(const TRect& outer, const TRect& inner) {
  return outer.Left <= inner.Left && outer.Top <= inner.Top && outer.Right >= inner.Right && outer.Bottom >= inner.Bottom;
}

// Moves every child of `parent` but `keep` that starts at or past `from` (a column, or rows when
// `down`) by `by`: hidden ones too, so a control shown later in a moved one's place stays with it.
void Shift(TWinControl& parent, const TControl& keep, int from, int by, bool down) {
  for (int i = 0; i < parent.ControlCount(); ++i) {
    TControl* s = parent.Controls(i);
    if (s == &keep || !Placed(*s)) continue;
    if (down ? s->Top() >= from : s->Left() >= from) {
      if (down)
        s->SetTop(s->Top() + by);
      else
        s->SetLeft(s->Left() + by);
    }
  }
}

// The nearest start of a shown sibling standing right of (or under) `c` as it was (`before`) and
// meeting its row (or column) as it is now; INT_MAX when none does.
int Nearest(const TWinControl& parent, const Taking& taking, const TControl& c, const TRect& before, bool down) {
  const TRect now = c.BoundsRect();
  int nearest = INT_MAX;
  for (int i = 0; i < parent.ControlCount(); ++i) {
    const TControl* s = parent.Controls(i);
    if (s == &c || !taking.contains(s) || !Placed(*s)) continue;
    const TRect r = s->BoundsRect();
    if (Holds(r, before)) continue;  // a frame drawn around it
    if (down ? (r.Top > before.Top && ColumnsMeet(r, now)) : (r.Left > before.Left && RowsMeet(r, now)))
      nearest = std::min(nearest, down ? r.Top : r.Left);
  }
  return nearest;
}

// Gives `c` the room its texts need and moves its neighbours out of it.
void FitControl(TWinControl& parent, const Taking& taking, TControl& c, const TRect& before) {
  const TTextRoom room = TextRoom(c);
  // A text wider than it shows that reaches under a neighbour gives the neighbour its place back.
  const int right = Nearest(parent, taking, c, before, false);
  const bool text = dynamic_cast<const TLabel*>(&c) != nullptr || dynamic_cast<const TCheckBox*>(&c) != nullptr ||
                    dynamic_cast<const TRadioButton*>(&c) != nullptr;
  if (text && c.Width() > room.width && right < before.Right) c.SetWidth(std::max(room.width, right - c.Left()));
  if (room.width > c.Width()) c.SetWidth(room.width);
  if (room.height > c.Height()) c.SetHeight(room.height);
  const TRect now = c.BoundsRect();
  const int nearRight = Nearest(parent, taking, c, before, false);
  if (nearRight < now.Right || (now.Right > before.Right && nearRight < now.Right + kGap))
    Shift(parent, c, nearRight, now.Right + kGap - nearRight, false);
  const int below = Nearest(parent, taking, c, before, true);
  if (below < now.Bottom || (now.Bottom > before.Bottom && below < now.Bottom + kGap))
    Shift(parent, c, below, now.Bottom + kGap - below, true);
}

// How far the shown children of `box` reach past the room it gives them.
Growth Overflow(const TWinControl& box, const Taking& taking) {
  const TRect room = ChildArea(box);
  int right = room.Right, bottom = room.Bottom;
  for (int i = 0; i < box.ControlCount(); ++i) {
    const TControl* c = box.Controls(i);
    if (!taking.contains(c) || !Placed(*c)) continue;
    right = std::max(right, c->Left() + c->Width());
    bottom = std::max(bottom, c->Top() + c->Height());
  }
  Growth g;
  if (right > room.Right) g.dx = right - room.Right + kMargin;
  if (bottom > room.Bottom) g.dy = bottom - room.Bottom + kMargin;
  return g;
}

void Grow(TWinControl& box, const Growth& g) {
  if (g.dx == 0 && g.dy == 0) return;
  if (auto* form = dynamic_cast<TForm*>(&box)) {
    if (g.dx > 0) form->SetClientWidth(form->ClientWidth() + g.dx);
    if (g.dy > 0) form->SetClientHeight(form->ClientHeight() + g.dy);
    return;
  }
  box.SetBounds(box.Left(), box.Top(), box.Width() + g.dx, box.Height() + g.dy);
}

// Fits the children of `box`, then grows it around them; answers the growth it could not take
// itself (a page, or a control its parent aligns), for the parent to take.
Growth Fit(TWinControl& box) {
  Growth pages;
  const Taking taking = TakingPart(box);
  for (int i = 0; i < box.ControlCount(); ++i) {
    TControl* c = box.Controls(i);
    if (!taking.contains(c)) continue;
    const TRect before = c->BoundsRect();
    if (auto* win = dynamic_cast<TWinControl*>(c)) {
      const Growth inner = Fit(*win);
      if (!Placed(*c)) {
        pages.dx = std::max(pages.dx, inner.dx);
        pages.dy = std::max(pages.dy, inner.dy);
        continue;
      }
      Grow(*win, inner);
    } else if (!Placed(*c)) {
      continue;
    }
    FitControl(box, taking, *c, before);
  }
  // A page control holds its pages: it grows for the fullest one.
  Growth own = Overflow(box, taking);
  own.dx = std::max(own.dx, pages.dx);
  own.dy = std::max(own.dy, pages.dy);
  if (!Placed(box) && dynamic_cast<const TForm*>(&box) == nullptr) return own;
  Grow(box, own);
  return {};
}

}  // namespace

void FitToTexts(TWinControl& form) { Fit(form); }

}  // namespace ui
