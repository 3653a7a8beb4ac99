/*
 * Implements the check valve: its table row, its fit to a pipeline, its specification text and its
 * views. The constructor sets defaults and opens the table; FitToPipeLine then searches it through
 * ReadFirst, which overwrites the row part of the record. Draw computes the two simplified views
 * from that record and takes the other views from fragment files named by the row.
 */
#include "valvia/valves/kop.h"

#include <cstring>

#include "valvia/base/dialog_hooks.h"
#include "valvia/base/host_services.h"
#include "valvia/base/lib_files.h"
#include "valvia/base/number_text.h"
#include "valvia/base/pipeline_table.h"
#include "valvia/base/spc_style.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "hostapi/tables.h"
#include "platform/codepage.h"
#include "platform/numtext.h"
#include "valvia/valves/fragment_file.h"
#include "valvia/valves/valve_ids.h"
#include "libkit/whole_number.h"

namespace valvia {
namespace {

constexpr double kKopMassMin = 0.0001;
constexpr char kKopTable[] = "KOP.loa";
constexpr char kKopFolder[] = "КОПФ";
constexpr int kKopMain = 1, kKopAxial = 3;

}  // namespace

void InitKopParams(KopParams& p) {
  // Read before p is overwritten below. The default written back keeps the class, so repeated
  // calls give the same record.
  const bool high = libkit::WholeOr0<int>(p.p) == 16;
  std::memset(p.name, 0, sizeof p.name);
  std::memset(p.file, 0, sizeof p.file);
  platform::PutFixedCp1251(p.name, sizeof p.name, high ? "19с10нж" : "19с63нж");
  platform::PutFixedCp1251(p.file, sizeof p.file, high ? "КОПФ50_16" : "КОПФ50_4");
  p.p = high ? 16.0f : 4.0f;
  p.dy = 50;
  p.l = high ? 300.0f : 150.0f;
  p.m = high ? 16.0f : 8.0f;
  p.d = high ? 195.0f : 160.0f;
  p.reservedByte = 0;
  p.reservedInt = 0;
}

CKop::CKop() {
  std::memset(&rec_, 0, sizeof rec_);  // the reserved bytes and dn, which the defaults leave alone
  InitKopParams(rec_);
  SetValid(OpenTable());
}

bool CKop::OpenTable() {
  if (!ConnectTable(kKopTable)) return false;
  rel_ = dt::Relation(db_);
  dt::RChar("name", sizeof rec_.name);
  dt::RFloat("p");
  dt::RFloat("Dy");
  // These unnamed columns fill l, m and d. The declared order must follow KopParams, since
  // ReadFirst copies the row as raw bytes: 16 + 5 * 4 + 20 = 56, which is kKopRowBytes.
  for (int i = 0; i < 3; ++i) dt::RFloat("");
  dt::RChar("file", sizeof rec_.file);
  dt::EndRelation();
  return rel_ != 0 && dt::DoStatement(db_, rel_, "");
}

bool CKop::ReadFirst(const std::string& condition) {
  if (condition.empty() || !IsValid() || !dt::Condition(db_, rel_, condition)) return false;
  std::uint8_t row[kKopRowBytes] = {};
  // The row goes into a local buffer first, so a missing or short row leaves the record as it was.
  if (dt::ReadRecord(db_, rel_, row, static_cast<int>(sizeof row)) != static_cast<int>(sizeof row)) return false;
  std::memcpy(&rec_, row, sizeof row);
  return true;
}

bool CKop::GetBasePos(int index, BasePosition& position) {
  if (index == 0) {
    position = {0, 0, 180};
    return true;
  }
  // The second end exists only in views 0 and 1, where the valve is seen along its length; the
  // rule matches CanBasePoint.
  if (index != 1 || GetView() > 1) return false;
  position = {rec_.l, 0, 0};
  return true;
}

bool CKop::GetDockParams(int index, PipeParams& params, bool) {
  if (index != 0 && index != 1) return false;
  params.dy = rec_.dy;
  params.dn = rec_.dn;
  return true;
}

int CKop::GetMenuId() const { return ids::kKopMenu; }

bool CKop::FitToPipeLine(float dy, float, float p, int, float, float d, float dnTolerance, std::uint8_t,
                         std::uint8_t byOuterDiameter) {
  // Kept because the bore is written to the record before the search; a failed search must put it
  // back.
  const float kept = rec_.dy;
  if (!IsValid()) return false;
  float bore = dy;
  if (byOuterDiameter) {
    if (!GetDyByDn(d, dnTolerance, bore)) return false;
    rec_.dy = bore;
  }
  // Dy must match and p may be higher. A pipe of Dy 50 and p 2.5 asks for "Dy = 50 && p >= 2.5"
  // and takes the first row found, so table order decides between several.
  if (!ReadFirst(platform::Sprintf("Dy = %g && p >= %g", double{bore}, double{p}))) {
    rec_.dy = kept;
    return false;
  }
  float dn = rec_.dn;
  // When the lookup fails, the record keeps its earlier outer diameter and the fit still succeeds.
  if (GetDnByDy(rec_.dy, dn)) rec_.dn = dn;
  return true;
}

bool CKop::Edit() {
  return EditOnCopy(*this, &RunEditDialog<CKop>);
}

bool CKop::FillSpcObject() {
  HostServices& host = Services();
  const int c = GetSpcNameColumn();
  // The record's p is multiplied by ten for the text: 4 is written as 40.
  host.SetSpcText(c, 1,
                  platform::Sprintf("Затвор обратный Ду %g Ру %g кгс/см2 %s", double{rec_.dy}, double{rec_.p} * 10,
                                    platform::GetFixedCp1251(rec_.name, sizeof rec_.name).c_str()));
  if (rec_.m > kKopMassMin) host.SetSpcMassText(DoubleToStr(rec_.m));
  return true;
}

const char* CKop::FragmentSuffix(int view) const {
  return view == 4 ? (GetAxis() ? "_ВСО.hfr" : "_ВС.hfr") : (GetAxis() ? "_ГВО.hfr" : "_ГВ.hfr");
}

std::string CKop::FragmentName(int view) const {
  return platform::GetFixedCp1251(rec_.file, sizeof rec_.file) + FragmentSuffix(view);
}

void CKop::Draw(int view) {
  if (view == 1) {
    DrawKopSymbol();
  } else if (view == 5) {
    DrawKopSymbolSide();
  } else {
    // The stored name and the suffix go separately, so the path check applies to the table's text
    // alone.
    InsertLibraryFragment(kKopFolder, platform::GetFixedCp1251(rec_.file, sizeof rec_.file), FragmentSuffix(view));
  }
}

void CKop::DrawKopSymbol() {
  const double l = rec_.l, r = rec_.d / 2.0;
  dt::LineSeg(0, -r, 0, r, kKopMain);
  dt::LineSeg(0, r, l / 2, 0, kKopMain);
  dt::LineSeg(l / 2, 0, 0, -r, kKopMain);
  dt::LineSeg(l, -r, l, r, kKopMain);
  dt::LineSeg(l, -r, l / 2, 0, kKopMain);
  dt::LineSeg(l, r, l / 2, 0, kKopMain);
  // The three segments up to EndObj repeat the right-hand triangle, this time as the boundary of
  // the hatch.
  dt::Hatch(0, 45, 0.1, 0, 0, 0);
  dt::LineSeg(l, -r, l, r, kKopMain);
  dt::LineSeg(l, -r, l / 2, 0, kKopMain);
  dt::LineSeg(l, r, l / 2, 0, kKopMain);
  dt::EndObj();
  if (GetAxis()) dt::LineSeg(-3, 0, l + 3, 0, kKopAxial);
}

void CKop::DrawKopSymbolSide() {
  const double r = rec_.d / 2.0;
  dt::Circle(0, 0, r, kKopMain);
  if (GetAxis()) {
    dt::LineSeg(-r - 3, 0, r + 3, 0, kKopAxial);
    dt::LineSeg(0, -r - 3, 0, r + 3, kKopAxial);
  }
}

void CKop::DrawPreview(int view) {
  // The preview draws the defaults of the current pressure class, not the actual row. The record
  // is put back on the last line, so an early return in between would leave the defaults in it.
  const KopParams kept = rec_;
  InitKopParams(rec_);
  Draw(view);
  constexpr int kMark = 5;
  dt::Point(0, 0, kMark);
  if (view <= 1) {
    // The larger class gets larger labels set further out, in keeping with its default length of
    // 300 against 150.
    const bool high = libkit::WholeOr0<int>(rec_.p) == 16;
    const double l = rec_.l, height = high ? 40 : 20;
    dt::Text(high ? -80 : -40, high ? -15 : -7, 0, height, 2.0, 0, "1");
    dt::Point(l, 0, kMark);
    dt::Text(l + (high ? 30 : 15), high ? -14 : -7, 0, height, 2.0, 0, "2 ");
  }
  rec_ = kept;
}

}  // namespace valvia
