/*
 * Reads view and editing state through LoadedFrame, which creates no frame; without one the
 * defaults stand and nothing counts as being edited.
 */
#include "equipment_view.h"

#include "frame.h"
#include "vent_host.h"
#include "view_records.h"

namespace vent::equip {

ViewRecord CurrentViewRecord() {
  ViewRecord record{};
  record.systemKind = -1;
  if (Frame* f = LoadedFrame(); f != nullptr && f->HasObjects()) GetViewRecord(Host().CurrentView(), record, f->Dic());
  return record;
}

bool EditingPlacedObject() {
  Frame* f = LoadedFrame();
  return f != nullptr && f->editing != 0;
}

}  // namespace vent::equip
