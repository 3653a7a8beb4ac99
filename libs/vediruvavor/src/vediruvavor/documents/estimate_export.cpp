/*
 * Writes the elements of a ventilation system to a text file, one file per system. Run settles
 * whether one system or all of them are wanted and calls ExportSystem for each; that clears the
 * shared list_, lets CollectRows fill it from the system's views and writes its bytes.
 * AddElementRows reads one placed object and hands it to the row builders together with a context
 * that answers their questions about texts, materials, maker and floor level. Since list_ is
 * shared between systems, it has to be cleared before each collection.
 */
#include "vediruvavor/documents/estimate_export.h"
#include "vediruvavor/dbfiles/element_types.h"

#include "vediruvavor/documents/quiet_read.h"

#include <memory>
#include <optional>

#include "vediruvavor/equipment/axial_fan.h"
#include "vediruvavor/base/vent_config.h"
#include "vediruvavor/documents/document_helpers.h"
#include "vediruvavor/documents/document_ids.h"
#include "vediruvavor/equipment/duct_fans.h"
#include "vediruvavor/elements/element.h"
#include "vediruvavor/elements/flex_inserts.h"
#include "vediruvavor/forms/build_dlgs.h"
#include "vediruvavor/base/frame.h"
#include "hostapi/objects.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "vediruvavor/equipment/radial_fan.h"
#include "vediruvavor/base/resource_ids.h"
#include "vediruvavor/equipment/roof_fan.h"
#include "vediruvavor/base/vent_host.h"
#include "vediruvavor/base/vent_services.h"
#include "vediruvavor/base/view_records.h"

