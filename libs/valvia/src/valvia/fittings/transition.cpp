/*
 * Keeps the record of a transition in step with three tables and hands it to the drawing, the
 * dialog and the specification. A size row is found either by the record's own bores and execution
 * or by the pipeline at the chosen base point, and is copied over the start of the record. The end
 * preparations are then looked up with the bores and outer diameters of that row, so the row must
 * be taken first. The pressure depends on the grade and the execution and has a lookup of its own.
 * Lookups that find nothing leave their part of the record as it was.
 */
#include "valvia/fittings/transition.h"

#include <cmath>
#include <cstring>

#include "valvia/base/dialog_hooks.h"
#include "valvia/base/host_services.h"
#include "valvia/base/number_text.h"
#include "valvia/base/spc_style.h"
#include "valvia/fittings/hp_ids.h"
#include "hostapi/draw.h"
#include "hostapi/tables.h"
#include "platform/codepage.h"
#include "platform/numtext.h"

namespace valvia {
namespace {

constexpr int kTrsValueReal = 6;
constexpr int kTrsMark = 5;
constexpr double kTrsMarkHeight = 10;
constexpr double kTrsMarkOffset = 15;

// Rows read through the host: text columns are declared one byte longer than the record's fields so
// that a field may be filled to its full width.
#pragma pack(push, 1)
struct TrsGradeRow {
  // The fields follow the order of the grade columns added in the constructor, and packing keeps
  // the row at 13 + 4 + 4 = 21 bytes. Change the columns and this struct together.
  char me[13];
  float n, p;
};
struct TrsEndRow {
  // Matches the end columns in the same way, 28 bytes in all. The first two fields are lookup keys
  // and are not carried into the record.
  float dy, n, d0;
  char tol[6];
  char type[2];
  float D, s;
};
#pragma pack(pop)

// A text into a field of exactly `size` bytes, no terminator needed: cut at a character boundary,
// the rest zero-filled.
void PutFullWidth(char* field, std::size_t size, const std::string& utf8) {
  const std::string bytes = platform::ToCp1251(platform::TruncateUtf8ForCp1251(utf8, size));
  // The zero fill comes first, so a short text leaves no remains of a longer one: "15ГС" takes
  // four bytes of the grade and the other eight are zero.
  std::memset(field, 0, size);
  std::memcpy(field, bytes.data(), std::min(size, bytes.size()));
}

void TakeEnd(const TrsEndRow& row, TrasitionEnd& end) {
  end.d0 = row.d0;
  // Copies the five characters the record holds and leaves out the sixth byte of the row's field.
  std::memcpy(end.tol, row.tol, sizeof end.tol);
  end.type = row.type[0];
  end.D = row.D;
  end.s = row.s;
}

}  // namespace

void InitTrasitionParams(TrasitionParams& p) {
  // Clears the whole record before the sample sizes go in. The sample serves a new element and the
  // preview, and needs no table.
  p = {};
  p.pass_v = 10, p.pass_y = 6, p.n = 4, p.D_out = 26, p.D1_out = 15, p.d_in = 10, p.d1_in = 6;
  p.L = 110, p.l = 30, p.r = 15, p.m = 0.3f;
  p.hatchAngle = 45, p.hatchStep = 2;
  PutFullWidth(p.me, sizeof p.me, "15ГС");
  p.p = 63;
  p.small.d0 = 6.5f;
  PutFullWidth(p.small.tol, sizeof p.small.tol, "+0.20");
  p.small.type = 'A';
  p.small.D = 15, p.small.s = 4.5f;
  p.large.d0 = 12;
  PutFullWidth(p.large.tol, sizeof p.large.tol, "+0.24");
  p.large.type = 'A';
  p.large.D = 25, p.large.s = 7;
  p.detailed = 0;
}

CTrasition::CTrasition() {
  InitTrasitionParams(rec_);
  // Every table is tried; the element is valid only when all three are there.
  bool ok = sizes_->Connect("22826.loa");
  if (ok) {
    sizeRel_ = sizes_->AddRelation([] {
      // The names stand in the order of the record's first eleven fields, because TakeRow copies
      // the row by position.
      for (const char* c : {"pass_v", "pass_y", "n", "D_out", "D1_out", "d_in", "d1_in", "L", "l", "r", "m"})
        dt::RFloat(c);
    });
  }
  ok = ok && sizeRel_ != 0;
  // The relation is added only after its table connects; otherwise its reference stays 0, which
  // the lookups test before they use it.
  const bool grades = grades_->Connect("22790a.loa") && (gradeRel_ = grades_->AddRelation([] {
                                                           dt::RChar("Me", 13);
                                                           dt::RFloat("n");
                                                           dt::RFloat("p");
                                                         })) != 0;
  const bool ends = ends_->Connect("22790b.loa") && (endRel_ = ends_->AddRelation([] {
                                                       for (const char* c : {"Dy", "n", "d0"}) dt::RFloat(c);
                                                       dt::RChar("d00", 6);
                                                       dt::RChar("AB", 2);
                                                       dt::RFloat("D");
                                                       dt::RFloat("s");
                                                     })) != 0;
  SetValid(ok && grades && ends);
}

std::unique_ptr<CElement> NewTrasition() { return std::make_unique<CTrasition>(); }

// The length is passed because a twelve-character grade fills the field and has no terminator.
std::string CTrasition::Grade() const { return ReadFixed(rec_.me, sizeof rec_.me); }

void CTrasition::SetGrade(const std::string& grade) { PutFullWidth(rec_.me, sizeof rec_.me, grade); }

bool CTrasition::GetBasePos(int index, BasePosition& position) {
  if (index == 0) {
    position = {0, 0, 180};
  } else if (index == 1) {
    // Seen from an end, the axis is a single point, so both base points fall on the origin.
    const bool side = GetView() == 4 || GetView() == 6;
    position = {side ? 0.0 : double{rec_.L}, 0, 0};
  } else {
    return false;
  }
  return true;
}

// Index 0 is the large end and index 1 the small one. Only the bore and the outer diameter are
// filled in; other indexes leave params untouched.
bool CTrasition::GetDockParams(int index, PipeParams& params, bool) {
  if (index == 0) {
    params.dy = rec_.pass_v, params.dn = rec_.D_out;
  } else if (index == 1) {
    params.dy = rec_.pass_y, params.dn = rec_.D1_out;
  } else {
    return false;
  }
  return true;
}

// Despite its name this can change the view: true turns view 4 into 6, false turns 6 back into 4.
// Other views stay, and the answer is true in every case.
bool CTrasition::CanTrend(bool value) {
  // Turning the transition round shows it from the other end.
  if (value && GetView() == 4) {
    CElement::SetView(6);
  } else if (!value && GetView() == 6) {
    CElement::SetView(4);
  }
  return true;
}

int CTrasition::GetMenuId() const {
  return GetView() == 4 || GetView() == 6 ? ids::kTrasitionMenuSide : ids::kTrasitionMenu;
}

// Overwrites the eleven floats from pass_v to m in one copy, which relies on the packed layout of
// the record. Hatching, grade, pressure and end preparations are not touched.
void CTrasition::TakeRow(const float* row) { std::memcpy(&rec_.pass_v, row, kTrasitionRowFloats * sizeof(float)); }

bool CTrasition::ReadRow() {
  float row[kTrasitionRowFloats] = {};
  const std::string condition = platform::Sprintf("pass_v = %g && pass_y = %g && n = %g", double{rec_.pass_v},
                                                  double{rec_.pass_y}, double{rec_.n});
  // The row goes into a local buffer, so a failed step leaves the record alone. The valvia::
  // prefix is needed because this member hides the free function of the same name.
  if (!ResetRelation(sizes_->Db(), sizeRel_) || !SetCondition(sizes_->Db(), sizeRel_, condition) ||
      !valvia::ReadRow(sizes_->Db(), sizeRel_, row, sizeof row))
    return false;
  TakeRow(row);
  ReadEnds();
  return true;
}

bool CTrasition::ReadEnd(const std::string& condition, float outer, TrasitionEnd& end) {
  // Every matching row counts: the last whose pipe is not wider than the end, else the first.
  const auto rows = ReadRows(ends_->Db(), endRel_, condition, sizeof(TrsEndRow));
  if (rows.empty()) return false;
  // With rows for pipes of 22, 25 and 28 and an outer diameter of 26, the search from the back
  // stops at 25. With an outer diameter of 20 none fits and the first row, 22, stays chosen.
  TrsEndRow chosen{};
  std::memcpy(&chosen, rows.front().data(), sizeof chosen);
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    TrsEndRow row{};
    std::memcpy(&row, it->data(), sizeof row);
    if (row.D <= outer) {
      chosen = row;
      break;
    }
  }
  TakeEnd(chosen, end);
  return true;
}

