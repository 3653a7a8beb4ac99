#pragma once

#include <string>

#include "ui/listbox.h"

namespace appbase {

// A list box whose selected items a person drags onto its partner list: the drop cursor over the
// partner, the no-drop cursor elsewhere; released over the partner, the selected items the partner lacks
// move across, the last selected first. Leaving the own list and coming back before the release cancels
// the drag.
class CListDrag : public ui::TListBox {
 public:
  explicit CListDrag(ui::TComponent* owner);

  virtual void SetPartner(ui::TListBox* partner, int dropCursorId);
  // Whether the point (own client pixels) lies over the control of that id (by rectangle: strictly inside
  // the rectangle); false when no drag is under way.
  virtual bool HitTest(ui::TPoint point, int controlId, const ui::TRect& rect, bool byRect) const;
  virtual void SetDragCursor(int state);
  virtual void OnDrop() { MoveSelectionToPartner(); }
  void MoveSelectionToPartner();
  // The current item goes: its text out; added to the partner (with `add`) unless it holds it. The
  // item's former index, or -1 when there was none, or when the partner held the text (with `add`).
  int MoveCurrentToPartner(std::string& text, bool add);

  ui::TListBox* Partner() const { return partner_; }
  bool Dragging() const { return dragging_ != 0; }
  int CursorState() const { return cursorState_; }
  int DragPhase() const { return dragPhase_; }
  const ui::TRect& PartnerRect() const { return partnerRect_; }

  void MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y) override;
  void MouseMove(ui::TShiftState shift, int x, int y) override;
  void MouseUp(ui::TMouseButton button, ui::TShiftState shift, int x, int y) override;

 private:
  static bool StrictlyInside(ui::TPoint point, const ui::TRect& rect);
  static bool Inside(ui::TPoint point, const ui::TRect& rect);
  ui::TListBox* partner_ = nullptr;
  int dragging_ = 0;
  int cursorState_ = 0;
  int dragPhase_ = 0;
  int dropCursorId_ = 0;
  int partnerId_ = 0;
  int ownId_ = 0;
  ui::TRect partnerRect_{};
  ui::TRect ownRect_{};
};

}  // namespace appbase
