/*
 * Sizes a nut from the table of its standard and answers questions about its place, thread and
 * name. Recalc is the centre: it lists the diameters on offer, replaces an unlisted one and copies
 * the matching sizes into the part. SetDiameter and TakePitch change an input and call it, so
 * pitch, height and mass come from the latest lookup. CreateFromParam has to choose kind_ before
 * SetDefaults, which copies it into the part.
 */
#include "boltset/core/nut.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "boltset/core/config.h"
#include "boltset/core/dialog_hooks.h"
#include "boltset/core/library_dir.h"
#include "boltset/core/module_state.h"
#include "boltset/core/number_text.h"
#include "boltset/core/resource_ids.h"
#include "boltset/core/standards_table.h"
#include "hostapi/objects.h"
#include "platform/numtext.h"

namespace boltset {
namespace {

constexpr const char* kMissingTable = "Не найден файл базы данных";

}  // namespace

const char* TGayka::TableOf(std::uint8_t kind) {
  switch (kind) {
    case kNut2041: return "_2041.loa";
    case kNut2038: return "_2038.loa";
    default: return "_9064.loa";  // GOST 9064-75 nuts in the columns of OST 26-2038-96
  }
}

// The ninth field of the kNut2041 table is the mass of a nut with fine pitch, which Recalc reads
// at index 8.
int TGayka::FieldsOf(std::uint8_t kind) { return kind == kNut2041 ? 9 : 8; }

void TGayka::SetDefaults() {
  ClearOwnPart();
  Common().view = kViewMain;
  Common().drawAxis = 1;
  Part().finePitch = 0;
  Part().kind = kind_;
  Part().hatchAngle = 45.0;
  Part().hatchStep = 3.0;
}

void TGayka::CreateFromParam(const fAnyThingParam& param) {
  TabstractThing::Create();
  diameters_.clear();
  kind_ = param.type == cmd::kNut2038 ? kNut2038 : param.type == cmd::kNut9064 ? kNut9064 : kNut2041;
  SetDefaults();
  Common().view = static_cast<std::int16_t>(param.view);
  Common().drawAxis = param.drawAxis;
  Part().d = param.d;
  Recalc();
}

std::int32_t TGayka::Recalc() {
  NutPart& p = Part();
  tableFile_ = TableOf(p.kind);
  const int fields = FieldsOf(p.kind);
  StandardsTable table;
  if (!table.Open(tableFile_, fields)) {
    ShowModelError(kMissingTable + tableFile_);
    return 0;
  }
  diameters_.clear();
  ReadColumn(table, diameters_, p.finePitch == 1);
  // A table without a fine thread for any size: the nut goes back to the coarse pitch rather than
  // to a diameter the table does not offer.
  if (diameters_.empty() && p.finePitch == 1 && table.Open(tableFile_, fields)) {
    p.finePitch = 0;
    ReadColumn(table, diameters_, false);
  }
  // The comparison is made on text. With 20 and 24 listed, a diameter of 22 becomes 20; an empty
  // list leaves the diameter as it was asked for.
  if (!diameters_.empty() && std::find(diameters_.begin(), diameters_.end(), NumberText(p.d)) == diameters_.end())
    p.d = ListValue(diameters_.front());

  // The table is opened again because ReadColumn has already been reading it. A failure here
  // leaves the earlier pitch, sizes and mass in the part.
  if (!table.Open(tableFile_, fields)) {
    ShowModelError(kMissingTable + tableFile_);
    return 1;
  }
  const std::vector<double> last = RowOrLast(table, p.d);
  if (!last.empty()) {
    // Index 1 holds the coarse pitch and index 2 the fine one. A row that is not empty must reach
    // at least index 7, the mass used for coarse nuts and as the fallback for fine ones.
    const bool fine = p.finePitch == 1;
    p.pitch = fine ? last[2] : last[1];
    p.s = last[3];
    p.circle = last[4];
    p.height = last[5];
    p.mass = fine && p.kind != kNut9064 && last.size() > 8 ? last[8] : last[7];
  }
  return 1;
}

// The answer is true even when Recalc replaced d by the first listed diameter, so a caller that
// needs the exact size has to compare afterwards.
bool TGayka::SetDiameter(double d) {
  Part().d = d;
  Recalc();
  return true;
}

// Both the diameter and the pitch: an M24 and an M27 nut share the pitch 3 and must not pass for
// one another.
bool TGayka::MatchesSize(double diameter, double pitch) { return Part().d == diameter && Part().pitch == pitch; }

bool TGayka::TakePitch(double pitch) {
  NutPart& p = Part();
  if (p.pitch == pitch) return true;
  if (p.kind == kNut2038) return false;  // coarse only
  // The other pitch is tried by flipping the flag and looking the size up. The diameter is
  // compared as well, because Recalc may have replaced it. On failure the saved part is put back,
  // and the second Recalc brings diameters_ and tableFile_ into line with it.
  const NutPart before = p;
  p.finePitch = p.finePitch == 1 ? 0 : 1;
  Recalc();
  if (p.d == before.d && p.pitch == pitch) return true;
  p = before;
  Recalc();
  return false;
}

double TGayka::GetHeight() { return Part().height; }
double TGayka::GetEndPos() { return Common().x - Part().height; }
std::int32_t TGayka::GetMenuId() { return AngleOff ? ids::kNutMenuNoAngle : ids::kNutMenu; }

// Assembly kind 12 takes precedence over the owner's part. The last argument is left as the caller
// had it.
bool TGayka::GetChildType(std::int32_t pointIndex, std::int32_t ownerPart, std::int32_t assemblyKind, std::int32_t,
                          std::int32_t& childId, std::int32_t&) {
  if (pointIndex != 0) return false;
  if (assemblyKind == 12) {
    childId = 1035;
  } else if (ownerPart == 1026 || ownerPart == 1027) {
    childId = 1028;
  } else {
    childId = 1017;
  }
  return true;
}

void TGayka::GetHostPointPlace(std::int32_t assemblyKind, std::int32_t pointIndex, double& x, double& y, double&,
                               bool& inFront) {
  if (pointIndex != 0) return;
  if (assemblyKind != 12) {
    // The point goes on the face with the smaller x: a nut of height 20 at x = 100 turned by 180
    // degrees spans 80 to 100 and gives 80, while an unturned one gives 100.
    x = Common().angle == 180.0 ? Common().x - Part().height : Common().x;
  } else {
    // The point stands 2 beyond the far face, so x = 100 and height 20 give 122. The top view
    // shows no height, hence the plain x.
    x = View() == kViewTop ? Common().x : Common().x + Part().height + 2.0;
  }
  y = Common().y;
  inFront = false;
}

// The count is 1 whatever the index, but the diameter is written for point 0 alone; the other
// outputs keep the caller's values.
void TGayka::GetHostPointParams(std::int32_t, std::int32_t pointIndex, double& diameter, double&, double&, double&,
                                double&, double&, std::int32_t& count) {
  if (pointIndex == 0) diameter = Part().d;
  count = 1;
}

std::string TGayka::Designation() const {
  const NutPart& p = Part();
  switch (p.kind) {
    case kNut2041: {
      // The grade changes at 48 inclusive: a coarse nut of 42 reads М42.00.7Н, one of 48 takes 6Н.
      const char* grade = p.d >= 48.0 ? "6Н" : "7Н";
      if (p.finePitch == 1) return platform::Sprintf("Гайка  М%.2fx%.2f.%s ОСТ 26-2041-96", p.d, p.pitch, grade);
      return platform::Sprintf("Гайка  М%.2f.%s ОСТ 26-2041-96", p.d, grade);
    }
    case kNut2038: return platform::Sprintf("Гайка  М%.2f.6Н ОСТ 26-2038-96", p.d);
    default: return platform::Sprintf("Гайка АМ%.2f.7Н ГОСТ 9064-75", p.d);
  }
}

std::string TGayka::SizeText() const {
  return platform::Sprintf("Dr = %.2f мм\ns = %.2f мм", Part().d, Part().s);
}

bool TGayka::Edit() { return ShowEditDialog(*this); }

}  // namespace boltset