void CTrasition::ReadEnds() {
  if (!endRel_) return;
  // The small end is looked up by bore alone, the large end by bore and execution. The results are
  // ignored on purpose of keeping the old preparation when no row matches.
  ReadEnd(platform::Sprintf("Dy = %g", double{rec_.pass_y}), rec_.D1_out, rec_.small);
  ReadEnd(platform::Sprintf("Dy = %g && n = %g", double{rec_.pass_v}, double{rec_.n}), rec_.D_out, rec_.large);
}

void CTrasition::ReadPressure() {
  if (!gradeRel_) return;
  TrsGradeRow row{};
  const std::string condition = "Me = " + dt::ConditionText(Grade()) + platform::Sprintf(" && n = %g", double{rec_.n});
  if (SetCondition(grades_->Db(), gradeRel_, condition) && valvia::ReadRow(grades_->Db(), gradeRel_, &row, sizeof row))
    rec_.p = row.p;
}

std::vector<std::vector<float>> CTrasition::SizeRows(const std::string& condition) {
  if (!sizeRel_ || !ResetRelation(sizes_->Db(), sizeRel_)) return {};
  return ReadRealRows(sizes_->Db(), sizeRel_, condition, kTrasitionRowFloats);
}

std::vector<std::string> CTrasition::GradesOf(float execution) {
  std::vector<std::string> out;
  if (!gradeRel_) return out;
  for (const auto& bytes :
       ReadRows(grades_->Db(), gradeRel_, platform::Sprintf("n = %g", double{execution}), sizeof(TrsGradeRow))) {
    TrsGradeRow row{};
    std::memcpy(&row, bytes.data(), sizeof row);
    // The condition carries the execution as text rounded by %g, so the value read back is
    // compared once more.
    if (row.n == execution) out.push_back(ReadFixed(row.me, sizeof row.me));
  }
  return out;
}

