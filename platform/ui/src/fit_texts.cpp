#include "ui/fit_texts.h"

#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "layout_rules.h"
#include "ui/checkbox.h"
#include "ui/form.h"
#include "ui/groupbox.h"
#include "ui/label.h"
#include "ui/pagecontrol.h"
#include "ui/radiobutton.h"
#include "ui/radiogroup.h"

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

// A frame and the siblings lying inside it, as they stood before anything moved: they are laid
// out as one, as if the frame held them as its children.
struct Frames {
  std::map<const TControl*, std::set<const TControl*>> members;  // by frame
  std::map<const TControl*, TControl*> enclosing;                // the innermost frame around a control

  bool Holds(const TControl* frame, const TControl* c) const {
    const auto it = members.find(frame);
    return it != members.end() && it->second.contains(c);
  }
};

Frames FramesOf(TWinControl& box, const Taking& taking) {
  Frames frames;
  const auto area = [](const TControl* f) { return static_cast<long>(f->Width()) * f->Height(); };
  for (int i = 0; i < box.ControlCount(); ++i) {
    TControl* f = box.Controls(i);
    if (!taking.contains(f) || !Placed(*f) || !IsFrame(*f)) continue;
    const TRect fr = f->BoundsRect();
    for (int j = 0; j < box.ControlCount(); ++j) {
      const TControl* s = box.Controls(j);
      const TRect sr = s->BoundsRect();
      if (s == f || !Placed(*s) || !Holds(fr, sr) || Holds(sr, fr)) continue;
      frames.members[f].insert(s);
      auto [it, fresh] = frames.enclosing.try_emplace(s, f);
      if (!fresh && area(f) < area(it->second)) it->second = f;
    }
  }
  return frames;
}

TControl* Enclosing(const Frames& frames, const TControl& c) {
  const auto it = frames.enclosing.find(&c);
  return it == frames.enclosing.end() ? nullptr : it->second;
}

// What stands for `c` among the controls of `scope` (a frame, or none for the whole box): `c` itself,
// or the frame around it that lies directly in `scope`.
const TControl* Standing(const Frames& frames, const TControl& c, const TControl* scope) {
  const TControl* at = &c;
  for (const TControl* f = Enclosing(frames, c); f != nullptr && f != scope; f = Enclosing(frames, *f)) at = f;
  return at;
}

// Moves every child of `parent` but `keep` that starts at or past `from` (a column, or rows when
// `down`) by `by`: hidden ones too, so a control shown later in a moved one's place stays with it.
// Inside a frame only the frame's own controls move; the frame then grows and pushes the rest.
void Shift(TWinControl& parent, const Frames& frames, const TControl& keep, int from, int by, bool down) {
  const TControl* scope = Enclosing(frames, keep);
  for (int i = 0; i < parent.ControlCount(); ++i) {
    TControl* s = parent.Controls(i);
    if (s == &keep || !Placed(*s) || (scope != nullptr && !frames.Holds(scope, s))) continue;
    // A control inside a frame moves with its frame, or not at all.
    const TControl* mover = Standing(frames, *s, scope);
    if (mover == &keep) continue;
    if (down ? mover->Top() >= from : mover->Left() >= from) {
      if (down)
        s->SetTop(s->Top() + by);
      else
        s->SetLeft(s->Left() + by);
    }
  }
}

// The nearest start of a shown sibling standing right of (or under) `c` as it was (`before`) and
// meeting its row (or column) as it is now; INT_MAX when none does. A frame's own controls are not
// in its way, and a control inside a frame meets only the others in it.
int Nearest(const TWinControl& parent, const Taking& taking, const Frames& frames, const TControl& c,
            const TRect& before, bool down) {
  const TRect now = c.BoundsRect();
  const TControl* scope = Enclosing(frames, c);
  int nearest = INT_MAX;
  for (int i = 0; i < parent.ControlCount(); ++i) {
    const TControl* s = parent.Controls(i);
    if (s == &c || !taking.contains(s) || !Placed(*s) || frames.Holds(&c, s)) continue;
    if ((scope != nullptr && !frames.Holds(scope, s)) || Standing(frames, *s, scope) != s) continue;
    const TRect r = s->BoundsRect();
    if (Holds(r, before)) continue;  // a frame drawn around it
    if (down ? (r.Top > before.Top && ColumnsMeet(r, now)) : (r.Left > before.Left && RowsMeet(r, now)))
      nearest = std::min(nearest, down ? r.Top : r.Left);
  }
  return nearest;
}

