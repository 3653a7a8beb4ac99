/*
 * Keeps a manhole's record together with the flange and cover head parts that are drawn with it. A
 * lookup reads a table row into the record and then sets the parts from it through SetUpParts, so
 * the parts follow the record. OpenTables has to come before lookups and lists can find rows.
 * Working copies share the parts and the table handles, but only the object that opened the tables
 * releases them. Code that changes shared parts for a while, such as the preview or a cancelled
 * dialog, therefore has to set them back.
 */
#include "ziru/manholes/hatch13616.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "ziru/base/dialog_hooks.h"
#include "ziru/base/fixed_fields.h"
#include "ziru/base/lib_strings.h"
#include "ziru/base/library_files.h"
#include "ziru/base/resource_ids.h"
#include "ziru/flanges/flng_vess.h"
#include "ziru/heads/bottom6533.h"
#include "hostapi/tables.h"
#include "ziru/manholes/manhole_ids.h"
#include "platform/codepage.h"
#include "platform/numtext.h"

namespace ziru {
namespace {

// Sizes are floats, so the lists take two values as different only when they are further apart
// than this.
constexpr double kHatchTolerance = 0.0001;
// The lining adds to the height (13533) and to the bolts (13533, 13616).
constexpr float kGummedHeight = 4;
constexpr float kGummedBolt = 10;

// Six significant digits hide the float's rounding: 0.6f widens to about 0.60000002 and still
// prints as 0.6, which serves both the lists and the table conditions.
std::string HatchG(double v) { return platform::Format("%g", v); }

#pragma pack(push, 1)
// ReadRecord fills this directly from the list relation, so it is packed and its fields follow the
// columns: 17 bytes, or the first 13 for 13533, which has no Py column there.
struct HatchListRow {
  std::int16_t Gost;
  char gost[7];
  float Dy, Py;
};
#pragma pack(pop)

}  // namespace

Hatch13616::Hatch13616(int standard) {
  // Set before the defaults, because SetStandardDefaults leaves the record alone for 13617 and
  // 13618. Their number must still be there for CreateParts to choose the parts by; the other
  // fields stay zero until a row or a stored block fills them.
  r.Gost = static_cast<std::int16_t>(standard);
  // An edited object's block replaces these when it is read.
  SetStandardDefaults(r, standard);
  CreateParts();
}

Hatch13616::Hatch13616(const Hatch13616& source, bool createParts) {
  r = source.r;
  if (createParts) {
    CreateParts();
  } else {
    // Sharing means that a lookup made on the copy also changes the parts the source draws with;
    // Edit and DrawPreview put them back for that reason.
    neck_ = source.neck_, coverFlange_ = source.coverFlange_, head_ = source.head_;
  }
  CopyFrom(source);
  // ownsTables_ stays false, so destroying the copy does not delete the source's database. The
  // copy can look rows up only while the source keeps its tables open.
  db_ = source.db_, full_ = source.full_, list_ = source.list_;
}

// For a copy that does not own the tables this merely clears its handles.
Hatch13616::~Hatch13616() { CloseTables(); }

void Hatch13616::CreateParts() {
  const bool plain = r.Gost == kGost13533;
  neck_ = std::make_shared<CFlngVess>(plain ? kFlangeKind11 : kFlangeKind13620);
  neck_->SetPartMode(true);
  // AfterLoad may call this again for the other family, so the old cover parts are dropped first;
  // 13533 has neither a cover flange nor a head.
  coverFlange_.reset();
  head_.reset();
  if (plain) return;
  head_ = std::make_shared<Bottom6533>();
  coverFlange_ = std::make_shared<CFlngVess>(kFlangeKind13620);
  coverFlange_->SetPartMode(true);
  // Until a lookup sets them, the parts have the default manhole's sizes.
  FlngRow13620 row = neck_->Row13620();
  // These agree with the 13616 defaults (bore 400, pressure 0.6, 16 bolts) and give the positive
  // D1, D2 and b that SizesDrawable asks for.
  row.pressure = 0.6f, row.dDuct = 400, row.D1 = 530, row.D2 = 490, row.D3 = 444, row.D4 = 452, row.a = 14;
  row.b = 30, row.S = 10, row.h = 15, row.d = 23, row.db = 20, row.n = 16, row.mass = 21.92f;
  neck_->SetRow13620(row);
  coverFlange_->SetRow13620(row);
  head_->p.Dout = 400, head_->p.Din = 0, head_->p.s = 6, head_->p.h1 = 25, head_->p.hv = 100;
}

// Fields the chosen standard does not use are left as they were: the 13533 branch does not touch
// the hinge sizes. The lining flag is cleared for both known standards.
void Hatch13616::SetStandardDefaults(HatchRecord& rec, int standard) {
  if (standard == kGost13533) {
    rec.Gost = kGost13533;
    SetField(rec.gost, sizeof rec.gost, "13.533");
    rec.Dy = 500, rec.Py = 1;
    SetField(rec.designation, sizeof rec.designation, "13.533-500-ХХ");
    rec.height = 285, rec.boreD = 500, rec.wall = 6, rec.neckLength = 200, rec.insertDepth = 10, rec.coverRise = 68;
    rec.boltD = 20, rec.nutE = 31.2f, rec.nutS = 27, rec.pitch = 2.5f, rec.headK = 12.5f, rec.boltLength = 80;
    rec.boltCount = 20;
    rec.handleLength = 125, rec.handleHeight = 60, rec.handleLeg = 44, rec.handleBend = 8, rec.handleRod = 8;
    rec.plateThickness = 8, rec.mass = 46.78f;
  } else if (standard == kGost13616) {
    rec.Gost = kGost13616;
    SetField(rec.gost, sizeof rec.gost, "13.616");
    rec.Dy = 400, rec.Py = 0.6f;
    SetField(rec.designation, sizeof rec.designation, "13.616-400-6-ХХ");
    rec.height = 428, rec.boreD = 400, rec.wall = 6, rec.neckLength = 230, rec.insertDepth = 15, rec.coverRise = 195;
    rec.boltD = 20, rec.nutE = 31.2f, rec.nutS = 27, rec.pitch = 2.5f, rec.headK = 12.5f, rec.boltLength = 90;
    rec.boltCount = 16;
    rec.handleLength = 125, rec.handleHeight = 60, rec.handleLeg = 0, rec.handleBend = 0, rec.handleRod = 8;
    rec.plateThickness = 0, rec.mass = 58.9f;
    rec.hingeBlockEnd = 54, rec.hingeOffset = 25, rec.hingeBlockHeight = 50, rec.pinD = 34, rec.pinFlats = 24;
    rec.pinTop = 70, rec.rodBottom = 85, rec.rodD = 36, rec.recessDepth = 10, rec.recessWidth = 45;
    rec.lowerBlockEnd = 60, rec.armLength = 55, rec.armWidth = 10, rec.armLow = 12.5f, rec.armHigh = 25;
    rec.cotterD = 5, rec.cotterLength = 50, rec.cotterHeight = 55, rec.handleX = 115, rec.width = 575;
  } else {
    return;
  }
  rec.gummed = 0;
}

std::string Hatch13616::Designation() const {
  return FieldText(r.designation, sizeof r.designation);
}
std::string Hatch13616::GostText() const { return FieldText(r.gost, sizeof r.gost); }
// Changes the text alone; r.Gost follows when LookupRowByText reads a row.
void Hatch13616::SetGostText(const std::string& text) { SetField(r.gost, sizeof r.gost, text); }

// ---- Tables ----

bool Hatch13616::OpenTables() {
  // Opening twice would otherwise lose the earlier handles.
  CloseTables();
  // Set before anything can fail, so that CloseTables also releases a half-opened state.
  ownsTables_ = true;
  // The parts' own tables are needed as well, since SetUpParts looks the flanges and the head up
  // in them.
  if (!Is13533()) {
    coverFlange_->OpenTables();
    head_->OpenTables();
  }
  neck_->OpenTables();
  db_ = dt::CreateDB("TXT_DB");
  const std::string path = FindLoadFile(Is13533() ? "13533.loa" : "13616.loa");
  if (db_ == 0 || path.empty() || !dt::ConnectDB(db_, path)) return false;
  list_ = dt::Relation(db_);
  dt::RInt("Gost");
  dt::RChar("gost", 7);
  dt::RFloat("Dy");
  if (!Is13533()) dt::RFloat("Py");
  if (!dt::EndRelation() || !dt::DoStatement(db_, list_, Is13533() ? "1 2 3" : "1 2 3 4")) return false;
  // ReadRecord writes rows straight into a HatchRecord, so types and order must match its fields.
  // After the 17-character designation come 12 floats from height to boltLength, then boltCount,
  // then 7 floats from handleLength to mass. The pressure standards add 20 hinge, handle and width
  // sizes, which makes 27.
  full_ = dt::Relation(db_);
  dt::RInt("Gost");
  dt::RChar("gost", 7);
  dt::RFloat("Dy");
  dt::RFloat(Is13533() ? "" : "Py");
  dt::RChar("", 17);
  for (int i = 0; i < 12; ++i) dt::RFloat("");
  dt::RInt("");
  for (int i = 0, n = Is13533() ? 7 : 27; i < n; ++i) dt::RFloat("");
  return dt::EndRelation() && dt::DoStatement(db_, full_, "");
}

void Hatch13616::CloseTables() {
  // Only the owner deletes the database and closes the parts' tables; otherwise a discarded
  // working copy would close them under its source.
  if (ownsTables_) {
    if (db_ != 0) dt::DeleteDB(db_);
    if (neck_) neck_->CloseTables();
    if (head_) head_->CloseTables();
    if (coverFlange_) coverFlange_->CloseTables();
  }
  db_ = full_ = list_ = 0;
  ownsTables_ = false;
}

// Tries the conditions in order, strictest first, and keeps the first row that can be read. The
// parts are set up even when no row is found or the tables are closed.
void Hatch13616::Lookup(const std::vector<std::string>& conditions) {
  bool found = false;
  if (db_ != 0) {
    for (const std::string& condition : conditions) {
      // A condition the table refuses ends the search, while one that merely finds no row goes on
      // to the next, looser one.
      if (!dt::Condition(db_, full_, condition)) break;
      // Reading into a copy keeps r whole if the read fails, and starting from r preserves the
      // fields past the row's size, such as the lining flag.
      HatchRecord copy = r;
      const int size = static_cast<int>(Is13533() ? kHatch13533RowSize : kHatch13616RowSize);
      if (dt::ReadRecord(db_, full_, &copy, size) <= 0) continue;
      // A text column may fill its field completely, so the terminators are forced before the
      // record is used.
      copy.gost[sizeof copy.gost - 1] = 0;
      copy.designation[sizeof copy.designation - 1] = 0;
      r = copy;
      found = true;
      break;
    }
  }
  // The lining adds to fresh row values only: a record no row replaced already has its additions.
  SetUpParts(found);
}

// For Dy = 400 and Py = 0.6 the tries are "Gost=N && Dy=400 && Py=0.6", then without Py, then
// "Gost=N" alone. A size missing from the table thus ends at a row of the same standard instead of
// leaving the old one.
void Hatch13616::LookupRowByNumber(bool withPy) {
  const std::string gost = platform::Sprintf("Gost=%i", int(r.Gost));
  const std::string dy = gost + " && Dy=" + HatchG(r.Dy);
  if (withPy && !Is13533()) Lookup({dy + " && Py=" + HatchG(r.Py), dy, gost});
  else Lookup({dy, gost});
}

// Searching by text lets the row bring in the matching r.Gost after SetGostText.
void Hatch13616::LookupRowByText(bool withPy) {
  const std::string gost = "gost=" + dt::ConditionText(GostText());
  const std::string dy = gost + " && Dy=" + HatchG(r.Dy);
  if (withPy && !Is13533()) Lookup({dy + " && Py=" + HatchG(r.Py), dy, gost});
  else Lookup({dy, gost});
}

void Hatch13616::SetUpParts(bool addLining) {
  // Starts from the flange's present record and replaces only the keys, then lets the flange look
  // up the rest of its sizes.
  auto setFlange = [](CFlngVess& flange, const char* text, double dy, double py) {
    FlngRow13620 row = flange.Row13620();
    if (text != nullptr) SetField(row.gost, sizeof row.gost, text);
    row.dDuct = static_cast<float>(dy);
    row.pressure = static_cast<float>(py);
    flange.SetRow13620(row);
    flange.LookupFlange(false);
  };
  if (Is13533()) {
    setFlange(*neck_, nullptr, r.boreD, 1.0);
  } else {
    const bool plain = r.Gost == kGost13616;
    // In 13616 both flanges are of one standard; in the other two the neck and the cover take
    // different ones.
    setFlange(*neck_, plain ? "13.620-73" : "13.621-73", r.boreD, r.Py);
    setFlange(*coverFlange_, plain ? "13.620-73" : "13.622-73", r.boreD, r.Py);
    head_->LookupHead(r.boreD, r.wall, false);
  }
  // A lined 13533 of height 285 with bolts of 80 becomes 289 and 90; a lined 13616 only lengthens
  // its bolts, 90 to 100. Callers whose record already holds the additions pass false, or the
  // height would grow again to 293.
  if (!addLining || !r.gummed) return;
  if (Is13533()) {
    r.height += kGummedHeight;
    r.boltLength += kGummedBolt;
  } else if (r.Gost == kGost13616) {
    r.boltLength += kGummedBolt;
  }
}

// Hands the matching list rows to `take` one by one; with closed tables or a refused condition it
// calls nothing, so the lists come out empty.
template <typename F>
void Hatch13616::ReadList(const std::string& condition, F take) const {
  if (db_ == 0 || !dt::Condition(db_, list_, condition)) return;
  HatchListRow row{};
  // For 13533 the read stops before Py, which stays 0 from the initialisation, so PyList returns
  // nothing for it.
  const int size = Is13533() ? int(offsetof(HatchListRow, Py)) : int(sizeof row);
  while (dt::ReadRecord(db_, list_, &row, size) > 0) take(row);
}

std::vector<std::string> Hatch13616::StandardList() const {
  std::vector<std::string> out;
  // Only neighbouring rows are compared, so a standard appears once only if its rows stand
  // together in the table.
  int last = -1;
  ReadList("", [&](const HatchListRow& row) {
    if (row.Gost != last) out.push_back(FieldText(row.gost, sizeof row.gost));
    last = row.Gost;
  });
  return out;
}

std::vector<std::string> Hatch13616::DyList() const {
  std::vector<std::string> out;
  double last = 0;
  ReadList(platform::Sprintf("Gost=%i", int(r.Gost)), [&](const HatchListRow& row) {
    // Takes rising values only: 400, 400, 500 gives 400 and 500, while a smaller Dy after a larger
    // one would be skipped.
    if (row.Dy - last > kHatchTolerance) {
      out.push_back(HatchG(row.Dy));
      last = row.Dy;
    }
  });
  return out;
}

std::vector<std::string> Hatch13616::PyList() const {
  std::vector<std::string> out;
  double last = 0;
  ReadList(platform::Sprintf("Gost=%i", int(r.Gost)), [&](const HatchListRow& row) {
    if (row.Dy < r.Dy + kHatchTolerance && row.Py - last > kHatchTolerance) {
      out.push_back(HatchG(row.Py));
      last = row.Py;
    }
  });
  return out;
}

// ---- What the element answers ----

bool Hatch13616::GetBasePos(int base, BasePos& pos) const {
  (void)base;
  pos = {};
  return true;
}

int Hatch13616::GetMenuId() const { return GetView() == 0 ? ids::kManholeMainMenu : ids::kManholeTopMenu; }

void Hatch13616::AfterLoad() {
  // A stored block carries no part records: set them from the record, so an element placed again
  // without its dialog draws the flanges and head it names.
  r.gost[sizeof r.gost - 1] = 0;
  r.designation[sizeof r.designation - 1] = 0;
  // Has to precede OpenTables, which opens the tables of the parts that exist at that moment.
  if ((r.Gost == kGost13533) != (neck_->Kind() == kFlangeKind11)) CreateParts();
  // Tables opened just for this call are closed again below, while ones that were already open
  // stay open.
  const bool open = db_ != 0;
  if (!open) {
    OpenTables();
  }
  SetUpParts(false);
  if (!open) CloseTables();
}

bool Hatch13616::SizesDrawable() const {
  if (r.Gost != kGost13533 && r.Gost != kGost13616 && r.Gost != kGost13617 && r.Gost != kGost13618) return false;
  if (r.boltCount < 1) return false;
  // A block naming the other family than the parts were made for (AfterLoad makes them anew).
  if (!Is13533() && (!coverFlange_ || !head_)) return false;
  const float positive[] = {r.height, r.boreD, r.wall, r.neckLength, r.boltD, r.nutE, r.nutS, r.headK, r.boltLength,
                            r.handleLength, r.handleHeight, r.handleRod};
  // Written as !(v > 0) so that NaN fails as well as zero and negative values.
  for (float v : positive)
    if (!std::isfinite(v) || !(v > 0)) return false;
  // These may be zero: the 13616 defaults have no handleLeg, handleBend or plateThickness.
  const float finite[] = {r.insertDepth, r.coverRise, r.pitch, r.handleLeg, r.handleBend, r.plateThickness};
  for (float v : finite)
    if (!std::isfinite(v)) return false;
  // The parts are checked too, because their sizes come from their own lookups and not from this
  // record.
  const FlngRow13620 neck = neck_->Row13620();
  if (!(neck.D1 > 0) || !(neck.D2 > 0) || !(neck.b > 0) || !std::isfinite(neck.D3)) return false;
  if (Is13533()) return r.plateThickness > 0;
  const FlngRow13620 cover = coverFlange_->Row13620();
  if (!(cover.D1 > 0) || !(cover.b > 0) || !(head_->R() > 0) || !(head_->H() > 0)) return false;
  const float hinge[] = {r.hingeBlockEnd, r.hingeBlockHeight, r.pinD, r.pinFlats, r.rodD, r.lowerBlockEnd,
                         r.cotterD, r.cotterLength};
  for (float v : hinge)
    if (!std::isfinite(v) || !(v > 0)) return false;
  const float rest[] = {r.hingeOffset, r.pinTop, r.rodBottom, r.recessDepth, r.recessWidth, r.armLength,
                        r.armWidth, r.armLow, r.armHigh, r.cotterHeight, r.handleX, r.width};
  for (float v : rest)
    if (!std::isfinite(v)) return false;
  return true;
}

bool Hatch13616::FillSpc(SpcTexts& out) const {
  out.designation = platform::Sprintf(LoadLibFormat(ids::kSpcNameFormat).c_str(), Designation());
  out.name = "Люк";
  out.mass = HatchG(r.mass);
  return true;
}

void Hatch13616::DrawPreview(Canvas& canvas, int view) {
  // The preview shows one fixed size, whatever the chosen row.
  const HatchRecord saved = r;
  // The preview's lookups overwrite the parts, which other copies may share, so their records are
  // saved here and put back after drawing.
  const FlngRow13620 neck = neck_->Row13620();
  FlngRow13620 cover{};
  EllipticHeadParams head{};
  if (Is13533()) {
    FlngRow13620 row = neck;
    row.dDuct = 500, row.pressure = 1.0f;
    neck_->SetRow13620(row);
    neck_->LookupFlange(false);
    SetStandardDefaults(r, kGost13533);
  } else {
    cover = coverFlange_->Row13620();
    head = head_->p;
    head_->LookupHead(400, 6, false);
    for (CFlngVess* flange : {neck_.get(), coverFlange_.get()}) {
      FlngRow13620 row = flange->Row13620();
      if (flange == neck_.get()) SetField(row.gost, sizeof row.gost, "13.620-73");
      row.dDuct = 400, row.pressure = 0.6f;
      flange->SetRow13620(row);
      flange->LookupFlange(false);
    }
    SetStandardDefaults(r, kGost13616);
  }
  // The defaults cleared the lining flag; it is restored so that the preview follows the user's
  // choice. The sizes get no additions, as SetUpParts is not called.
  r.gummed = saved.gummed;
  Draw(canvas, view);
  r = saved;
  neck_->SetRow13620(neck);
  if (!Is13533()) {
    coverFlange_->SetRow13620(cover);
    head_->p = head;
  }
}

bool Hatch13616::Edit() {
  // The dialog works on a copy that shares the parts and the open tables, so cancelling leaves
  // this record untouched.
  auto copy = std::make_unique<Hatch13616>(*this, false);
  const bool ok = ShowEditDialog(*copy) == ui::mrOk;
  if (ok) {
    Assign(*copy);
  } else {
    // The dialog looked the shared parts up for its own choice: set them back for the record kept.
    SetUpParts(false);
  }
  return ok;
}

std::unique_ptr<CElement> Hatch13616::Clone() const { return std::make_unique<Hatch13616>(*this, false); }

void Hatch13616::Assign(const Hatch13616& other) {
  if (&other == this) return;
  CopyFrom(other);
  r = other.r;
  // Compared before db_ is overwritten, as the ownership below depends on it.
  const bool same = db_ == other.db_;
  db_ = other.db_, full_ = other.full_, list_ = other.list_;
  // This object stays the owner only if both already used the same database, as with a working
  // copy from Edit. Ownership is not taken over from `other`.
  ownsTables_ = ownsTables_ && same;
  neck_ = other.neck_, coverFlange_ = other.coverFlange_, head_ = other.head_;
}

}  // namespace ziru
