/*
 * Keeps a container's bevel cuts and alignment as plain stored values, beside a canvas of its own
 * that outside code draws into between paints.
 */
#pragma once

#include "ui/canvas.h"
#include "ui/control.h"
#include "ui/export.h"
#include "ui/label.h"

namespace ui {

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

// Panel: a container with a caption and a canvas the host can draw into (through its handle).
class UI_API TPanel : public TWinControl {
 public:
  explicit TPanel(TComponent* AOwner);
  void DrawWireframe(const WirePaint& paint) override;
  TBevelCut BevelOuter() const { return bevelOuter_; }
  // Stores the cut and asks for no repaint, as do the other setters here.
  void SetBevelOuter(TBevelCut cut) { bevelOuter_ = cut; }
  TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut cut) { bevelInner_ = cut; }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment) { alignment_ = alignment; }
  TRect ClientRect() const override;
  // Points at a member, so the pointer is valid only while the panel exists.
  TCanvas* GetCanvas() override { return &canvas_; }
  TCanvas& Canvas() { return canvas_; }
  std::string DisplayValue() const override { return std::string(); }

 protected:
  // Drops whatever was drawn through GetCanvas or Canvas, so the drawing must be made again after
  // a paint.
  void Paint() override { canvas_.Clear(); }

 private:
  TBevelCut bevelOuter_ = bvRaised;
  TBevelCut bevelInner_ = bvNone;
  TAlignment alignment_ = taCenter;
  TCanvas canvas_;
};

}  // namespace ui