// Moves the neighbours of `c`, grown from `before`, out of its way.
void Push(TWinControl& parent, const Taking& taking, const Frames& frames, const TControl& c, const TRect& before) {
  const TRect now = c.BoundsRect();
  const int nearRight = Nearest(parent, taking, frames, c, before, false);
  if (nearRight < now.Right || (now.Right > before.Right && nearRight < now.Right + kGap))
    Shift(parent, frames, c, nearRight, now.Right + kGap - nearRight, false);
  const int below = Nearest(parent, taking, frames, c, before, true);
  if (below < now.Bottom || (now.Bottom > before.Bottom && below < now.Bottom + kGap))
    Shift(parent, frames, c, below, now.Bottom + kGap - below, true);
}

// Grows the frames around `c` to hold what lies inside them again, each pushing its own neighbours.
void GrowFramesAround(TWinControl& parent, const Taking& taking, const Frames& frames, const TControl& c) {
  for (TControl* frame = Enclosing(frames, c); frame != nullptr; frame = Enclosing(frames, *frame)) {
    const TRect before = frame->BoundsRect();
    int right = before.Right, bottom = before.Bottom;
    for (const TControl* s : frames.members.at(frame)) {
      if (!taking.contains(s)) continue;
      right = std::max(right, s->Left() + s->Width());
      bottom = std::max(bottom, s->Top() + s->Height());
    }
    const int dx = right > before.Right ? right - before.Right + kMargin : 0;
    const int dy = bottom > before.Bottom ? bottom - before.Bottom + kMargin : 0;
    if (dx == 0 && dy == 0) return;
    frame->SetBounds(before.Left, before.Top, frame->Width() + dx, frame->Height() + dy);
    Push(parent, taking, frames, *frame, before);
  }
}

// Gives `c` the room its texts need and moves its neighbours out of it.
void FitControl(TWinControl& parent, const Taking& taking, const Frames& frames, TControl& c, const TRect& before) {
  const TTextRoom room = TextRoom(c);
  // A text wider than it shows that reaches under a neighbour gives the neighbour its place back.
  const int right = Nearest(parent, taking, frames, c, before, false);
  const bool text = dynamic_cast<const TLabel*>(&c) != nullptr || dynamic_cast<const TCheckBox*>(&c) != nullptr ||
                    dynamic_cast<const TRadioButton*>(&c) != nullptr;
  if (text && c.Width() > room.width && right < before.Right) c.SetWidth(std::max(room.width, right - c.Left()));
  if (room.width > c.Width()) c.SetWidth(room.width);
  if (room.height > c.Height()) c.SetHeight(room.height);
  Push(parent, taking, frames, c, before);
  GrowFramesAround(parent, taking, frames, c);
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
  const Frames frames = FramesOf(box, taking);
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
    FitControl(box, taking, frames, *c, before);
  }
  // A page control holds its pages: it grows for the fullest one.
  Growth own = Overflow(box, taking);
  own.dx = std::max(own.dx, pages.dx);
  own.dy = std::max(own.dy, pages.dy);
  if (!Placed(box) && dynamic_cast<const TForm*>(&box) == nullptr) return own;
  Grow(box, own);
  return {};
}

// A form is laid out again at every show, and a dialog shown once per element of a long run is shown
// the same each time: the layout is kept by everything it is made from and taken from there.
class LayoutKey {
 public:
  void Add(const void* bytes, std::size_t size) { key_.append(static_cast<const char*>(bytes), size); }
  void Add(int value) { Add(&value, sizeof value); }
  void Add(const std::string& text) {
    Add(static_cast<int>(text.size()));
    key_ += text;
  }
  const std::string& Text() const { return key_; }

