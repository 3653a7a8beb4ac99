/*
 * Turns position-leader and callout records into leader objects of the active document. Both calls
 * return 0 without an active document or a readable branch point. That point becomes the leader's
 * origin, and the record's own x and y its one further point. PosLeaderFromRecord builds the
 * object and adds it itself, while Callout fills a parameter record and leaves the drawing to
 * Leader.
 */
#include "host/api_model.h"
#include "hostapi/arrays.h"
#include "hostapi/callouts.h"
#include "hostapi/draw.h"
#include "hostapi/dimension_records.h"
#include "host/record_texts.h"

namespace dt {
namespace {

// The first point of the first branch that has one.
bool BranchPoint(reference branches, MathPoint& point) {
  // Kind and item size must both match before the items are read as 32-bit references to point
  // arrays.
  if (ArrayKind(branches) != kCalloutBranchArray || ArrayItemSize(branches) != static_cast<int>(sizeof(std::int32_t)))
    return false;
  for (int i = 0; i < ArrayCount(branches); ++i) {
    std::int32_t points = 0;
    if (!GetArrayItem(branches, i, &points, sizeof points)) continue;
    if (ArrayKind(points) != kCalloutPointArray || ArrayItemSize(points) != static_cast<int>(sizeof(MathPoint)) ||
        ArrayCount(points) == 0)
      continue;
    if (GetArrayItem(points, 0, &point, sizeof point)) return true;
  }
  return false;
}

}  // namespace

reference PosLeaderFromRecord(const PosLeaderRecord& record) {
  if (!api::Docs().Active()) return 0;
  MathPoint start{};
  if (!BranchPoint(record.branches, start)) return 0;
  // As the user's own position leader: a dot on the part, a thin line to the shelf.
  host::LeaderData leader;
  leader.origin = {start.x, start.y};
  leader.points = {{record.x, record.y}};
  leader.arrowType = 2;
  // A shelf point straight above or below the origin counts as lying to the right.
  leader.shelfDirection = record.x >= start.x ? 1 : -1;
  host::Object o;
  o.type = POSLEADER_OBJ;
  o.style = kStyleThin;
  o.data = std::move(leader);
  return api::Docs().Add(std::move(o)).value();
}

reference Callout(const CalloutRecord& record) {
  if (!api::Docs().Active()) return 0;
  MathPoint start{};
  if (!BranchPoint(record.branches, start)) return 0;
  LeaderParam leader;
  leader.origin = start;
  leader.points = {{record.x, record.y}};
  leader.arrowType = record.arrow == 1 ? 1 : 0;
  leader.shelfDirection = record.shelfSide < 0 ? -1 : 1;
  const reference lines = record.lines;
  if (ArrayKind(lines) == kDimLineArray && ArrayItemSize(lines) == static_cast<int>(sizeof(DimTextLine))) {
    for (int i = 0; i < ArrayCount(lines); ++i) {
      DimTextLine line{};
      if (!GetArrayItem(lines, i, &line, sizeof line)) continue;
      const host::Line read = api::LineOfItemRecords(line.items, kCalloutDiameterSign);
      TextLineParam param;
      for (const auto& item : read.items) {
        TextItem t;
        t.text = item.text;
        t.symbol = item.symbol;
        // The cast drops the fraction, so the added 0.5 rounds to the nearest hundredth: 2.506
        // becomes 251.1 and is stored as 251.
        t.font.height100 = static_cast<std::int32_t>(item.height * 100 + 0.5);
        param.items.push_back(t);
      }
      (i == 0 ? leader.textOnShelf : leader.textUnderShelf).push_back(std::move(param));
    }
  }
  return Leader(leader);
}

}  // namespace dt