namespace vent {
namespace {

// A fan's facts come from its own class, read back from the placed object.
std::optional<estimate::FanFacts> FanFactsOf(int type, std::int32_t object, double floorLevel, bool section,
                                             CElemData& data) {
  // The element lives only for this call, so the facts are copied out of it. The caller's data is
  // overwritten by the read before the class is known, hence also when the result is nullopt for a
  // fan class not handled below.
  std::unique_ptr<CElement> element(CreateElementByType(type));
  if (!element) return std::nullopt;
  data = element->ReadFromHost(object, true);
  estimate::FanFacts fan;
  if (const auto* f = dynamic_cast<const equip::CVentRad*>(element.get())) {
    fan.version = f->sel.design;
    fan.purpose = f->sel.purpose;
    fan.level = f->sel.mountHeight;
    fan.isolators = f->sel.isolatorCount;
    fan.isolatorType = docs::FieldText(f->sel.isolator, sizeof f->sel.isolator);
  } else if (const auto* f = dynamic_cast<const equip::CVentOs*>(element.get())) {
    fan.version = static_cast<int>(f->row.kIsp);
    fan.purpose = static_cast<int>(f->row.kNazn);
    fan.level = f->HeightAboveFloor(floorLevel, section);
    fan.isolators = static_cast<int>(f->row.kol_vizol);
  } else if (const auto* f = dynamic_cast<const equip::CVentRoof*>(element.get())) {
    fan.version = static_cast<int>(f->row.Vbros);
    fan.purpose = static_cast<int>(f->row.kNazn);
    // In a section the height runs along y, in a plan it is z. A roof fan at z 5000 over a floor
    // at 3000 gives a level of 2000.
    fan.level = (section ? data.y : data.z) - floorLevel;
  } else if (const auto* f = dynamic_cast<const equip::CVentCnl*>(element.get())) {
    fan.purpose = static_cast<int>(f->row.kNazn);
    fan.level = f->HeightAboveFloor(floorLevel, section);
  } else if (const auto* f = dynamic_cast<const equip::CVentCnl2*>(element.get())) {
    fan.purpose = static_cast<int>(f->row.kNazn);
    fan.level = f->HeightAboveFloor(floorLevel, section);
  } else {
    return std::nullopt;
  }
  // A purpose outside the dictionary's list reads as the general one.
  if (fan.purpose < 0) fan.purpose = 0;
  return fan;
}

}  // namespace

// For a plan with baseView 2 the result is the firstValue of view 2. A section whose baseView is
// that plan takes one step more and ends at the same view 2. A record that can't be read on the
// way gives 0, so heights then count from zero.
double FloorLevelOfView(const ViewRecord& record, Dictionary& dic) {
  int underlay = record.baseView;
  if (record.sectionFlag != 0) {
    ViewRecord base{};
    int state = kNoRow;
    if (ReadViewRecord(record.baseView, state, base, dic) != 1) return 0;
    underlay = base.baseView;
  }
  ViewRecord floor{};
  int state = kNoRow;
  if (ReadViewRecord(underlay, state, floor, dic) != 1) return 0;
  return floor.firstValue;
}

// The qualified name states which version runs: in a destructor the call would not reach a further
// derived class anyway.
CSmetaVent::~CSmetaVent() { CSmetaVent::EndCommand(); }

void CSmetaVent::EndCommand() {
  CDocVent::EndCommand();
  list_.Clear();
}

int CSmetaVent::Run() {
  if (graphicDocument == 0) return 0;
  if (!CheckDocKind(0, true)) return 0;
  std::string base;
  frame_.Config().GetBaseName(base);
  if (!ShowBuildDialog(base, static_cast<std::int16_t>(cmd::kEstimate))) return 0;
  // Materials are loaded before a system is exported, because the rows look up their names through
  // the callback set in ContextFor.
  LoadMaterials();
  // With this switch on, every kind and number in pairs gets its own file, and the current view
  // doesn't matter. Passing true drops the overwrite question and the message per file, so one
  // message closes the run. With the switch off, the system is taken from the current view's
  // record, which must therefore have one.
  if (frame_.Config().record.switches[0] != 0) {
    for (const auto& [kind, number] : pairs) {
      systemKind = kind;
      systemNumber = number;
      ExportSystem(kind, number, true);
    }
    InfoMsg(docs::kEstimateWritten);
    return 1;
  }
  ViewRecord record{};
  int state = kNoRow;
  if (ReadViewRecord(Host().CurrentView(), state, record, frame_.Dic()) != 1 || state != kWithSystem) {
    ErrorMsg(docs::kNotDefined);
    return 0;
  }
  systemKind = record.systemKind;
  systemNumber = record.systemNumber;
  ExportSystem(systemKind, systemNumber, false);
  return 1;
}

// The system's name is part of the file name, which keeps the files of one run apart: with the
// text "E" and a system "P1" the name is "E_P1.txt".
std::string CSmetaVent::EstimatePath(std::int32_t kind, std::int32_t number) const {
  std::string system;
  SystemName(system, kind, number);
  return ProjectFilePath(Text(docs::kEstimateFile) + "_" + system + ".txt");
}

bool CSmetaVent::ExportSystem(std::int32_t kind, std::int32_t number, bool allSystems) {
  if (graphicDocument == 0) {
    ErrorMsg(docs::kNoGraphicDocument);
    return false;
  }
  const std::string path = EstimatePath(kind, number);
  // Each file holds its own system only, also when every system is exported in one run.
  list_.Clear();
  // Collecting comes before the file is touched, so a system without elements leaves an existing
  // file as it was and asks nothing.
  if (CollectRows(kind, number) == 0) {
    ErrorMsg(docs::kNotBuilt);
    return false;
  }
  // The existence test and the write both use the resolved path, so the question is about the very
  // file that gets replaced; the user is shown the unresolved one.
  const std::string target = platform::ResolvePathForWrite(path);
  if (!allSystems && platform::FileExists(target) &&
      !Ask(Text(ids::kFile) + " \"" + path + "\" " + Text(docs::kAlreadyExists) + "\n" + Text(docs::kOverwrite))) {
    return false;
  }
  if (!platform::WriteFileAtomic(target, list_.FileBytes())) return false;
  if (!allSystems) InfoMsg(docs::kEstimateWritten);
  return true;
}

// The current view changes with each matching view and is set back at the end, so the caller finds
// the model on the view it left. The result counts library elements, not rows: a fan whose facts
// can't be had is counted but adds no row. Zero therefore means that no library element was found
// in the system's views, which ExportSystem reports as not built.
int CSmetaVent::CollectRows(std::int32_t kind, std::int32_t number) {
  const int remembered = Host().CurrentView();
  const QuietRead quiet(frame_);
  int counted = 0;
  for (const int view : Host().ViewNumbers()) {
    ViewRecord record{};
    int state = kNoRow;
    if (ReadViewRecord(view, state, record, frame_.Dic()) != 1 || state != kWithSystem) continue;
    if (record.systemKind != kind || record.systemNumber != number) continue;
    Host().SetCurrentView(view);
    const double floorLevel = FloorLevelOfView(record, frame_.Dic());
    for (const std::int32_t object : docs::MacrosOfView(view)) {
      const int type = VentObjectType(object);
      if (type < types::kFirstType) continue;
      ++counted;
      AddElementRows(object, type, record, floorLevel);
    }
  }
  Host().SetCurrentView(remembered);
  return counted;
}

// Both callbacks capture this, so a context must not outlive the command object; AddElementRows
// uses it for one element and drops it. A material id that isn't found comes back as nullopt, and
// the row builder has to deal with that.
estimate::RowContext CSmetaVent::ContextFor(const std::string& database, double floorLevel) {
  estimate::RowContext context;
  context.maker = estimate::MakerText(DatabaseMakerName(database));
  context.floorLevel = floorLevel;
  context.text = [this](int id) { return Text(id); };
  context.materialName = [this](int id) -> std::optional<std::string> {
    const int i = FindMaterial(id);
    if (i < 0) return std::nullopt;
    const CParamMat& m = materials[static_cast<std::size_t>(i)];
    return docs::FieldText(m.name, sizeof m.name);
  };
  return context;
}

void CSmetaVent::AddElementRows(std::int32_t object, int type, const ViewRecord& view, double floorLevel) {
  CElemData data = EmptyElemData();
  // Fans need facts from their own class, other elements only the common data. On both ways the
  // context is built after the read, because the maker is looked up from data.baseName, which the
  // read fills in.
  if (IsFanType(type)) {
    const auto fan = FanFactsOf(type, object, floorLevel, view.sectionFlag != 0, data);
    if (!fan) return;
    const auto context = ContextFor(docs::FieldText(data.baseName, sizeof data.baseName), floorLevel);
    estimate::FanRows(list_, type, data, *fan, context);
    return;
  }
  ElementParamsOfObject(type, object, data, 1);
  const auto context = ContextFor(docs::FieldText(data.baseName, sizeof data.baseName), floorLevel);
  estimate::ElementRows(list_, type, data, context);
}

}  // namespace vent
