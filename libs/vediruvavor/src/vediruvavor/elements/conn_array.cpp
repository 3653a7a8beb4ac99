#include "vediruvavor/elements/conn_array.h"
#include "vediruvavor/base/vent_helpers.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/base/frame.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/object_moves.h"
#include "hostapi/objects.h"
#include "vediruvavor/base/view_records.h"
#include "vediruvavor/base/vent_host.h"

namespace vent {
namespace {

constexpr double kMeet = 1.0;       // connection points closer than this in x, y and z meet
constexpr double kNearOther = 3.0;  // a riser of another plan is matched within this radius
constexpr int kRisingStyle = 0;
constexpr int kFallingStyle = 1;
constexpr int kCentreStyle = 5;

// Read elements must not make their databases current; restored on every exit.
class BulkRead {
 public:
  BulkRead() {
    if (Frame* f = LoadedFrame()) f->followDatabase = 0;
  }
  ~BulkRead() {
    if (Frame* f = LoadedFrame()) f->followDatabase = 1;
  }
  BulkRead(const BulkRead&) = delete;
  BulkRead& operator=(const BulkRead&) = delete;
};

// Cells of 1 mm: records that meet lie in neighbouring cells.
struct CellKey {
  std::int64_t x, y, z;
  bool operator==(const CellKey&) const = default;
};
struct CellHash {
  std::size_t operator()(const CellKey& k) const {
    return static_cast<std::size_t>(k.x * 73856093 ^ k.y * 19349663 ^ k.z * 83492791);
  }
};
CellKey CellOf(const ParamTest& p) {
  return {static_cast<std::int64_t>(std::floor(p.x)), static_cast<std::int64_t>(std::floor(p.y)),
          static_cast<std::int64_t>(std::floor(p.z))};
}

bool Meet(const ParamTest& a, const ParamTest& b) {
  return std::fabs(a.x - b.x) < kMeet && std::fabs(a.y - b.y) < kMeet && std::fabs(a.z - b.z) < kMeet;
}

ParamTest RecordOf(int type, std::int32_t object, const CElemData& data, const CElemConn& c, int number) {
  ParamTest p;
  std::memset(&p, 0, sizeof p);
  p.type = type;
  p.variant = data.variant;
  p.x = c.x;
  p.y = c.y;
  p.z = c.z;
  p.axisCode = c.axisCode;
  p.direction = c.direction;
  p.number = static_cast<std::int16_t>(number);
  p.a = c.width;
  p.b = c.height;
  p.codeWord2 = data.direction;
  p.orientation = data.orientation;
  p.length = data.length;
  p.object = object;
  return p;
}

std::vector<std::int32_t> MacrosOf(std::int32_t group) {
  std::vector<std::int32_t> out;
  const dt::reference it = dt::CreateIterator(dt::MACRO_OBJ, group);
  if (it == 0) return out;
  for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject))
    out.push_back(o);
  dt::DeleteIterator(it);
  return out;
}

std::int32_t ViewGroup(int view) { return view >= 0 ? dt::ViewByNumber(view) : 0; }

void ReadRecord(int view, ViewRecord& record) {
  std::memset(&record, 0, sizeof record);
  if (Frame* f = LoadedFrame(); f && f->HasObjects()) GetViewRecord(view, record, f->Dic());
}

}  // namespace

CArrVent::CArrVent(float tol, ElementSource* source)
    : tolerance(tol), source_(source ? source : &LibraryElements()) {}

void CArrVent::Clear() {
  DeleteMarkers();
  records_.clear();
  hasRoundDucts = hasRectDucts = hasElements = false;
}

bool CArrVent::FindNear(double x, double y, double radius, ParamTest& out) const {
  const double r = radius + 0.1;
  for (const ParamTest& p : records_) {
    if (std::fabs(x - p.x) < r && std::fabs(y - p.y) < r) {
      out = p;
      return true;
    }
  }
  return false;
}

bool CArrVent::Contains(const ParamTest& point, const std::vector<ParamTest>& list) {
  for (const ParamTest& p : list)
    if (Meet(point, p)) return true;
  return false;
}

