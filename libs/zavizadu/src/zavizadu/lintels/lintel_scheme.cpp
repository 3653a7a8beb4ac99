#include "zavizadu/lintels/lintel_scheme.h"

#include <algorithm>
#include <cmath>

#include "zavizadu/lintels/lintel_catalog.h"
#include "appbase/geometry/object_frames.h"
#include "appbase/host/host_documents.h"
#include "hostapi/automation.h"
#include "hostapi/automation_params.h"

namespace zavizadu {
namespace {

namespace param = dt::automation::param;

constexpr int kSchemeTemporaryGroup = 1;
constexpr int kSchemeLineStyle = 1;
constexpr double kSchemeMarker = 0.001;
constexpr double kSchemeHeightFactor = 1.1;
constexpr double kSchemeArrowAtWidth = 0.3, kSchemeArrowAtHeight = 0.75, kSchemeShelfAtWidth = 0.6;
// The host's leader structure: its lines and branch arrays, the arrow tip, the shelf to the right.
constexpr int kSchemeLeaderLines = 11, kSchemeLeaderBranches = 13;
// A leader ends on the lintel's face in a dot; the position's number stands above the shelf only.
constexpr int kSchemeLeaderDotTip = 1, kSchemeLeaderShelfRight = 1, kSchemeLeaderTextAbove = 1;
constexpr double kSchemeProbeShelfX = 0.01, kSchemeProbeH = 0.01;

std::shared_ptr<dt::automation::IParamStruct> SchemeStruct(std::int16_t type) {
  const appbase::HostDriver& host = appbase::GetDraftonObject();
  auto s = host ? host->NewParamStruct(type) : nullptr;
  if (s) s->Init();
  return s;
}

// The bottom each lintel is drawn at, before the lowest one is taken off.
std::vector<double> SchemeBottoms(const CLintelGroup& group) {
  std::vector<double> bottoms;
  for (const CLintel& l : group.lintels) bottoms.push_back(l.level);
  if (group.offsetFirst != 0 && group.lintels.size() >= 2)
    bottoms[0] = group.lintels[1].level - group.lintels[0].height / 2.0;
  return bottoms;
}

// The rectangles and leaders of a group at the local origin; each rectangle handed to `onLintel`.
template <typename OnLintel>
dt::reference DrawSchemeBody(const appbase::DocumentDriver& document, const CLintelGroup& group,
                             const LintelSchemeLayout& layout, OnLintel onLintel) {
  for (std::size_t j = 0; j < layout.boxes.size(); ++j) {
    const auto& b = layout.boxes[j];
    const dt::reference r = appbase::DrawRectangle(document, b.x, b.bottom, 0, b.width, b.height, kSchemeLineStyle);
    onLintel(j, r);
  }
  return DrawPositionLeaders(document, SchemeLeaders(group, layout), layout.H);
}

}  // namespace

LintelSchemeLayout LayOutScheme(const CLintelGroup& group) {
  LintelSchemeLayout layout;
  if (group.lintels.empty()) return layout;
  const std::vector<double> bottoms = SchemeBottoms(group);
  double low = bottoms[0], high = bottoms[0] + group.lintels[0].height;
  for (std::size_t j = 0; j < bottoms.size(); ++j) {
    low = std::min(low, bottoms[j]);
    high = std::max(high, bottoms[j] + group.lintels[j].height);
  }
  double x = 0;
  for (std::size_t j = 0; j < bottoms.size(); ++j) {
    const CLintel& l = group.lintels[j];
    layout.boxes.push_back({x, bottoms[j] - low, static_cast<double>(l.width), static_cast<double>(l.height)});
    x += l.width + kLintelGap;
  }
  layout.H = std::fabs(high - low);
  layout.W = std::max(OccupiedWidth(group), group.thickness);
  return layout;
}

double SchemeScale(double W, double H, double leaderHeight) {
  const double hs = H * kSchemeHeightFactor + leaderHeight;
  if (W <= 0 && hs <= 0) return 1;
  double s = 0;
  if (W <= hs) {
    s = kSchemeAreaHeight / hs;
    if (W * s > kSchemeAreaWidth) s = kSchemeAreaWidth / W;
  } else {
    s = kSchemeAreaWidth / W;
    if (hs * s > kSchemeAreaHeight) s = kSchemeAreaHeight / hs;
  }
  return s;
}

std::vector<LintelLeaderEntry> SchemeLeaders(const CLintelGroup& group, const LintelSchemeLayout& layout) {
  std::vector<LintelLeaderEntry> entries;
  double firstShelf = 0;
  for (std::size_t j = 0; j < layout.boxes.size() && j < group.lintels.size(); ++j) {
    const auto& b = layout.boxes[j];
    const double shelf = b.x + kSchemeShelfAtWidth * b.width;
    if (entries.empty() || entries.back().position != group.lintels[j].position) {
      entries.push_back({group.lintels[j].position, {}, shelf});
      firstShelf = shelf;
    }
    entries.back().arrows.emplace_back(b.x + kSchemeArrowAtWidth * b.width, b.bottom + kSchemeArrowAtHeight * b.height);
    entries.back().shelfX = (firstShelf + shelf) / 2;
  }
  return entries;
}

dt::reference DrawPositionLeader(const appbase::DocumentDriver& document, const LintelLeaderEntry& entry, double H) {
  const auto leader = SchemeStruct(param::kLeaderText);
  const auto line = SchemeStruct(param::kLeaderLine);
  const auto item = SchemeStruct(param::kTextLineItem);
  const auto point = SchemeStruct(param::kPoint);
  if (!document || !leader || !line || !item || !point || entry.arrows.empty()) return 0;
  item->SetProperty(2, std::to_string(entry.position));
  line->Array(param::kLeaderLineItems)->Add(-1, *item);
  leader->Array(kSchemeLeaderLines)->Add(-1, *line);
  leader->SetProperty(1, entry.shelfX);
  leader->SetProperty(2, H + kLeaderShelfRise);
  leader->SetProperty(3, std::int32_t{kSchemeLeaderDotTip});
  leader->SetProperty(4, std::int32_t{kSchemeLeaderShelfRight});
  leader->SetProperty(7, std::int32_t{kSchemeLeaderTextAbove});
  for (const int unused : {8, 9}) leader->SetProperty(unused, std::int32_t{0});
  for (const auto& [x, y] : entry.arrows) {
    point->SetProperty(1, x);
    point->SetProperty(2, y);
    leader->Array(kSchemeLeaderBranches)->Add(-1, *point);
  }
  return document->DrawLeaderText(*leader);
}

dt::reference DrawPositionLeaders(const appbase::DocumentDriver& document, const std::vector<LintelLeaderEntry>& entries,
                                  double H) {
  if (!document || entries.empty() || !document->BeginMacro(1)) return 0;
  for (const LintelLeaderEntry& e : entries) DrawPositionLeader(document, e, H);
  return document->EndText();
}

double MeasureLeaderHeight(const appbase::DocumentDriver& document) {
  if (!document || !document->BeginGroup(kSchemeTemporaryGroup)) return 0;
  LintelLeaderEntry probe;
  probe.arrows.emplace_back(0, 0);
  probe.shelfX = kSchemeProbeShelfX;
  const dt::reference leader = DrawPositionLeader(document, probe, kSchemeProbeH);
  const dt::reference group = document->EndGroup();
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, w = 0, h = 0;
  if (leader != 0) appbase::GetObjectGabarit(document, leader, x1, y1, x2, y2, w, h, false);
  if (leader != 0) document->DeleteObject(leader);
  if (group != 0) document->DeleteObject(group);
  return std::fabs(h);
}

dt::reference DrawLintelPicture(const appbase::DocumentDriver& document, const CLintelGroup* group, int highlight,
                                double leaderHeight, dt::reference previous) {
  if (!document) return 0;
  if (previous != 0) document->DeleteObject(previous);
  if (!group || group->lintels.empty()) return 0;
  const LintelSchemeLayout layout = LayOutScheme(*group);
  const double s = SchemeScale(layout.W, layout.H, leaderHeight);
  document->PushLocalSystem(0, 0, 0, s, s);
  dt::reference made = 0;
  if (document->BeginGroup(kSchemeTemporaryGroup)) {
    // Two dots frame the wall's width and the scheme's height.
    document->DrawLine(0, 0, 0, kSchemeMarker, kSchemeLineStyle);
    document->DrawLine(layout.W, layout.H, layout.W, layout.H + kSchemeMarker, kSchemeLineStyle);
    const bool light = group->lintels.size() > 1;
    DrawSchemeBody(document, *group, layout, [&](std::size_t j, dt::reference r) {
      if (light && r != 0 && static_cast<int>(j) == highlight) document->Highlight(r, 1);
    });
    made = document->EndGroup();
  }
  document->PopLocalSystem();
  return made;
}

void DrawScheduleScheme(const appbase::DocumentDriver& document, CLintelSchedule& schedule, std::size_t index,
                        double x, double y, dt::reference target, double leaderHeight, CLintelCatalog& catalog) {
  if (!document || index >= schedule.groups.size() || schedule.groups[index].lintels.empty()) return;
  const CLintelGroup& group = schedule.groups[index];
  const LintelSchemeLayout layout = LayOutScheme(group);
  const double s = SchemeScale(layout.W, layout.H, leaderHeight);
  document->PushLocalSystem(x, y, 0, s, s);
  const dt::reference leaders = DrawSchemeBody(document, group, layout, [&](std::size_t j, dt::reference r) {
    if (r == 0) return;
    if (group.specification != 0) catalog.CreateLintelSpecObjects(schedule, r, group.lintels[j]);
    document->AddToMacro(target, r);
  });
  if (leaders != 0) document->AddToMacro(target, leaders);
  document->PopLocalSystem();
}

}  // namespace zavizadu
