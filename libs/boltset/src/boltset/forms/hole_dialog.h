#pragma once

#include "boltset/core/hole.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/paintbox.h"
#include "ui/panel.h"
#include "ui/radiogroup.h"
#include "ui/updating.h"

namespace boltset {

// The hole's type and hatch, edited on a working copy; its diameter is the joint's.
class TfrmDlgApperture : public ui::TForm {
 public:
  TfrmDlgApperture(ui::TComponent* owner, TApperture& copy);

  ui::TEdit* edtDm = nullptr;
  ui::TRadioGroup* rdgAppertureType = nullptr;
  ui::TEdit* edtAngHatch = nullptr;
  ui::TEdit* edtStepHatch = nullptr;
  ui::TPanel* pnlDrawThing = nullptr;
  ui::TPaintBox* PaintBox1 = nullptr;

 private:
  void HatchChange();
  void Repaint() { PaintBox1->Invalidate(); }

  TApperture& copy_;
  ui::TUpdating updating;
};

// The thing's parameter dialog over a copy, applied to the thing on OK (the hook of TApperture::Edit).
bool RunHoleDialog(TApperture& thing);

}  // namespace boltset