void CArrVent::AddElementConnections(int type, std::int32_t object, const CElemData& data,
                                     std::vector<ParamTest>& target) {
  hasElements = true;
  if (type == types::kRectDuct) hasRectDucts = true;
  if (type == types::kRoundDuct) hasRoundDucts = true;
  const auto free = [&](const CElemConn& c) { return std::abs(c.axisCode) < tolerance; };
  const bool cutIn = type == types::kRectCutIn || type == types::kRoundCutIn;
  if (free(data.conn1) || (cutInMode && cutIn && free(data.conn2)))
    target.push_back(RecordOf(type, object, data, data.conn1, 1));
  if (data.buildResult > 1 && free(data.conn2)) target.push_back(RecordOf(type, object, data, data.conn2, 2));
  if (data.buildResult == 3 && free(data.conn3)) target.push_back(RecordOf(type, object, data, data.conn3, 3));
}

void CArrVent::KeepUnmatched(std::vector<ParamTest> list, CArrVent& target) {
  std::unordered_map<CellKey, std::vector<std::size_t>, CellHash> cells;
  cells.reserve(list.size() * 2);
  for (std::size_t i = 0; i < list.size(); ++i) cells[CellOf(list[i])].push_back(i);
  std::vector<ParamTest> kept;
  kept.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    const CellKey c = CellOf(list[i]);
    bool met = false;
    for (std::int64_t dx = -1; dx <= 1 && !met; ++dx)
      for (std::int64_t dy = -1; dy <= 1 && !met; ++dy)
        for (std::int64_t dz = -1; dz <= 1 && !met; ++dz) {
          const auto it = cells.find({c.x + dx, c.y + dy, c.z + dz});
          if (it == cells.end()) continue;
          for (std::size_t j : it->second)
            if (j != i && Meet(list[i], list[j])) {
              met = true;
              break;
            }
        }
    if (!met) kept.push_back(list[i]);
  }
  target.records_ = std::move(kept);
}

void CArrVent::AddElement(int type, std::int32_t object, const CElemData& data) {
  BulkRead quiet;
  AddElementConnections(type, object, data, records_);
  KeepUnmatched(records_, *this);
}

bool CArrVent::Collect(std::int32_t group, int readMode, bool skipEdited) {
  BulkRead quiet;
  const std::vector<std::int32_t> objects = MacrosOf(group);
  if (objects.empty() || !dt::ExistObj(objects.front())) return false;
  std::vector<ParamTest> found;
  int counted = 0;
  const std::int32_t edited = skipEdited ? source_->EditedObject() : 0;
  for (std::int32_t object : objects) {
    if (edited != 0 && object == edited) continue;
    const int type = source_->TypeOf(object);
    if (type < types::kFirstType) continue;
    ++counted;
    CElemData data = EmptyElemData();
    if (!source_->Params(type, object, readMode, data)) continue;
    AddElementConnections(type, object, data, found);
  }
  if (counted == 0 || found.empty()) return false;
  KeepUnmatched(std::move(found), *this);
  return true;
}

bool CArrVent::CollectCutIns(std::int32_t group, int readMode, bool skipEdited) {
  const bool kept = cutInMode;
  cutInMode = true;
  const bool result = Collect(group, readMode, skipEdited);
  cutInMode = kept;
  return result;
}

void CArrVent::CollectView() {
  BulkRead quiet;
  const int view = Host().CurrentView();
  ViewRecord record;
  ReadRecord(view, record);
  if (record.sectionFlag == 0) {
    Collect(ViewGroup(view), 1, true);
  } else {
    CollectViewMarked();
  }
}

