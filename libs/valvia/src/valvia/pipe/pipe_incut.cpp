/*
 * Keeps a main pipe and a branch cut into it as one element with three ends, and sizes either pipe
 * from the tables of three standards. The base point decides which pipe a lookup fills: 2 means
 * the branch, anything else the main pipe. All three tables are open at once, because the two
 * pipes may follow different standards. Each pipe has its own designation in the record, and that
 * text selects its own table and its specification wording.
 */
#include "valvia/pipe/pipe_incut.h"

#include <cstring>

#include "valvia/base/dialog_hooks.h"
#include "valvia/base/host_services.h"
#include "valvia/base/lib_files.h"
#include "valvia/base/lib_strings.h"
#include "valvia/base/number_text.h"
#include "valvia/base/resource_ids.h"
#include "hostapi/tables.h"
#include "valvia/pipe/pipe.h"
#include "platform/numtext.h"

namespace valvia {
namespace {

// Files and designations share one index with dbs_, rels_ and TableOf, so their order must stay
// the same.
constexpr const char* kIncutTables[3] = {"3262.loa", "8732.loa", "10704.loa"};
constexpr const char* kIncutDesignations[3] = {kDesignation3262, kDesignation8732, kDesignation10704};
constexpr int kSpcNameColumn = 5;

// The field order repeats the column order bound in OpenTables, since LookupRow reads a record
// straight into this struct.
struct IncutRow {
  float dy, dn, s, m;
};

}  // namespace

CPipeIncut::CPipeIncut() {
  std::memset(&rec_, 0, sizeof rec_);
  SetMainDefaults(kDesignation3262);
  SetBranchDefaults(kDesignation3262);
  SetValid(OpenTables());
}

CPipeIncut::~CPipeIncut() {
  for (dt::reference db : dbs_) {
    if (db) dt::DeleteDB(db);
  }
}

// An unknown designation falls to table 0.
int CPipeIncut::TableOf(const std::string& designation) {
  return designation == kDesignation8732 ? 1 : designation == kDesignation10704 ? 2 : 0;
}

std::string CPipeIncut::Designation() const { return ReadFixed(rec_.designation, sizeof rec_.designation); }
std::string CPipeIncut::BranchDesignation() const { return ReadFixed(rec_.designationB, sizeof rec_.designationB); }

// Besides the main pipe's sizes this resets the layout both pipes share: the branch's place and
// length, the angle, the hatching and the joint. SetBranchDefaults touches the branch's sizes and
// designation only.
void CPipeIncut::SetMainDefaults(const std::string& designation) {
  IncutRecord& r = rec_;
  if (designation == kDesignation3262) {
    r.dy = 10, r.d = 17, r.s = 2, r.m = 0.74f;
  } else if (designation == kDesignation8732) {
    r.dy = 14, r.d = 20, r.s = 2.5f, r.m = 1.08f;
  } else {
    r.dy = 8, r.d = 10, r.s = 1, r.m = 0.222f;
  }
  CopyFixed(r.designation, sizeof r.designation, designation);
  r.l = 25;
  r.lt = 50;
  r.lp = 25;
  r.a = 90;
  r.hatchAngle = 45;
  r.hatchStep = 2;
  r.joint = kJointOutside;
}

void CPipeIncut::SetBranchDefaults(const std::string& designation) {
  IncutRecord& r = rec_;
  if (designation == kDesignation3262) {
    r.dyb = 10, r.db = 17, r.sb = 2, r.mb = 0.74f;
  } else if (designation == kDesignation8732) {
    r.dyb = 14, r.db = 20, r.sb = 2.5f, r.mb = 1.08f;
  } else {
    r.dyb = 6, r.db = 8, r.sb = 0.8f, r.mb = 0.142f;
  }
  CopyFixed(r.designationB, sizeof r.designationB, designation);
}

bool CPipeIncut::OpenTables() {
  for (std::size_t t = 0; t < 3; ++t) {
    // Kept in the member at once, so the destructor frees it even if a later step fails.
    dbs_[t] = dt::CreateDB("TXT_DB");
    if (!ConnectLoaFile(dbs_[t], kIncutTables[t])) return false;
    rels_[t] = dt::Relation(dbs_[t]);
    dt::RFloat("Dy");
    dt::RFloat("Dn");
    dt::RFloat("s");
    dt::RFloat("m");
    dt::EndRelation();
    if (!dt::DoStatement(dbs_[t], rels_[t], "")) return false;
  }
  return true;
}

// Ends 0 and 1 lie on the main pipe's axis, end 2 at the tip of the branch. The branch starts on
// the upper outline, at height D/2, and leans toward the start for angles under 90. With l = 25,
// lp = 25, D = 17 and a = 60 its tip is at about (12.5, 30.15), and the angle -240 equals 120,
// pointing out along the branch.
bool CPipeIncut::GetBasePos(int index, BasePosition& position) {
  const double a = rec_.a, sa = dt::SinD(a), ca = dt::CosD(a), rm = rec_.d / 2.0;
  switch (index) {
    case 0:
      position = {0, 0, -180};
      return true;
    case 1:
      position = {rec_.lt, 0, 0};
      return true;
    case 2:
      position = {rec_.l - ca * rec_.lp, rm + sa * rec_.lp, -a - 180};
      return true;
    default:
      return false;
  }
}

bool CPipeIncut::GetDockParams(int index, PipeParams& params, bool /*byOuterDiameter*/) {
  const bool branch = index == 2;
  params.dy = branch ? rec_.dyb : rec_.dy;
  params.s = branch ? rec_.sb : rec_.s;
  params.dn = branch ? rec_.db : rec_.d;
  return true;
}

int CPipeIncut::GetMenuId() const { return ids::kPipeIncutMenu; }

bool CPipeIncut::Edit() { return EditOnCopy(*this, &RunEditDialog<CPipeIncut>); }

// Without chosen only the pipe's own table is searched. With it the tables are tried in index
// order, not the own one first, and the first match also sets the designation, so sizes and
// standard stay together.
bool CPipeIncut::LookupRow(const std::string& condition, bool chosen) {
  const bool branch = GetBasePoint() == 2;
  const int own = TableOf(branch ? BranchDesignation() : Designation());
  bool found = false;
  for (int t = 0; t < 3 && !found; ++t) {
    if (t != own && !chosen) continue;
    const auto i = static_cast<std::size_t>(t);
    if (!dt::Condition(dbs_[i], rels_[i], condition)) continue;
    IncutRow row{};
    if (dt::ReadRecord(dbs_[i], rels_[i], &row, sizeof row) != static_cast<int>(sizeof row)) continue;
    found = true;
    if (branch) {
      rec_.dyb = row.dy, rec_.db = row.dn, rec_.sb = row.s, rec_.mb = row.m;
      CopyFixed(rec_.designationB, sizeof rec_.designationB, kIncutDesignations[t]);
    } else {
      rec_.dy = row.dy, rec_.d = row.dn, rec_.s = row.s, rec_.m = row.m;
      CopyFixed(rec_.designation, sizeof rec_.designation, kIncutDesignations[t]);
    }
  }
  // The branch never stays wider than the main pipe.
  if (found && !branch && rec_.d < rec_.db) {
    // Reached only after a lookup for the main pipe. If that pipe shrinks from 17 to 10 under a
    // branch of 17, the branch becomes 10 as well, taking over wall, mass and designation so that
    // its data still describe one table row.
    rec_.dyb = rec_.dy, rec_.db = rec_.d, rec_.sb = rec_.s, rec_.mb = rec_.m;
    std::memcpy(rec_.designationB, rec_.designation, sizeof rec_.designationB);
  }
  return found;
}

bool CPipeIncut::FitToPipeLine(float dy, float s, float /*p*/, int /*environment*/, float ds, float d,
                               float dnTolerance, std::uint8_t chosen, std::uint8_t byOuterDiameter) {
  if (!IsValid()) return false;
  const double lo = double{s} - ds, hi = double{s} + ds;
  const std::string condition = byOuterDiameter ? platform::Sprintf("Dn=%g && s >= %g && s <= %g", double{d}, lo, hi)
                                                : platform::Sprintf("Dy=%g && s >= %g && s <= %g", double{dy}, lo, hi);
  // A bore wider than the main pipe: the pipeline goes on from the main pipe.
  if (GetBasePoint() == 2 && dy > rec_.d) SetBasePoint(0);
  const bool found = LookupRow(condition, chosen != 0);
  // Only a search by outer diameter gets a second try, with the diameter allowed to differ by
  // dnTolerance. It takes the first row in that range, not the nearest.
  if (found || !byOuterDiameter) return found;
  return LookupRow(platform::Sprintf("Dn >= %g && Dn <= %g && s >= %g && s <= %g", double{d} - dnTolerance,
                                     double{d} + dnTolerance, lo, hi),
                   chosen != 0);
}

bool CPipeIncut::FillSpcObject() {
  HostServices& host = Services();
  // One element fills two specification objects; at a count of 2 the values come from the branch,
  // otherwise from the main pipe.
  const bool branch = SpcCount() == 2;
  const std::string designation = branch ? BranchDesignation() : Designation();
  const double dy = branch ? rec_.dyb : rec_.dy, d = branch ? rec_.db : rec_.d, s = branch ? rec_.sb : rec_.s;
  const double m = branch ? rec_.mb : rec_.m, length = branch ? rec_.lp : rec_.lt;
  const std::string wall = CheckDecimelPart(DoubleToStr(s), true);
  std::string text;
  // The first standard is named by bore and wall, the other two by outer diameter and wall. An
  // unknown designation leaves the text empty.
  if (designation == kDesignation3262) {
    text = platform::Sprintf(LoadLibStr(ids::kPipe3262Spc).c_str(), CheckDecimelPart(DoubleToStr(dy), true), wall);
  } else if (designation == kDesignation8732 || designation == kDesignation10704) {
    const int id = designation == kDesignation8732 ? ids::kPipe8732Spc : ids::kPipe10704Spc;
    text = platform::Sprintf(LoadLibStr(id).c_str(), CheckDecimelPart(DoubleToStr(d), true), wall);
  }
  host.SetSpcColumnText(kSpcNameColumn, text);
  // The length is in millimetres and m is per metre: 50 of a pipe with m = 0.74 gives 0.037. A
  // mass of practically zero is not written at all.
  if (m > 0.0001) host.SetSpcMassText(DoubleToStr(length * m * 0.001));
  return true;
}

}  // namespace valvia
