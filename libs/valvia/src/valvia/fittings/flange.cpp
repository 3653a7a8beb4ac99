/*
 * Picks a flange's dimensions from two text tables and keeps them in one record, which docking,
 * the specification and the drawing code read. The constructor fills in defaults and opens the
 * tables; ReadRows then looks up the record's pressure and bore, taking the connecting dimensions
 * from the common table and the body from the table of the standard. The execution decides which
 * columns fill the face fields, so a change of execution, row or variant needs another ReadRows.
 * FitToPipeLine runs that lookup for a pipeline and falls back to execution 1 when the size lacks
 * the wanted face.
 */
#include "valvia/fittings/flange.h"

#include <cmath>
#include <cstring>

#include "valvia/base/dialog_hooks.h"
#include "valvia/base/host_services.h"
#include "valvia/base/number_text.h"
#include "valvia/base/pipeline_table.h"
#include "valvia/base/spc_style.h"
#include "valvia/fittings/fitting_ids.h"
#include "hostapi/tables.h"
#include "platform/numtext.h"

namespace valvia {
namespace {

// 15 reals, two 2-byte integers and 20 reals: 60 + 4 + 80 bytes. It must agree with the columns
// declared in OpenTables.
constexpr int kFlangeStdRowSize = 144;
constexpr int kFlangeTypeColumns = 14;
constexpr int kFlangeValueInt = 4;
constexpr int kFlangeValueReal = 6;
constexpr double kFlangeSame = 0.0001;

// A column (1-based) of a standards row: 15 reals, two 16-bit integers, 20 reals.
float StdReal(const unsigned char* row, int column) {
  float v = 0;
  // Column 15 starts at byte 56 and the two integers fill bytes 60 to 63, so column 18 starts at
  // 64 and column 37 at 140, the last four bytes of the row.
  const int offset = column <= 15 ? (column - 1) * 4 : 64 + (column - 18) * 4;
  std::memcpy(&v, row + offset, sizeof v);
  return v;
}

int StdInt(const unsigned char* row, int column) {
  std::int16_t v = 0;
  std::memcpy(&v, row + 60 + (column - 16) * 2, sizeof v);
  return v;
}

}  // namespace

// Leaves form and variant alone, which lets DrawPreview swap in sample sizes without losing the
// chosen execution.
void InitFlangeParams(FlangeParams& p, int standard, int execution) {
  p.p = standard == kStandard822 ? 0.6f : 0.25f;
  p.dy = 10, p.d = 75, p.d1 = 50;
  // Execution 7 uses the face fields differently: face29 is the outer diameter of the sealing face
  // and face25 the middle diameter of its groove.
  p.face25 = execution == 7 ? 30 : 35;
  p.face29 = execution == 7 ? 40 : 20;
  p.face33 = 30;
  p.dHole = 11;
  p.n = 4;
  p.h = 2, p.h1 = 4, p.b2 = 4, p.r = 1;
  p.square = 60, p.reserved = 10;
  p.hatchAngle = 45, p.hatchStep = 2;
}

void InitFlangeTypeParams(FlangeParams& p, int standard) {
  p.bore = p.outer = p.b = p.mass = p.dm = p.h4 = p.bLoose = p.ringMass = p.pipeDn = 0;
  switch (standard) {
    case kStandard821:
      p.bore = 8, p.outer = 15, p.b = 8, p.mass = 0.29f, p.dm = 22, p.h4 = 23;
      break;
    case kStandard822:
      p.bore = 14, p.outer = 13, p.b = 8, p.mass = 0.25f, p.dm = 12, p.h4 = 2, p.bLoose = 7, p.ringMass = 0.25f;
      break;
    default:
      p.bore = 14, p.outer = 15, p.b = 8, p.mass = 0.25f;
      break;
  }
}

const char* FlangeTableName(int standard) {
  switch (standard) {
    case kStandard821:
      return "12821.loa";
    case kStandard822:
      return "12822.loa";
    default:
      return "12820.loa";
  }
}

std::unique_ptr<CElement> NewFlange(int standard) {
  if (standard == kStandard821) return std::make_unique<CFlange821>();
  if (standard == kStandard822) return std::make_unique<CFlange822>();
  return std::make_unique<CFlange>(kStandard820);
}

CFlange::CFlange(int standard) : standard_(standard) {
  InitFlangeParams(rec_, standard, 0);
  InitFlangeTypeParams(rec_, standard);
  rec_.form = rec_.variant = 0;
  // An element whose tables did not open stays invalid, and FitToPipeLine then refuses at once.
  SetValid(OpenTables());
}

// The constructor gives the copy its own tables for the same standard, and CopyFrom then brings
// over the record and the lookup results.
std::unique_ptr<CFlange> CFlange::Clone() const {
  auto copy = std::make_unique<CFlange>(standard_);
  copy->CopyFrom(*this);
  return copy;
}

std::unique_ptr<CFlange> CFlange821::Clone() const {
  auto copy = std::make_unique<CFlange821>();
  copy->CopyFrom(*this);
  return copy;
}

std::unique_ptr<CFlange> CFlange822::Clone() const {
  auto copy = std::make_unique<CFlange822>();
  copy->CopyFrom(*this);
  return copy;
}

// The databases and relation handles are left out: each element owns its own, and the destructor
// of FittingTable deletes them.
void CFlange::CopyFrom(const CFlange& other) {
  TRecordElement::CopyFrom(other);
  standard_ = other.standard_;
  availD3_ = other.availD3_;
  availD7_ = other.availD7_;
  typeRows_ = other.typeRows_;
}

bool CFlange::OpenTables() {
  if (!standards_.Connect("12815.loa")) return false;
  // The order and width of these columns are what StdReal and StdInt compute their offsets from.
  // Pressure and dDuct carry names because the conditions in ReadRows refer to them.
  standardRel_ = standards_.AddRelation([] {
    dt::RFloat("pressure");
    dt::RFloat("dDuct");
    for (int i = 0; i < 13; ++i) dt::RFloat("");
    dt::RInt("", 2);
    dt::RInt("", 2);
    for (int i = 0; i < 20; ++i) dt::RFloat("");
  });
  if (!standardRel_ || !types_.Connect(FlangeTableName(standard_))) return false;
  pressureList_ = types_.AddRelation([] { dt::RChar("", 20, 0); }, "1");
  if (!pressureList_) return false;
  boreList_ = types_.AddRelation([] {
    dt::RFloat("pressure");
    dt::RChar("", 20, 0);
  }, "1 2");
  if (!boreList_) return false;
  typeRel_ = types_.AddRelation([] {
    dt::RFloat("pressure");
    dt::RFloat("dDuct");
    for (int i = 0; i < 12; ++i) dt::RFloat("");
  });
  return typeRel_ != 0;
}

bool CFlange::CanView(int view) const {
  if (view == 0 || view == 1) return true;
  return (view == 4 || view == 6) && GetMode() != kModePipeDock;
}

double CFlange::FaceStep() const {
  // On 12822 the raised face has height h in every execution, so h1 there is only the depth of a
  // recess or groove.
  const int e = FlangeExecution(rec_);
  const bool step = (e == 2 || e == 4 || e == 8) && standard_ != kStandard822;
  return step ? rec_.h1 : rec_.h;
}

bool CFlange::GetBasePos(int index, BasePosition& position) {
  if (index != 0 && index != 1) return false;
  if (GetView() != 0 && GetView() != 1) {
    position = {0, 0, 0};
    return true;
  }
  if (index == 0) {
    // The front of the sealing face, the same x as SealingFront gives for a disc front at -b. With
    // b = 8 and a step of 2 it is -10.
    position = {-(double{rec_.b} + FaceStep()), 0, 180};
    return true;
  }
  // The second point lies halfway through the disc of 12820, at the weld end of 12821 and halfway
  // along b behind the -h plane of 12822. With the default sizes these are -4, 15 and -6.
  double x = -rec_.b / 2.0;
  if (standard_ == kStandard821) x = double{rec_.h4} - rec_.b;
  if (standard_ == kStandard822) x = -double{rec_.h} - rec_.b / 2.0;
  position = {x, 0, 0};
  return true;
}

bool CFlange::GetDockParams(int index, PipeParams& params, bool) {
  if (index != 0 && index != 1) return false;
  params.dy = rec_.dy;
  params.dn = rec_.pipeDn;
  return true;
}

int CFlange::GetMenuId() const { return ids::kFlangeMenu; }

// A zero in the standards row means the size has no such face. Both values start at zero, so until
// a row has been read just execution 1 is offered.
bool CFlange::HasD3() const { return std::fabs(availD3_) >= kFlangeSame; }
bool CFlange::HasD7() const { return std::fabs(availD7_) >= kFlangeSame; }

std::vector<int> CFlange::OfferedExecutions() const {
  if (!HasD3()) return {1};
  if (!HasD7()) return {1, 2, 3, 4, 5, 8, 9};
  return {1, 2, 3, 4, 5, 6, 7, 8, 9};
}

// After a true result the face fields still hold the old execution's numbers, so the caller has to
// run ReadRows again.
bool CFlange::ApplyAvailability() {
  const int e = FlangeExecution(rec_);
  const bool needsD3 = e == 2 || e == 3 || e == 4 || e == 5 || e == 8 || e == 9;
  const bool needsD7 = e == 6 || e == 7;
  if ((needsD3 && !HasD3()) || (needsD7 && !HasD7())) {
    SetFlangeExecution(rec_, 1);
    return true;
  }
  return false;
}

bool CFlange::SquareAllowed() const { return std::fabs(rec_.square) > kFlangeSame && rec_.n == 4; }

bool CFlange::ReadRows(bool atLeast) {
  // The condition is built once, before the standards row overwrites rec_.p, so both tables are
  // asked for the same pressure. The %g format rounds to six digits: 0.6f is sent as 0.6, not as
  // the longer value it has as a double.
  const std::string condition =
      platform::Sprintf(atLeast ? "pressure >= %g && dDuct = %g" : "pressure = %g && dDuct = %g", double{rec_.p},
                        double{rec_.dy});
  if (!SetCondition(standards_.Db(), standardRel_, condition) || !SetCondition(types_.Db(), typeRel_, condition))
    return false;
  unsigned char row[kFlangeStdRowSize] = {};
  // Only the first matching row counts. Without one, the connecting dimensions and the
  // availability values keep what they had, and the result still depends on the type table alone.
  if (ReadRow(standards_.Db(), standardRel_, row, sizeof row)) {
    const int k = FlangeRow2(rec_) ? 1 : 0;  // of a pair, the second column for row 2
    rec_.p = StdReal(row, 1), rec_.dy = StdReal(row, 2);
    rec_.d = StdReal(row, 3), rec_.d1 = StdReal(row, 4);
    rec_.dHole = StdReal(row, 14 + k);
    rec_.n = StdInt(row, 16 + k);
    rec_.square = StdReal(row, 23);
    // Read from fixed columns whatever the execution or row, since they tell which executions the
    // size offers, not what is drawn now.
    availD3_ = StdReal(row, 6);
    availD7_ = StdReal(row, 32);
    switch (FlangeExecution(rec_)) {
      case 1:
        rec_.face25 = StdReal(row, 5), rec_.h = StdReal(row, 18);
        break;
      case 2:
        rec_.face33 = StdReal(row, 8 + k), rec_.h1 = StdReal(row, 19 + k);
        break;
      case 3:
        rec_.face25 = StdReal(row, 5), rec_.face29 = StdReal(row, 12 + k), rec_.h = StdReal(row, 18);
        rec_.h1 = StdReal(row, 21 + k);
        break;
      case 4:
        rec_.face29 = StdReal(row, 6 + k), rec_.face33 = StdReal(row, 8 + k), rec_.h1 = StdReal(row, 19 + k);
        break;
      case 5:
        rec_.face25 = StdReal(row, 5), rec_.face29 = StdReal(row, 12 + k), rec_.face33 = StdReal(row, 10 + k);
        rec_.h = StdReal(row, 18), rec_.h1 = StdReal(row, 21 + k);
        break;
      case 6:
        rec_.face25 = StdReal(row, 5), rec_.face29 = StdReal(row, 32), rec_.h = StdReal(row, 18);
        break;
      case 7:
        rec_.face25 = StdReal(row, 33), rec_.face29 = StdReal(row, 34), rec_.h = StdReal(row, 18);
        rec_.h1 = StdReal(row, 35), rec_.b2 = StdReal(row, 36), rec_.r = StdReal(row, 37);
        break;
      case 8:
        rec_.face29 = StdReal(row, 26 + k), rec_.face33 = StdReal(row, 28 + k), rec_.h1 = StdReal(row, 30);
        break;
      // Execution 9 takes the same two column pairs as 8 with the roles swapped: face29 comes from
      // 28 or 29 and face33 from 26 or 27.
      default:
        rec_.face25 = StdReal(row, 5), rec_.face29 = StdReal(row, 28 + k), rec_.face33 = StdReal(row, 26 + k);
        rec_.h = StdReal(row, 18), rec_.h1 = StdReal(row, 31);
        break;
    }
  }
  typeRows_ = 0;
  float t[kFlangeTypeColumns] = {};
  const int variant = FlangeVariant(rec_);
  const int e = FlangeExecution(rec_);
  while (ReadRow(types_.Db(), typeRel_, t, sizeof t)) {
    ++typeRows_;
    // Row 1 is taken first and the row of the chosen variant then overwrites it, so a variant
    // beyond the last row leaves the values of row 1. The loop runs to the end because typeRows_
    // must count all the rows.
    if (typeRows_ != 1 && typeRows_ != variant) continue;
    // Columns are 1-based in the tables: t[c - 1].
    auto col = [&](int c) { return t[c - 1]; };
    switch (standard_) {
      case kStandard821: {
        rec_.bore = col(3), rec_.b = col(4), rec_.h4 = col(5), rec_.dm = col(6), rec_.outer = col(7);
        // Indexed by execution 1 to 9. Executions 6 and 7 are stored in swapped order, in columns
        // 14 and 13, while 8 and 9 share the mass of execution 1.
        static constexpr int kMassColumn821[] = {8, 9, 10, 11, 12, 14, 13, 8, 8};
        rec_.mass = col(kMassColumn821[e - 1]);
        break;
      }
      case kStandard822:
        rec_.outer = col(3), rec_.bore = col(4), rec_.dm = col(5), rec_.bLoose = col(6), rec_.b = col(7);
        rec_.h4 = col(8), rec_.ringMass = col(9);
        rec_.mass = col(e <= 3 ? 9 + e : 10);
        break;
      default:
        rec_.outer = col(3), rec_.bore = col(4), rec_.b = col(5);
        // Executions 1, 2 and 3 have masses in columns 6, 7 and 8; the others take that of
        // execution 1.
        rec_.mass = col(e <= 3 ? 5 + e : 6);
        break;
    }
  }
  return typeRows_ > 0;
}

bool CFlange::FitToPipeLine(float dy, float, float p, int, float, float d, float dnTolerance, std::uint8_t,
                            std::uint8_t byOuterDiameter) {
  if (!IsValid()) return false;
  rec_.p = p;
  const float kept = rec_.dy;
  // The pipe is known by its outer diameter here, so the bore to search for is derived from it
  // first, within the tolerance.
  if (byOuterDiameter) {
    float bore = 0;
    if (!GetDyByDn(d, dnTolerance, bore)) return false;
    rec_.dy = bore;
    rec_.pipeDn = d;
  } else {
    rec_.dy = dy;
  }
  if (ReadRows(true)) {
    // A reset execution takes its own face at once.
    if (ApplyAvailability()) ReadRows(true);
    return true;
  }
  // The lookup failed, so the former bore returns, and the pipe's outer diameter is worked out
  // again to match it.
  rec_.dy = kept;
  if (byOuterDiameter) {
    float outer = 0;
    if (GetDnByDy(rec_.dy, outer)) rec_.pipeDn = outer;
  }
  return false;
}

bool CFlange::Edit() { return EditOnClone(*this, &RunEditDialog<CFlange>); }

bool CFlange::FillSpcObject() {
  HostServices& host = Services();
  const int c = GetSpcNameColumn();
  static constexpr const char* kLetters[] = {"А", "Б", "В"};
  const int variant = FlangeVariant(rec_);
  if (variant >= 1 && variant <= 3) {
    host.SetSpcText(c, 6, kLetters[variant - 1]);
  } else {
    // With no variant letter to show, the item is switched off but still given a text.
    host.SetSpcItemOn(c, 6, false);
    host.SetSpcText(c, 6, "А");
  }
  host.SetSpcValue(c, 13, standard_, kFlangeValueInt);
  host.SetSpcValue(c, 5, rec_.dy, kFlangeValueReal);
  // The pressure is written ten times larger: 0.6 appears as 6.
  host.SetSpcValue(c, 8, double{rec_.p} * 10, kFlangeValueReal);
  const int e = FlangeExecution(rec_);
  host.SetSpcValue(c, 3, e, kFlangeValueInt);
  host.SetSpcItemOn(c, 9, e == 8 || e == 9);
  host.SetSpcItemOn(c, 2, FlangeSquare(rec_));
  // A mass of zero means the table gave none, and the text already in the specification is left as
  // it is.
  if (rec_.mass > kFlangeSame) host.SetSpcMassText(DoubleToStr(rec_.mass));
  return true;
}

}  // namespace valvia