bool CArrVent::CollectViewMarked() {
  BulkRead quiet;
  DeleteMarkers();
  const int own = Host().CurrentView();
  ViewRecord mine;
  ReadRecord(own, mine);
  Collect(ViewGroup(own), 1, true);
  const std::vector<int> views = Host().ViewNumbers();
  if (mine.sectionFlag == 0) {
    std::vector<ParamTest> arriving, leaving;
    for (int view : views) {
      if (view == own) continue;
      ViewRecord other;
      ReadRecord(view, other);
      if (other.systemKind != mine.systemKind || other.systemNumber != mine.systemNumber ||
          other.sectionFlag != mine.sectionFlag)
        continue;
      Host().SetCurrentView(view);
      CArrVent temp(kDefaultTolerance, source_);
      temp.Collect(ViewGroup(view), 1, true);
      for (const ParamTest& p : temp.records_) {
        ParamTest near;
        if (p.axisCode == 0 || FindNear(p.x, p.y, kNearOther, near)) continue;
        const bool arrives = (p.axisCode == 1 && mine.firstValue >= other.firstValue) ||
                             (p.axisCode == -1 && mine.firstValue <= other.firstValue);
        (arrives ? arriving : leaving).push_back(p);
      }
    }
    Host().SetCurrentView(own);
    for (const ParamTest& p : arriving) {
      if (Contains(p, leaving)) continue;
      Mark(p.x, p.y, p.axisCode == 1 ? kRisingStyle : kFallingStyle, true);
      Mark(p.x, p.y, kCentreStyle, true);
      const double ra = p.a / 2;
      const double rb = p.b / 2 < 0.1 ? p.a / 2 : p.b / 2;
      for (auto [angle, r] : {std::pair{p.direction, ra}, std::pair{p.direction - 180, ra},
                              std::pair{p.direction + 90, rb}, std::pair{p.direction - 90, rb}}) {
        const dt::MathPoint m = dt::MovePoint(p.x, p.y, angle, r);
        Mark(m.x, m.y, kRisingStyle, false);
      }
    }
  } else {
    std::vector<ParamTest> others;
    for (int view : views) {
      if (view == own) continue;
      ViewRecord other;
      ReadRecord(view, other);
      // Section views of one plane: the angle compared around the circle (an older view kept 360).
      if (AngleGap(other.firstValue, mine.firstValue) > 0.1 || other.sectionValue != mine.sectionValue ||
          std::fabs(other.secondValue - mine.secondValue) > 0.1 || other.systemKind != mine.systemKind ||
          other.systemNumber != mine.systemNumber)
        continue;
      Host().SetCurrentView(view);
      CArrVent temp(kDefaultTolerance, source_);
      temp.Collect(ViewGroup(view), 1, true);
      Host().SetCurrentView(own);
      for (const ParamTest& p : temp.records_) {
        others.push_back(p);
        dt::Circle(p.x, p.y, 0.1, dt::kStyleThin);
      }
    }
    CArrVent merged(tolerance, source_);
    KeepUnmatched(std::move(others), merged);
    records_.insert(records_.end(), merged.records_.begin(), merged.records_.end());
    KeepUnmatched(records_, *this);
  }
  Host().SetCurrentView(own);
  return true;
}

std::int32_t CArrVent::Mark(double x, double y, int style, bool highlight) {
  const dt::reference m = dt::ConnectionMark(x, y, style);
  if (m == 0) return 0;
  if (highlight) dt::LightObj(m, 1);
  marks_.push_back(m);
  return m;
}

void CArrVent::DeleteMarkers() {
  const std::vector<std::int32_t> marks = std::move(marks_);
  marks_.clear();
  for (std::int32_t m : marks)
    if (dt::ExistObj(m) && dt::ObjectType(m) == dt::CONNECTION_MARK_OBJ) dt::DeleteObj(m);
}

void CArrVent::ShowRisers() {
  for (const ParamTest& p : records_) {
    if (p.axisCode != 1 && p.axisCode != -1) continue;
    if (p.b >= kRoundBelow) {
      DrawRectRiserMark(p.x, p.y, p.a, p.b, p.direction);
    } else {
      DrawRoundRiserMark(p.x, p.y, p.a, p.direction);
    }
  }
}

std::int32_t DrawRectRiserMark(double x, double y, double a, double b, double angle) {
  const double d = a > b ? 0.15 * b : 0.15 * a;
  dt::Macro(0);
  const dt::MathPoint pts[] = {{x - b / 2, y - a / 2},
                               {x - b / 2 + d, y + a / 2 - d},
                               {x + b / 2, y + a / 2},
                               {x - b / 2, y + a / 2},
                               {x - b / 2, y - a / 2}};
  for (int i = 0; i < 4; ++i) dt::LineSeg(pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y, dt::kStyleMain);
  const dt::reference macro = dt::EndObj();
  if (macro != 0) dt::RotateObj(macro, x, y, angle);
  return macro;
}

std::int32_t DrawRoundRiserMark(double x, double y, double d, double angle) {
  dt::Macro(0);
  dt::ArcBy3Points(x, y - d / 2, x - 0.3 * d, y, x, y + d / 2, dt::kStyleMain);
  dt::ArcBy3Points(x, y - d / 2, x - d / 2, y, x, y + d / 2, dt::kStyleMain);
  const dt::reference macro = dt::EndObj();
  if (macro != 0) dt::RotateObj(macro, x, y, angle);
  return macro;
}

}  // namespace vent