 private:
  std::string key_;
};

// Whatever the layout reads of a control and its children, in the order they are walked.
void Describe(const TControl& c, LayoutKey& key) {
  const std::size_t type = typeid(c).hash_code();
  key.Add(&type, sizeof type);
  const TRect client = c.ClientRect();
  for (const int v : {static_cast<int>(c.Visible()), static_cast<int>(c.Align()), c.Left(), c.Top(), c.Width(),
                      c.Height(), client.Left, client.Top, client.Right, client.Bottom, c.Font().Height(),
                      static_cast<int>(c.Font().Style()), static_cast<int>(ShowsPictureForCaption(c))})
    key.Add(v);
  key.Add(c.Caption());
  if (const auto* label = dynamic_cast<const TLabel*>(&c)) key.Add(static_cast<int>(label->WordWrap()));
  if (const auto* box = dynamic_cast<const TCheckBox*>(&c)) key.Add(static_cast<int>(box->PushLike()));
  if (const auto* page = dynamic_cast<const TTabSheet*>(&c)) key.Add(static_cast<int>(page->TabVisible()));
  if (const auto* group = dynamic_cast<const TRadioGroup*>(&c)) {
    key.Add(group->Columns());
    key.Add(group->Items().Count());
    for (int i = 0; i < group->Items().Count(); ++i) key.Add(group->Items()[i]);
  }
  const auto* box = dynamic_cast<const TWinControl*>(&c);
  key.Add(box != nullptr ? box->ControlCount() : -1);
  if (box != nullptr)
    for (int i = 0; i < box->ControlCount(); ++i) Describe(*box->Controls(i), key);
}

// The laid-out bounds of every control, in the order `Describe` walks them, and the form's room.
struct Layout {
  std::vector<TRect> bounds;
  int clientWidth = 0, clientHeight = 0;
};

void Collect(const TControl& c, std::vector<TRect>& bounds) {
  bounds.push_back(c.BoundsRect());
  if (const auto* box = dynamic_cast<const TWinControl*>(&c))
    for (int i = 0; i < box->ControlCount(); ++i) Collect(*box->Controls(i), bounds);
}

bool SameRect(const TRect& a, const TRect& b) {
  return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

// Parents first: a parent resized realigns its children, which then stand where the layout left them.
void Apply(TControl& c, const std::vector<TRect>& bounds, std::size_t& at) {
  const TRect& r = bounds[at++];
  if (!SameRect(c.BoundsRect(), r)) c.SetBounds(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
  if (auto* box = dynamic_cast<TWinControl*>(&c))
    for (int i = 0; i < box->ControlCount(); ++i) Apply(*box->Controls(i), bounds, at);
}

constexpr std::size_t kMostLayouts = 256;

std::unordered_map<std::string, Layout>& Layouts() {
  static std::unordered_map<std::string, Layout> layouts;
  return layouts;
}

}  // namespace

void FitToTexts(TWinControl& form) {
  LayoutKey key;
  Describe(form, key);
  auto& layouts = Layouts();
  if (const auto it = layouts.find(key.Text()); it != layouts.end()) {
    const Layout& layout = it->second;
    if (auto* f = dynamic_cast<TForm*>(&form)) {
      if (f->ClientWidth() != layout.clientWidth) f->SetClientWidth(layout.clientWidth);
      if (f->ClientHeight() != layout.clientHeight) f->SetClientHeight(layout.clientHeight);
    }
    std::size_t at = 0;
    Apply(form, layout.bounds, at);
    return;
  }
  Fit(form);
  if (layouts.size() >= kMostLayouts) layouts.clear();
  Layout layout;
  Collect(form, layout.bounds);
  layout.clientWidth = form.ClientWidth();
  layout.clientHeight = form.ClientHeight();
  layouts.emplace(key.Text(), std::move(layout));
}

}  // namespace ui
