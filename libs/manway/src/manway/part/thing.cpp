/*
 * Holds the life cycle of a generic part: creation, editing, copying, storing, and the sizes it
 * reports. The state is one packed block, whose common half the base class works on through a
 * bound pointer, plus the table rows loaded for the current id and version. Creation fills the
 * block from the host's macro or from defaults, and Update then loads the rows. Size queries look
 * up the row for the current diameter and pressure, so they fall back to fixed values until Update
 * has run.
 */
#include "manway/part/thing.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "manway/base/resource_ids.h"
#include "manway/base/section_hatch.h"
#include "manway/base/stored_block.h"
#include "boltset/core/config.h"
#include "boltset/core/module_state.h"
#include "boltset/core/number_text.h"
#include "hostapi/host.h"
#include "hostapi/objects.h"
#include "manway/base/dialog_hooks.h"
#include "manway/part/part_factory.h"
#include "manway/part/part_lists.h"
#include "ui/types.h"

namespace manway {
namespace {

constexpr double kPartLength = 200.0;
constexpr double kDefaultHeight = 20.0;
constexpr int kShellPart = 1018;
constexpr int kLiftingBolt = 1035;  // its length is fixed by the device

struct NamedPart {
  int id;
  const char* name;
};

constexpr NamedPart kPartNames[] = {
    {1001, "Штуцер"},     {1002, "Крышка"},   {1003, "Ручка"},     {1004, "Скоба"},     {1005, "Кронштейн"},
    {1006, "Кронштейн"},  {1007, "Упор"},     {1008, "Прокладка"}, {1010, "Кронштейн"}, {1011, "Шплинт"},
    {1012, "Фланец"},     {1013, "Ручка"},    {1014, "Прокладка"}, {1015, "Штуцер"},    {1016, "Прокладка"},
    {1017, "Болт"},       {1018, "Обечайка"}, {1019, "Патрубок"},  {1020, "Фланец"},    {1021, "Фланец"},
    {1022, "Прокладка"},  {1023, "Фланец"},   {1024, "Прокладка"}, {1025, "Крышка"},    {1026, "Полукольцо"},
    {1027, "Полукольцо"}, {1028, "Винт"},     {1033, "Шайба"},     {1034, "Кронштейн"}, {1035, "Болт"},
    {1036, "Рукоятка"},   {1037, "Втулка"},   {1038, "Втулка"},    {1039, "Скоба"},     {1040, "Серьга"},
};

// The block of the macro under edit when it is exactly a part's.
bool HostEditsMacroBlock(ThingBlock& block) {
  // The size is checked before reading, so a macro with a block of another length is not taken for
  // a part; the read must then deliver the full length too.
  if (dt::GetMacroParamSize(0) != static_cast<int>(sizeof block)) return false;
  return dt::GetMacroParam(0, &block, static_cast<int>(sizeof block)) == static_cast<int>(sizeof block);
}

}  // namespace

std::string PartName(int id) {
  for (const auto& p : kPartNames) {
    if (p.id == id) return p.name;
  }
  return "Деталь" + std::to_string(id);
}

// The base class works directly on the common half of this object's block. Later code assigns into
// block_ and so keeps the bound address valid.
TThing::TThing() { BindBlock(&block_.common); }

// Diameter and pressure are not set here. The command must be, since Id() reads it and the choice
// of table, drawing and name hangs on it.
void TThing::SetNewDefaults(int id) {
  Common().drawAxis = 1;
  Common().command = id;
  Common().variant = 1;
  Common().hatchFirst = kSectionHatchAngle;
  Common().hatchSecond = kSectionHatchStep;
  Common().view = boltset::kViewMain;
  FLength() = kPartLength;
  FMaterial() = kMaterialCardboard;
  NeedsRedraw = 1;
}

// When the host has a part under edit, its stored block replaces everything, including the
// command, so the id argument counts only for a new part.
void TThing::CreatePart(int id) {
  TabstractThing::Create();
  block_.tail = ThingTail{};
  // Read into a copy: a failed read leaves a new part.
  ThingBlock stored{};
  const bool edited = HostEditsMacroBlock(stored);
  if (edited) {
    block_ = stored;
    double x = 0, y = 0, angle = 0;
    // The position reported by the host takes precedence over the one in the stored block; without
    // a report the stored one stays.
    if (dt::GetMacroPlacement(0, x, y, angle)) {
      Common().x = x;
      Common().y = y;
      Common().angle = angle;
    }
    NeedsRedraw = 1;
  } else {
    SetNewDefaults(id);
  }
}

// The dialog works on a separate copy, so cancelling leaves this part untouched. After OK the copy
// is assigned back and Update reloads the rows, as id or version may now select another table.
bool TThing::Edit() {
  auto made = manway::CreatePart(Id(), nullptr, Diameter(), Pressure(), FLength());
  auto* copy = made ? static_cast<TThing*>(made.get()) : nullptr;  // a part id makes a TThing
  if (copy == nullptr) return false;
  copy->Assign(*this);
  if (ShowPartDialog(*copy) != ui::mrOk) return false;
  Assign(*copy);
  Update();
  const boltset::TConfig* config = boltset::CurrentConfig();
  DeleteSpcObjects(0, config ? config->LibName : std::string(), config ? config->IndexStyle : 0);
  return true;
}

void TThing::Assign(const TabstractThing& source) {
  TabstractThing::Assign(source);
  // The tail through the stored block: the source may be of the other module.
  auto& from = const_cast<TabstractThing&>(source);
  // Only a source with a block of exactly 112 bytes has a matching tail, which starts at byte 96.
  // From any other source the common half is taken and this part's own tail stays.
  if (from.GetParamSize() == static_cast<std::int32_t>(sizeof(ThingBlock)))
    std::memcpy(&block_.tail, static_cast<const std::uint8_t*>(from.GetParamData()) + sizeof(boltset::CommonBlock),
                sizeof(ThingTail));
}

// The sum must equal sizeof(ThingBlock), because Assign recognises a source with a tail by this
// size.
std::int32_t TThing::GetParamSize() { return GetBaseParamSize() + static_cast<std::int32_t>(sizeof(ThingTail)); }

bool TThing::LoadPartTable() {
  std::string file;
  int columns = 0;
  if (!PartTableOf(Id(), Version(), file, columns)) return false;
  return ReadPartRows(file, columns, FRows);
}

// The result of loading is ignored on purpose of the check below: rows from an earlier load still
// count, and 0 is returned only when there are none at all.
std::int32_t TThing::Update() {
  LoadPartTable();
  if (FRows.empty()) return 0;
  if (!InnerPart()) {
    std::vector<std::string> list;
    ListPressures(*this, list);
    ListDiameters(*this, list, Pressure());
    if (Id() == kShellPart) {
      ListThicknesses(*this, list);
      // A shell thickness that the table does not offer is replaced by the first one listed. The
      // comparison is by text, in the form the lists use; an empty list leaves the thickness
      // alone.
      if (!list.empty() && std::find(list.begin(), list.end(), ValueText(Common().thickness)) == list.end())
        boltset::StrToFloatDot(list.front(), Common().thickness);
    }
  }
  return 1;
}

std::int32_t TThing::Recalc() { return Update(); }

std::int32_t TThing::StoreParams() {
  return StoreWithLibrary(MacroHandle, &block_, static_cast<int>(sizeof block_), Id());
}

// Must write the same bytes that ReadExtra reads back, since the tail goes out raw, without field
// tags.
void TThing::WriteExtra(std::uint8_t*& cursor) { WriteRaw(cursor, block_.tail); }

void TThing::ReadExtra(const std::uint8_t*& cursor) { ReadRaw(cursor, block_.tail); }

bool TThing::SetDiameter(double d) {
  Common().jointDiameter = d;
  return true;
}

// Returns 1 even when the lifting bolt ignores the new length, so the result does not tell whether
// it was taken.
std::int32_t TThing::SetLength(double value) {
  if (Id() != kLiftingBolt) FLength() = value;
  return 1;
}

std::int32_t TThing::SetThickness(double value) {
  if (Id() == kShellPart) {
    std::vector<std::string> list;
    ListThicknesses(*this, list);
    // For a shell, a thickness outside the list is dropped and the old one kept, still with result
    // 1.
    if (std::find(list.begin(), list.end(), ValueText(value)) == list.end()) return 1;
  }
  Common().thickness = value;
  return 1;
}

int TThing::SizeRow() const { return FindSizeRow(FRows, Diameter(), Pressure()); }

// Accepts the -1 of a failed lookup and columns past the row's end, giving 0, so callers can pass
// a search result straight in.
double TThing::Column(int row, int column) const {
  if (row < 0 || static_cast<std::size_t>(row) >= FRows.size()) return 0.0;
  const PartRow& r = FRows[static_cast<std::size_t>(row)];
  return static_cast<std::size_t>(column) < r.size() ? r[static_cast<std::size_t>(column)] : 0.0;
}

// For 1004 and 1025 the height is a position, counted from the part's x: x 100 and a column value
// of 50 give 150. Other ids, and sizes without a row, give the fixed 20.
double TThing::GetHeight() {
  const int row = SizeRow();
  if (row < 0) return kDefaultHeight;
  const double x = Common().x;
  if (Id() == 1004) return x + Column(row, 6);
  if (Id() == 1025) {
    if (Version() == 1) return x + Column(row, 6);
    if (Version() == 2) return x + Column(row, 8);
    return x;
  }
  return kDefaultHeight;
}

double TThing::GetEndPos() {
  const int row = SizeRow();
  if (row < 0) return 0.0;
  const double x = Common().x;
  const auto c = [&](int column) { return Column(row, column); };
  switch (Id()) {
    case 1005: return x;
    case 1012: return c(6) - c(9);
    case 1015:
      switch (Version()) {
        case 1:
        case 2: return FLength() - c(10);
        // Column 11 counts up to 12 at most. With length 200 and column 10 at 30, a value of 16
        // gives 200 - 30 - 12 = 158, and 8 gives 162.
        case 6: return FLength() - c(10) - std::min(c(11), 12.0);
        case 7: return FLength() - c(10) - 12;
        default: return 0.0;
      }
    case 1020: return x + c(13) - c(12);
    case 1021: return x + c(9) - c(8);
    case 1023: return x - 3;
    case 1026:
    case 1027: return x - c(3) / 2;
    default: return 0.0;
  }
}

std::int32_t TThing::GetMenuId() { return ids::kPartMenu; }

std::int32_t TThing::GetCaptions(boltset::CaptionTexts& texts) {
  const bool splitPin = Id() == cmd::kSplitPin;
  texts[boltset::kCaptionName] = PartName(Id());
  texts[boltset::kCaptionVariant] = std::to_string(Version());
  // For other parts the year, number and prefix texts are not written and keep what the caller had
  // in them.
  if (splitPin) {
    texts[boltset::kCaptionYear] = "79";
    texts[boltset::kCaptionNumber] = " 397-";
    texts[boltset::kCaptionPrefix] = "ГОСТ";
  }
  texts[boltset::kCaptionMaterial] = splitPin ? ".3.036." : "Ст3 сп3";
  texts[boltset::kCaptionDiameter] = ValueText(Diameter());
  return 1;
}

}  // namespace manway
