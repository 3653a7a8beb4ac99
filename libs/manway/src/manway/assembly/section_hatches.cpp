#include "manway/assembly/section_hatches.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "boltset/core/thing_blocks.h"
#include "hostapi/macro_parts.h"
#include "hostapi/object_moves.h"
#include "hostapi/records.h"
#include "hostapi/objects.h"
#include "manway/base/hatch_log.h"
#include "manway/base/resource_ids.h"

namespace manway {
namespace {

// Where a part keeps its hatch angle and step: Boltset's washers and nuts in their own part of the
// block (its published layout; a nut of a joint carries no command there), every other part in the
// common block.
struct HatchFields {
  std::uint8_t* angle = nullptr;
  std::uint8_t* step = nullptr;
  bool fastener = false;
};

HatchFields FieldsOf(boltset::TabstractThing& part) {
  const int id = part.Common().command;
  auto* block = static_cast<std::uint8_t*>(part.GetParamData());
  const std::size_t size = static_cast<std::size_t>(part.GetParamSize()), common = sizeof(boltset::CommonBlock);
  const auto of = [&](int first, int last) { return block != nullptr && (id == 0 || (id >= first && id <= last)); };
  if (of(cmd::kWasher, cmd::kLastWasher) && size == common + sizeof(boltset::WasherPart))
    return {block + common + offsetof(boltset::WasherPart, hatchAngle),
            block + common + offsetof(boltset::WasherPart, hatchStep), true};
  if (of(cmd::kNut, cmd::kLastNut) && size == common + sizeof(boltset::NutPart))
    return {block + common + offsetof(boltset::NutPart, hatchAngle),
            block + common + offsetof(boltset::NutPart, hatchStep), true};
  return {reinterpret_cast<std::uint8_t*>(&part.Common().hatchFirst),
          reinterpret_cast<std::uint8_t*>(&part.Common().hatchSecond), false};
}

double ReadHatchField(const std::uint8_t* at) {
  double v = 0;
  std::memcpy(&v, at, sizeof v);
  return v;
}

void SetHatchOf(boltset::TabstractThing& part, double angle, double step) {
  const HatchFields f = FieldsOf(part);
  std::memcpy(f.angle, &angle, sizeof angle);
  std::memcpy(f.step, &step, sizeof step);
}

void StandWhereItIs(boltset::TabstractThing& part, dt::reference group) {
  if (group == 0) return;
  dt::RotateObj(group, 0, 0, part.Angle());
  dt::MoveGroup(group, part.Common().x, part.Common().y);
}

// The lines of a drawn object, its macros' parts and theirs; whether it holds a hatch.
bool CollectLines(dt::reference object, std::vector<std::array<double, 4>>& lines) {
  switch (dt::ObjectType(object)) {
    case dt::HATCH_OBJ: return true;
    case dt::MACRO_OBJ: {
      bool hatched = false;
      for (dt::reference part : dt::MacroParts(object)) hatched = CollectLines(part, lines) || hatched;
      return hatched;
    }
    default: break;
  }
  dt::LineSegParam s{};
  if (dt::GetObjParam(object, &s, sizeof s, 0) == dt::LINESEG_OBJ) lines.push_back({s.x1, s.y1, s.x2, s.y2});
  return false;
}

// The hatches the part draws in the section, view and section routine alike, where it stands, at the
// hatch angle and step given. A fastener draws through its own library, which logs nothing: its
// hatches run at its angle turned with it, bounded (as seen from its neighbours) by its lines.
std::vector<LoggedHatch> DrawnHatches(boltset::TabstractThing& part, double angle, double step) {
  const HatchFields fields = FieldsOf(part);
  const double givenAngle = ReadHatchField(fields.angle), givenStep = ReadHatchField(fields.step);
  SetHatchOf(part, angle, step);
  HatchLog log;
  ActiveHatchLog() = &log;
  dt::reference view = 0, section = 0;
  part.Draw(view);
  part.DrawSection(section);
  ActiveHatchLog() = nullptr;
  SetHatchOf(part, givenAngle, givenStep);
  std::vector<LoggedHatch> hatches;
  if (section != 0 && !dt::ExistObj(section)) section = 0;
  StandWhereItIs(part, view);
  StandWhereItIs(part, section);
  log.Transform(part.Common().x, part.Common().y, part.Angle());
  hatches = std::move(log.hatches);
  if (fields.fastener && view != 0) {
    bool hatched = false;
    LoggedHatch own{1, part.Angle(), step, {}};
    for (dt::reference object : dt::GroupObjects(view)) hatched = CollectLines(object, own.segments) || hatched;
    if (hatched) hatches.push_back(std::move(own));
  }
  for (dt::reference group : {view, section})
    if (group != 0) dt::DeleteGroup(group);
  return hatches;
}

}  // namespace

std::vector<HatchChoice> ChooseSectionHatches(const std::vector<boltset::TabstractThing*>& parts) {
  std::vector<PartSection> drawn(parts.size());
  for (std::size_t at = 0; at < parts.size(); ++at) {
    drawn[at].part = static_cast<int>(at);
    boltset::TabstractThing* part = parts[at];
    if (part == nullptr) continue;
    const HatchFields fields = FieldsOf(*part);
    const double angle = ReadHatchField(fields.angle), step = ReadHatchField(fields.step);
    drawn[at].angle = angle;
    drawn[at].hatches = DrawnHatches(*part, angle, step);
    // Drawn again at the finer spacing: a routine may derive its step from the part's.
    if (!drawn[at].hatches.empty()) drawn[at].finer = DrawnHatches(*part, angle, step * kFinerSpacing);
  }
  return HatchesApart(drawn);
}

SectionHatches::SectionHatches(const std::vector<boltset::TabstractThing*>& parts,
                               const std::vector<HatchChoice>& choices) {
  for (std::size_t at = 0; at < parts.size() && at < choices.size(); ++at) {
    boltset::TabstractThing* part = parts[at];
    if (part == nullptr || choices[at] == HatchChoice::kAsGiven) continue;
    const HatchFields fields = FieldsOf(*part);
    const Given g{part, ReadHatchField(fields.angle), ReadHatchField(fields.step)};
    given_.push_back(g);
    if (choices[at] == HatchChoice::kNegated) SetHatchOf(*part, -g.angle, g.step);
    else SetHatchOf(*part, g.angle, g.step * kFinerSpacing);
  }
}

SectionHatches::~SectionHatches() {
  for (const Given& g : given_) SetHatchOf(*g.part, g.angle, g.step);
}

}  // namespace manway
