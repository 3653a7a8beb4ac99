#include "appbase/forms/list_drag.h"

#include <vector>

#include "ui/application.h"

namespace appbase {

CListDrag::CListDrag(ui::TComponent* owner) : ui::TListBox(owner) {}

void CListDrag::SetPartner(ui::TListBox* partner, int dropCursorId) {
  partner_ = partner;
  dropCursorId_ = dropCursorId;
  ownId_ = Id();
  if (partner_ == nullptr) return;
  partnerId_ = partner_->Id();
  partnerRect_ = ui::Rect(partner_->Left() - Left(), partner_->Top() - Top(), partner_->Left() + partner_->Width() - Left(),
                          partner_->Top() + partner_->Height() - Top());
  ownRect_ = ui::Rect(0, 0, Width(), Height());
}

bool CListDrag::StrictlyInside(ui::TPoint point, const ui::TRect& rect) {
  return point.X > rect.Left && point.X < rect.Right && point.Y > rect.Top && point.Y < rect.Bottom;
}

bool CListDrag::Inside(ui::TPoint point, const ui::TRect& rect) {
  return point.X >= rect.Left && point.X < rect.Right && point.Y >= rect.Top && point.Y < rect.Bottom;
}

bool CListDrag::HitTest(ui::TPoint point, int controlId, const ui::TRect& rect, bool byRect) const {
  if (dragging_ == 0) return false;
  if (byRect) return StrictlyInside(point, rect);
  const ui::TWinControl* dialog = Parent();
  if (dialog == nullptr) return false;
  const ui::TPoint inDialog{point.X + Left(), point.Y + Top()};
  for (int i = dialog->ControlCount() - 1; i >= 0; --i) {
    const ui::TControl* child = dialog->Controls(i);
    if (child->Visible() && inDialog.X >= child->Left() && inDialog.X < child->Left() + child->Width() &&
        inDialog.Y >= child->Top() && inDialog.Y < child->Top() + child->Height())
      return child->Id() == controlId;
  }
  return controlId == 0;
}

void CListDrag::SetDragCursor(int state) {
  cursorState_ = state;
  SetCursor(state == -1 ? ui::crNo : state == 1 ? dropCursorId_ : ui::crArrow);
}

void CListDrag::MoveSelectionToPartner() {
  if (partner_ == nullptr) return;
  // The selection is read first: deleting an item lets the toolkit's list forget the others' marks.
  std::vector<int> selected;
  for (int i = 0; i < Items().Count(); ++i)
    if (Selected(i)) selected.push_back(i);
  for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
    const int i = *it;
    const std::string text = Items()[i];
    if (partner_->Items().IndexOf(text) >= 0) continue;
    const int added = partner_->Items().Add(text);
    Items().Delete(i);
    partner_->SetItemIndex(added);
  }
}

int CListDrag::MoveCurrentToPartner(std::string& text, bool add) {
  const int index = ItemIndex();
  if (index < 0) return -1;
  text = Items()[index];
  bool held = false;
  if (add && partner_ != nullptr) {
    held = partner_->Items().IndexOf(text) >= 0;
    if (!held) partner_->Items().Add(text);
  }
  Items().Delete(index);
  return add && partner_ != nullptr && held ? -1 : index;
}

void CListDrag::MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y) {
  ui::TListBox::MouseDown(button, shift, x, y);
  const bool selection = MultiSelect() ? SelCount() > 0 : ItemIndex() >= 0;
  dragging_ = selection && Items().Count() > 0 ? 1 : 0;
  if (partner_ != nullptr && Items().Count() > 0) partner_->SetItemIndex(-1);
  dragPhase_ = dragging_;
}

void CListDrag::MouseMove(ui::TShiftState shift, int x, int y) {
  const ui::TPoint point{x, y};
  if (dragPhase_ == 1) {
    if (!Inside(point, ownRect_)) dragPhase_ = 2;
  } else if (dragPhase_ == 2) {
    if (dragging_ == 0) {
      ui::TListBox::MouseMove(shift, x, y);
      cursorState_ = 0;
      return;
    }
    if (Inside(point, ownRect_)) dragging_ = 0;
  }
  if (dragging_ == 0) {
    ui::TListBox::MouseMove(shift, x, y);
    cursorState_ = 0;
    return;
  }
  SetDragCursor(HitTest(point, partnerId_, partnerRect_, true) ? 1 : -1);
}

void CListDrag::MouseUp(ui::TMouseButton button, ui::TShiftState shift, int x, int y) {
  ui::TListBox::MouseUp(button, shift, x, y);
  if (dragging_ != 0 && HitTest({x, y}, partnerId_, partnerRect_, true)) OnDrop();
  dragging_ = 0;
  dragPhase_ = 0;
  SetDragCursor(0);
}

}  // namespace appbase
