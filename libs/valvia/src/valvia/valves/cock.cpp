/*
 * Models a cock whose dimensions come from one of six product lines, each with built-in default
 * values and a table file of its own. The record rec_ is the shared state: its line number selects
 * the defaults, the table and the drawing routine, and the connection points, specification values
 * and drawing are taken from its dimensions. Fitting to a pipeline opens a table, reads the first
 * matching row over the record and closes the table again. The table has to be opened before a row
 * can be read, and opening one closes the one before it.
 */
#include "valvia/valves/cock.h"

#include <cmath>
#include <cstring>

#include "valvia/base/dialog_hooks.h"
#include "valvia/base/host_services.h"
#include "valvia/base/lib_files.h"
#include "valvia/base/number_text.h"
#include "valvia/base/pipeline_table.h"
#include "valvia/base/spc_style.h"
#include "hostapi/draw.h"
#include "hostapi/tables.h"
#include "platform/numtext.h"
#include "valvia/valves/valve_ids.h"

namespace valvia {
namespace {

constexpr int kCockValueReal = 6;
constexpr double kCockMassMin = 0.0001;

// The position in this table is the line number, 0 to 5, which Draw also switches on. Reordering
// the rows would pair dimensions with the wrong drawing.
constexpr CockLine kCockLineTable[kCockLines] = {
    {"26-07-1023-92", "26071023.loa", 50, 4, 204, 100, 48, 109, 300, 56, 5.8f, kCockManual, 60},
    {"26-07-1366-96", "26071366.loa", 400, 8, 1459, 900, 398, 426, 930, 410, 1285, kCockManual, 426},
    {"26-07-1435-95", "26071435.loa", 50, 8, 185, 200, 49, 60, 500, 80, 15, kCockManual, 60},
    {"26-07-1450-96", "26071450.loa", 200, 8, 897, 500, 205, 225, 625, 250, 290, kCockManual, 219},
    {"26-07-1466-92", "26071466.loa", 1000, 8, 3100, 2100, 989, 1030, 2800, 1090, 10500, kCockPneumatic, 1020},
    {"26-07-1512-97", "26071512.loa", 300, 8, 1140, 700, 298, 330, 850, 350, 980, kCockManual, 325},
};

}  // namespace

const CockLine& CockLineOf(int line) { return kCockLineTable[line >= 0 && line < kCockLines ? line : 0]; }

// Reads p.line to choose the defaults, so the line must be set before the call; it is left
// unchanged.
void InitCockParams(CockParams& p) {
  const CockLine& d = CockLineOf(p.line);
  p.dy = d.dy, p.p = d.p, p.h = d.h, p.l = d.l, p.d = d.d, p.d1 = d.d1, p.a = d.a, p.b = d.b, p.m = d.m;
  p.drive = d.drive;
  p.dn = d.dn;
  p.reserved2 = 1;
}

CCock::CCock() {
  std::memset(&rec_, 0, sizeof rec_);
  rec_.line = 0;
  rec_.reserved = 1;
  InitCockParams(rec_);
  // All the tables must be present, not just the current line's, because FitToPipeLine may search
  // any of them.
  bool all = true;
  for (int line = 0; line < kCockLines && all; ++line) all = LoaFileExists(kCockLineTable[line].table);
  SetValid(all);
}

bool CCock::OpenTable() {
  CloseTable();
  if (!ConnectTable(CockLineOf(rec_.line).table)) return false;
  // The relation fixes the order in which a row's columns arrive: nine floats, then a two-byte
  // integer. Dy, P and H are named; the six unnamed floats just hold their places. ReadFirst
  // copies the row as raw bytes, so this order must match the start of CockParams.
  rel_ = dt::Relation(db_);
  dt::RFloat("Dy");
  dt::RFloat("P");
  dt::RFloat("H");
  for (int i = 0; i < 6; ++i) dt::RFloat("");
  dt::RInt("drive", 2);
  dt::EndRelation();
  return rel_ != 0 && dt::DoStatement(db_, rel_, "");
}

bool CCock::ReadFirst(const std::string& condition) {
  if (!db_ || !rel_ || !dt::Condition(db_, rel_, condition)) return false;
  std::uint8_t row[kCockRowBytes] = {};
  // Only a row of the full size is accepted, and it goes through a local buffer, so a failed read
  // leaves rec_ untouched.
  if (dt::ReadRecord(db_, rel_, row, static_cast<int>(sizeof row)) != static_cast<int>(sizeof row)) return false;
  std::memcpy(&rec_, row, sizeof row);
  return true;
}

// Point 0 lies at the origin and faces back at 180 degrees; point 1 lies at the far end, x = l,
// and faces forward.
bool CCock::GetBasePos(int index, BasePosition& position) {
  if (index == 0) {
    position = {0, 0, 180};
    return true;
  }
  if (index != 1) return false;
  position = {rec_.l, 0, 0};
  return true;
}

bool CCock::GetDockParams(int, PipeParams& params, bool) {
  params.dy = rec_.dy;
  params.dn = rec_.dn;
  return true;
}

int CCock::GetMenuId() const { return ids::kCockMenu; }

bool CCock::FitToPipeLine(float dy, float, float p, int, float, float d, float dnTolerance, std::uint8_t,
                          std::uint8_t byOuterDiameter) {
  const float keptDy = rec_.dy;
  const std::int32_t keptLine = rec_.line;
  if (!IsValid()) return false;
  bool found = false;
  bool lookedUp = true;
  float bore = dy;
  if (OpenTable()) {
    if (byOuterDiameter) {
      // The bore is derived from the outer diameter within its tolerance. If that lookup fails
      // there is no bore to search by, so both searches are skipped and the fit fails.
      lookedUp = GetDyByDn(d, dnTolerance, bore);
      if (lookedUp) rec_.dy = bore;
    }
    if (lookedUp) {
      // The trailing blank of the outer-diameter condition is the table's business, not ours.
      const char* format = byOuterDiameter ? "Dy = %g && P >= %g " : "Dy = %g && P >= %g";
      found = ReadFirst(platform::Sprintf(format, double{bore}, double{p}));
    }
  }
  if (!found && lookedUp) {
    const std::string condition = platform::Sprintf("Dy = %g && P >= %g", double{bore}, double{p});
    for (int line = 0; line < kCockLines && !found; ++line) {
      CloseTable();
      rec_.line = line;
      found = OpenTable() && ReadFirst(condition);
    }
  }
  if (found) {
    // When chosen by outer diameter, the cock takes the pipeline's own value, so the two agree
    // exactly. Otherwise the diameter is looked up from the bore, and a failed lookup keeps the
    // present one.
    if (byOuterDiameter) {
      rec_.dn = d;
    } else {
      float dn = rec_.dn;
      if (GetDnByDy(rec_.dy, dn)) rec_.dn = dn;
    }
  } else {
    rec_.dy = keptDy;
    rec_.line = keptLine;
  }
  CloseTable();
  return found;
}

bool CCock::Edit() {
  return EditOnCopy(*this, &RunEditDialog<CCock>);
}

bool CCock::FillSpcObject() {
  HostServices& host = Services();
  const int c = GetSpcNameColumn();
  host.SetSpcValue(c, 3, rec_.dy, kCockValueReal);
  host.SetSpcValue(c, 5, rec_.p, kCockValueReal);
  host.SetSpcText(c, 7, CockLineOf(rec_.line).designation);
  // A mass of 0.0001 or less counts as not given, and no mass text is written.
  if (rec_.m > kCockMassMin) host.SetSpcMassText(DoubleToStr(rec_.m));
  return true;
}

void CCock::Draw(int) {
  switch (rec_.line) {
    case 1:
      DrawLine1();
      break;
    case 2:
      DrawLine2();
      break;
    case 3:
      DrawLine3();
      break;
    case 4:
      DrawLine4();
      break;
    case 5:
      DrawLine5();
      break;
    default:
      DrawLine0();
      break;
  }
}

// Draws the line's default dimensions rather than the edited ones, keeping only the drive and the
// reserved field. Draw works from rec_, so the record is replaced for the duration and restored at
// the end.
void CCock::DrawPreview(int view) {
  const CockParams kept = rec_;
  InitCockParams(rec_);
  rec_.drive = kept.drive;
  rec_.reserved = kept.reserved;
  Draw(view);
  constexpr int kMark = 5;
  const double l = rec_.l;
  // The digits are 14% of the larger of h and a, cut to a whole number: 204 gives 28, which puts
  // the left stroke below at x = -42.
  const double h = std::trunc(std::fmax(rec_.h, rec_.a) * 0.14);
  dt::Point(0, 0, kMark);
  dt::Point(l, 0, kMark);
  dt::Text(-h, 0, 0, h, 0, 0, "1");
  dt::Text(l + 0.5 * h, 0, 0, h, 0, 0, "2");
  // Strokes that widen the preview's extent so that the numbers fit.
  dt::LineSeg(-1.5 * h, 0, -1.5 * h, 0.001, 1);
  dt::LineSeg(l + 1.5 * h, 0, l + 1.5 * h, 0.001, 1);
  rec_ = kept;
}

}  // namespace valvia
