/*
 * Maps the axis and axis-mesh records to their stored forms. The mesh has two: a list of archive
 * items, and a parameter block of fixed layout with ten head items, two step tables with room for
 * 100 rows each, and four tail items. DeclareOwn, WriteOwn and ReadOwn must agree on that layout
 * item by item, so a change to one needs the same change in the others. An older, shorter block
 * ends before the tail and is still read.
 */
#include "roda/elements/axis_records.h"

#include <algorithm>

namespace roda {
namespace {

// A table is a row count followed by name and step pairs. The first has its count at 13, its first
// row at 14 and 15 and its last at 212 and 213, so the second count falls on 214; the same sum
// puts the tail at 415 to 418.
constexpr int kFirstTableCount = CElementData::ParamIndex(10);   // 13
constexpr int kSecondTableCount = kFirstTableCount + 1 + 2 * CCoordMeshData::kMaxSteps;  // 214
constexpr int kTail = kSecondTableCount + 1 + 2 * CCoordMeshData::kMaxSteps;             // 415
constexpr double kFullTurn = 360.0;
constexpr double kConcentricStep = 10.0;
constexpr double kDefaultArcEnd = 180.0;

void DeclareTable(ParamBlock& block) {
  // All rows are declared even when unused, so that the second table and the tail keep their fixed
  // places.
  block.AppendInt(0);
  for (int i = 0; i < CCoordMeshData::kMaxSteps; ++i) {
    block.AppendText("");
    block.AppendDouble(0.0);
  }
}

void WriteTable(ParamBlock& block, int countIndex, const std::vector<CMeshStep>& steps) {
  // The block has room for 100 rows: a longer table is stored by its first 100.
  const int rows = std::min<int>(static_cast<int>(steps.size()), CCoordMeshData::kMaxSteps);
  // The count is what ends the table: rows past it keep whatever the block held, and ReadTable
  // does not look at them.
  block.SetInt(countIndex, rows);
  for (int i = 0; i < rows; ++i) {
    block.SetText(countIndex + 1 + 2 * i, steps[static_cast<std::size_t>(i)].name);
    block.SetDouble(countIndex + 2 + 2 * i, steps[static_cast<std::size_t>(i)].step);
  }
}

bool ReadTable(const ParamBlock& block, int countIndex, std::vector<CMeshStep>& steps) {
  std::int32_t rows = 0;
  // The count is checked before it sizes the vector or forms an index, so a damaged one cannot
  // lead outside the table.
  if (!block.GetInt(countIndex, rows) || rows < 0 || rows > CCoordMeshData::kMaxSteps) return false;
  std::vector<CMeshStep> read(static_cast<std::size_t>(rows));
  for (int i = 0; i < rows; ++i) {
    CMeshStep& row = read[static_cast<std::size_t>(i)];
    if (!block.GetText(countIndex + 1 + 2 * i, row.name) || !block.GetDouble(countIndex + 2 + 2 * i, row.step) ||
        !IsSaneReal(row.step)) {
      return false;
    }
  }
  // Handed over only after every row has been read, so a failed read leaves the caller's table as
  // it was.
  steps = std::move(read);
  return true;
}

}  // namespace

CCoordAxeData::CCoordAxeData() {
  value = 100.0;
  inputType = 2;
}

std::vector<FieldRef> CCoordAxeData::BlockItems() {
  return {{ItemType::kText, &label},
          {ItemType::kDouble, &markerRadius},
          {ItemType::kInteger, &markerMode},
          {ItemType::kDouble, &openingAngle},
          {ItemType::kDouble, &fontSize}};
}

CCoordMeshData::CCoordMeshData() = default;

std::vector<FieldRef> CCoordMeshData::ArchiveItems() {
  // The order differs from HeadItems, which starts with the marker radii; the two lists are not
  // interchangeable.
  return {{ItemType::kDouble, &extent1},       {ItemType::kDouble, &extent2},    {ItemType::kDouble, &markerRadius1},
          {ItemType::kDouble, &markerRadius2}, {ItemType::kInteger, &markerMode1}, {ItemType::kInteger, &markerMode2},
          {ItemType::kDouble, &extent3},       {ItemType::kDouble, &extent4},    {ItemType::kDouble, &fontSize1},
          {ItemType::kDouble, &fontSize2},     {ItemType::kInteger, &show1},     {ItemType::kInteger, &show2},
          {ItemType::kDouble, &markerGap},     {ItemType::kDouble, &markerBreak}};
}

void CCoordMeshData::CopyParams(CCoordMeshData& from) {
  CopyArchived(from);
  // The step tables are not among the archive items, so they have to be copied separately.
  steps1 = from.steps1;
  steps2 = from.steps2;
}

// Items 3-12 in block order.
static std::vector<FieldRef> HeadItems(CCoordMeshData& d) {
  return {{ItemType::kDouble, &d.markerRadius1}, {ItemType::kDouble, &d.markerRadius2},
          {ItemType::kDouble, &d.extent1},       {ItemType::kDouble, &d.extent2},
          {ItemType::kDouble, &d.extent3},       {ItemType::kDouble, &d.extent4},
          {ItemType::kInteger, &d.markerMode1},  {ItemType::kInteger, &d.markerMode2},
          {ItemType::kDouble, &d.fontSize1},     {ItemType::kDouble, &d.fontSize2}};
}

void CCoordMeshData::DeclareOwn(ParamBlock& block) {
  // Six reals, two integers and two reals, matching the types in HeadItems. With the two tables of
  // 201 items and the four tail items that makes 416, at indices 3 to 418.
  for (int i = 0; i < 6; ++i) block.AppendDouble(0.0);
  block.AppendInt(0);
  block.AppendInt(0);
  block.AppendDouble(0.0);
  block.AppendDouble(0.0);
  DeclareTable(block);
  DeclareTable(block);
  block.AppendInt(0);
  block.AppendInt(0);
  block.AppendDouble(0.0);
  block.AppendDouble(0.0);
}

void CCoordMeshData::WriteOwn(ParamBlock& block) {
  int index = ParamIndex(0);
  for (const FieldRef& f : HeadItems(*this)) {
    if (f.type == ItemType::kDouble) {
      block.SetDouble(index++, *std::get<double*>(f.field));
    } else {
      block.SetInt(index++, *std::get<std::int32_t*>(f.field));
    }
  }
  WriteTable(block, kFirstTableCount, steps1);
  WriteTable(block, kSecondTableCount, steps2);
  block.SetInt(kTail, show1);
  block.SetInt(kTail + 1, show2);
  block.SetDouble(kTail + 2, markerGap);
  block.SetDouble(kTail + 3, markerBreak);
}

bool CCoordMeshData::ReadOwn(const ParamBlock& block, int blockSize) {
  int index = ParamIndex(0);
  for (const FieldRef& f : HeadItems(*this)) {
    if (f.type == ItemType::kDouble) {
      double v = 0;
      // Read into a local first, so a real that fails the check does not reach the field.
      if (!block.GetDouble(index++, v) || !IsSaneReal(v)) return false;
      *std::get<double*>(f.field) = v;
    } else if (!block.GetInt(index++, *std::get<std::int32_t*>(f.field))) {
      return false;
    }
  }
  if (!ReadTable(block, kFirstTableCount, steps1) || !ReadTable(block, kSecondTableCount, steps2)) return false;
  // An older block has no tail; show1, show2, markerGap and markerBreak keep the values they had.
  if (blockSize == kOlderBlockSize) return true;
  double gap = 0, brk = 0;
  if (!block.GetInt(kTail, show1) || !block.GetInt(kTail + 1, show2) || !block.GetDouble(kTail + 2, gap) ||
      !block.GetDouble(kTail + 3, brk) || !IsSaneReal(gap) || !IsSaneReal(brk)) {
    return false;
  }
  markerGap = gap;
  markerBreak = brk;
  return true;
}

// Brings a mesh into a form usable as a concentric one, with at least two rows in steps1 and
// angles limited to a full turn. An empty steps1 ends with two rows: one named "-" and one without
// a name at step 10.
void CCoordMeshData::NormaliseConcentric() {
  markerMode1 = 1;
  if (steps1.empty()) steps1.emplace_back();
  steps1.front().name = "-";
  if (steps1.size() == 1) {
    CMeshStep second;
    second.Set("", kConcentricStep);
    steps1.push_back(second);
  }
  for (std::size_t j = 1; j < steps2.size(); ++j) {
    // Works upwards so that a corrected row is the base for the next: 0, 400, 405 becomes 0, 10,
    // 20, since 405 - 10 is again over 360. A difference of exactly 360 stays.
    if (steps2[j].step - steps2[j - 1].step > kFullTurn) steps2[j].step = steps2[j - 1].step + kConcentricStep;
  }
  if (extent4 > kFullTurn) extent4 = kConcentricStep;
  if (extent2 > kFullTurn) extent2 = kDefaultArcEnd;
}

}  // namespace roda
