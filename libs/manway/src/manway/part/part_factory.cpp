/*
 * Turns a command id into a ready object. Fasteners and joints go through FromBoltset, which fills
 * a request record and sizes what Boltset returns; covers, the hinge axis and generic parts are
 * built here. Whatever was made then gets its parent link, loses its own axes and takes the
 * length, so these settings hold for each kind.
 */
#include "manway/part/part_factory.h"

#include <vector>

#include "manway/axis/hinge_axis.h"
#include "manway/base/resource_ids.h"
#include "manway/binding/boltset_binding.h"
#include "boltset/core/module_state.h"
#include "manway/cover/lid.h"
#include "manway/part/thing.h"

namespace manway {
namespace {

constexpr double kRequestLength = 10.0;
constexpr std::int32_t kCentralPart = 2;  // the bolt or stud sits third in the stack
constexpr double kTurnedOver = 180.0;     // fasteners face the cover
constexpr double kThreadBeyondNuts = 2;   // a manhole's bolt or stud: two pitches past each nut

std::unique_ptr<boltset::TabstractThing> FromBoltset(std::int32_t id, double diameter, double pressure) {
  boltset::fAnyThingParam record{};
  std::int32_t central = 0;
  std::vector<std::int32_t> parts;
  if (id == cmd::kBoltJoint) {
    parts = {cmd::kNut, cmd::kWasher, cmd::kBolt};
    central = kCentralPart;
  } else if (id == cmd::kStudJoint) {
    parts = {cmd::kNut, cmd::kWasher, cmd::kStud, cmd::kWasher, cmd::kNut};
    central = kCentralPart;
  }
  // The request length only fills the record; CreatePart sets the caller's length on the finished
  // object.
  FillThingParam(id, boltset::kViewMain, central, diameter, kRequestLength, 0.0, record);
  record.drawAxis = 0;
  if (id == cmd::kBoltJoint || id == cmd::kStudJoint) record.threadBeyond = kThreadBeyondNuts;
  auto thing = GetBoltsetObject(record, parts);
  if (!thing) return nullptr;
  if (id == cmd::kWasher) thing->Common().innerPart = 1;
  if (id == cmd::kBoltJoint || id == cmd::kStudJoint) thing->SetCommand(id);
  thing->SetDiameter(diameter);
  thing->Common().pressure = pressure;
  // Runs once the command, diameter and pressure are in place, so the recalculation sees them.
  thing->Recalc();
  thing->Common().angle = kTurnedOver;
  return thing;
}

}  // namespace

std::unique_ptr<boltset::TabstractThing> CreatePart(std::int32_t id, boltset::THostPoint* parent, double diameter,
                                                    double pressure, double length) {
  std::unique_ptr<boltset::TabstractThing> made;
  if (id == cmd::kNut || id == cmd::kWasher || id == cmd::kBoltJoint || id == cmd::kStudJoint) {
    made = FromBoltset(id, diameter, pressure);
  } else if (id == cmd::kCover2008 || id == cmd::kCover2009 || id == cmd::kCover2095) {
    // The lid's kind is the id's distance from kCover2008, which itself gives 0.
    auto cover = CreateLid(static_cast<std::int16_t>(id - cmd::kCover2008));
    cover->SetDiameter(diameter);
    cover->SetPressure(pressure);
    cover->SetCommand(id);
    cover->Recalc();
    made = std::move(cover);
  } else if (id == cmd::kHingeAxis) {
    auto axis = std::make_unique<TAxisAssm>();
    axis->Recalc();
    axis->SetDiameter(diameter);
    made = std::move(axis);
  } else if (id < cmd::kWasher) {
    // This open-ended range is tested last, so the ids named above never become generic parts.
    auto part = std::make_unique<TThing>();
    part->CreatePart(id);
    // While the host edits the macro, the diameter and pressure passed in are ignored and the part
    // keeps its own.
    if (!boltset::HostEditsMacro()) {
      part->SetDiameter(diameter);
      part->SetPressure(pressure);
    }
    part->Update();
    made = std::move(part);
  }
  if (!made) return nullptr;
  made->HostLink = parent;
  made->Common().drawAxis = 0;
  made->SetLength(length);
  return made;
}

}  // namespace manway
