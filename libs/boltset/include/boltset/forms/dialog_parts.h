#pragma once

#include "boltset/core/abstract_thing.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/panel.h"

// What every thing dialog of the library shares.

namespace boltset {

// The library's help file beside it, or "Файл справки не найден!".
void OpenLibraryHelp();
// Draws a thing into a preview panel and lets the group go again.
void PaintThingPreview(TabstractThing& thing, ui::TPanel& panel);
// Any end but OK counts as Cancel.
void CloseAsOkOrCancel(ui::TForm& form);
// Runs a thing's dialog on a working copy with the host's windows disabled; true on OK.
bool RunModal(ui::TForm& form);

// The hatch step and angle typed into their fields; false, after "Недопустимое значение шага или угла
// штриховки!", when either is not a number.
bool ReadHatchFields(const ui::TEdit& stepEdit, const ui::TEdit& angleEdit, double& step, double& angle);
// Both into the part, or neither.
template <class Part>
void TakeHatchFields(const ui::TEdit& stepEdit, const ui::TEdit& angleEdit, Part& part) {
  double step = 0, angle = 0;
  if (!ReadHatchFields(stepEdit, angleEdit, step, angle)) return;
  part.hatchStep = step;
  part.hatchAngle = angle;
}

// A thing's dialog on a working copy: the copy is made from the thing, and on OK the thing takes it
// back. True on OK.
template <class Form, class Thing>
bool EditOnCopy(Thing& thing, Thing& copy) {
  copy.Create();
  copy.Assign(thing);
  Form form(nullptr, copy);
  if (!RunModal(form)) return false;
  thing.Assign(copy);
  return true;
}

}  // namespace boltset