// An exact match on the bore or the outer diameter wins. Only a search by outer diameter goes on
// to the tolerance range; an unmatched bore fails at once.
bool CTrasition::FitToPipeLine(float dy, float, float, int, float, float d, float dnTolerance, std::uint8_t,
                               std::uint8_t byOuterDiameter) {
  // The end that meets the pipeline is the base point's.
  const bool small = GetBasePoint() == 1;
  const char* bore = small ? "pass_y" : "pass_v";
  const char* outer = small ? "D1_out" : "D_out";
  float row[kTrasitionRowFloats] = {};
  // The order matters: ReadEnds and ReadPressure use the diameters and the execution that TakeRow
  // has just stored.
  auto take = [&] {
    TakeRow(row);
    ReadEnds();
    ReadPressure();
  };
  const std::string exact =
      platform::Sprintf("%s = %g", byOuterDiameter ? outer : bore, double{byOuterDiameter ? d : dy});
  if (!sizeRel_ || !ResetRelation(sizes_->Db(), sizeRel_) || !SetCondition(sizes_->Db(), sizeRel_, exact))
    return false;
  if (valvia::ReadRow(sizes_->Db(), sizeRel_, row, sizeof row)) {
    take();
    return true;
  }
  if (!byOuterDiameter) return false;
  const std::string near = platform::Sprintf("%s >= %g && %s <= %g", outer, double{d} - dnTolerance, outer,
                                             double{d} + dnTolerance);
  if (!SetCondition(sizes_->Db(), sizeRel_, near)) return false;
  // The nearest outer diameter at that end; of equally near rows the later one.
  double best = dnTolerance;
  bool any = false;
  while (valvia::ReadRow(sizes_->Db(), sizeRel_, row, sizeof row)) {
    any = true;
    // Columns 4 and 3 of the row are D1_out and D_out. For d = 26 and a tolerance of 1, rows of
    // 25.5, 26.5 and 27 end with 26.5: it ties with 25.5 and replaces it, while 27 is farther
    // away.
    const double distance = std::fabs(double{row[small ? 4 : 3]} - d);
    if (distance > best) continue;
    best = distance;
    take();
  }
  return any;
}

bool CTrasition::Edit() { return EditOnCopy(*this, &RunEditDialog<CTrasition>); }

void CTrasition::Draw(int view) { DrawTransition(rec_, view, GetAxis()); }

void CTrasition::DrawPreview(int view) {
  // The sample replaces the real record while drawing, so each path must reach the restoring
  // assignment at the end. The sample has detailed at 0, hence the preview shows plain ends.
  const TrasitionParams kept = rec_;
  InitTrasitionParams(rec_);
  Draw(view);
  if (view == 4 || view == 6) {
    dt::Point(0, 0, kTrsMark);
  } else if (view == 0 || view == 1) {
    const double L = rec_.L;
    dt::Point(0, 0, kTrsMark);
    dt::Point(L, 0, kTrsMark);
    dt::Text(-kTrsMarkOffset, 0, 0, kTrsMarkHeight, 1, 0, "1");
    dt::Text(L + kTrsMarkOffset, 0, 0, kTrsMarkHeight, 1, 0, "2");
  }
  rec_ = kept;
}

bool CTrasition::FillSpcObject() {
  HostServices& host = Services();
  const int c = GetSpcNameColumn();
  host.SetSpcValue(c, 2, rec_.n, kTrsValueReal);
  host.SetSpcValue(c, 4, rec_.pass_v, kTrsValueReal);
  host.SetSpcValue(c, 6, rec_.pass_y, kTrsValueReal);
  host.SetSpcValue(c, 8, rec_.p, kTrsValueReal);
  // Grade() turns the padded field into a string before it goes out; the mass has its own call
  // below.
  host.SetSpcText(c, 10, Grade());
  host.SetSpcMassText(DoubleToStr(rec_.m));
  return true;
}

}  // namespace valvia
