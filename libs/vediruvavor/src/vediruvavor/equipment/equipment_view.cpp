/*
 * Reads view records through the loaded frame and falls back to a zeroed record, level 0 or false
 * when there is none.
 */
#include "vediruvavor/equipment/equipment_view.h"

#include "vediruvavor/base/frame.h"
#include "vediruvavor/base/vent_host.h"
#include "vediruvavor/base/view_records.h"

namespace vent::equip {

ViewRecord CurrentViewRecord() {
  ViewRecord record{};
  record.systemKind = kSystemNone;
  if (Frame* f = LoadedFrame(); f != nullptr && f->HasObjects()) GetViewRecord(Host().CurrentView(), record, f->Dic());
  return record;
}

double BaseLevelOf(const ViewRecord& record) {
  Frame* f = LoadedFrame();
  if (f == nullptr || !f->HasObjects()) return 0.0;
  ViewRecord read{};
  GetViewRecord(record.baseView, read, f->Dic());
  // A plan takes the level from its base view's record; a section follows that record's own base
  // and takes the level there.
  if (record.sectionFlag != 0) {
    ViewRecord further{};
    GetViewRecord(read.baseView, further, f->Dic());
    read = further;
  }
  return read.firstValue;
}

bool EditingPlacedObject() {
  Frame* f = LoadedFrame();
  return f != nullptr && f->editing != 0;
}

}  // namespace vent::equip
