/*
 * Builds a row of new linear dimensions whose texts carry a running total along a chain of
 * selected ones. ChainDimensionCommand turns each selected dimension into a member with its left
 * point first, and one cursor point then settles the height, the text side and the end the total
 * starts from. The members are sorted and checked for gaps before anything is drawn, so a broken
 * chain adds no dimension. Each new dimension is created, read back, given the total so far and
 * stored again.
 */
#include "girdex/dimensions/chain_dim.h"

#include <cstdio>
#include <cstdlib>

#include "girdex/base/ids.h"
#include "girdex/base/strings.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"
#include "hostapi/messages.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "hostapi/processes.h"
#include "hostapi/selection.h"

namespace girdex {
namespace {

constexpr int kChainArrowBase = 4;
constexpr int kChainArrowNone = 0;
constexpr int kChainArrowInside = 1;
constexpr int kChainTextAbove = 2;
constexpr int kChainTextBelow = 3;

std::string ChainNumber(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%g", value);
  return buffer;
}

}  // namespace

ChainMember MemberOf(const dt::LinDimParam& param) {
  ChainMember m;
  m.param = param;
  // Equal x swaps too, so a vertical dimension starts at its second point. The copy in m.param
  // keeps its own point order.
  const bool swap = param.p1.x >= param.p2.x;
  const dt::MathPoint a = swap ? param.p2 : param.p1, b = swap ? param.p1 : param.p2;
  m.x1 = a.x, m.y1 = a.y, m.x2 = b.x, m.y2 = b.y;
  return m;
}

// Selection sort by left end, ascending for +1 and descending for -1; equal ends keep their
// selection order. Level spans 100-250 and 0-100, selected in that order, give {1, 0} for +1 and
// {0, 1} for -1.
std::vector<std::size_t> ChainOrder(const std::vector<ChainMember>& dims, int direction) {
  std::vector<bool> used(dims.size(), false);
  std::vector<std::size_t> order;
  for (std::size_t round = 0; round < dims.size(); ++round) {
    std::size_t best = dims.size();
    for (std::size_t i = 0; i < dims.size(); ++i) {
      if (used[i]) continue;
      if (best == dims.size() || (direction > 0 ? dims[i].x1 < dims[best].x1 : dims[i].x1 > dims[best].x1)) best = i;
    }
    used[best] = true;
    order.push_back(best);
  }
  for (std::size_t k = 1; k < order.size(); ++k) {
    const ChainMember &prev = dims[order[k - 1]], &cur = dims[order[k]];
    const bool meets = direction > 0 ? cur.x1 == prev.x2 && cur.y1 == prev.y2 : cur.x2 == prev.x1 && cur.y2 == prev.y1;
    if (!meets) return {};
  }
  return order;
}

dt::LinDimParam RunningDimension(const std::vector<ChainMember>& chain, std::size_t i, int direction, double offset,
                                 bool below) {
  const ChainMember& m = chain[i];
  dt::LinDimParam p = m.param;
  p.p1 = {m.x1, m.y1};
  p.p2 = {m.x2, m.y2};
  p.dx = 0;
  // Taken from the member's own left point, so members at unequal heights share one line: with
  // offset 30, first y 10 and this y 15, dy is 25 and both lines lie at 40.
  p.dy = i == 0 ? offset : offset + chain.front().y1 - m.y1;
  const int base = i == 0 ? kChainArrowBase : kChainArrowNone;
  p.arrows.first = direction > 0 ? base : kChainArrowInside;
  p.arrows.second = direction > 0 ? kChainArrowInside : base;
  p.arrows.textPlacement = below ? kChainTextBelow : kChainTextAbove;
  return p;
}

double RunningText(dt::LinDimParam& param, double measured, double total) {
  if (!param.text.userText) {
    total += measured;
    // The total follows what the dimension wrote before its value.
    param.text.userText = true;
    param.text.items.push_back({ChainNumber(total), 0, {}});
    return total;
  }
  // In typed text the first piece that begins with a nonzero number counts, and pieces atof reads
  // as 0 stay as they are. With a total of 100 the piece "150" becomes "250"; without such a piece
  // the total comes back unchanged.
  for (dt::TextItem& item : param.text.items) {
    const double value = std::atof(item.text.c_str());
    if (value == 0) continue;
    total += value;
    item.text = ChainNumber(total);
    break;
  }
  return total;
}

void ChainDimensionCommand() {
  std::vector<ChainMember> dims;
  for (dt::reference o : dt::SelectedObjects()) {
    if (dt::ObjectType(o) != dt::LDIMENSION_OBJ) continue;
    dt::LinDimParam param;
    if (!dt::GetLinDimParam(o, param)) continue;
    ChainMember m = MemberOf(param);
    m.view = dt::ObjectView(o);
    dims.push_back(m);
  }
  if (dims.empty()) {
    dt::Error(Text(ids::kStrNoDimensionSelected));
    return;
  }
  dt::RequestInfo request;
  request.prompt = Text(ids::kStrChainPoint);
  double x = 0, y = 0;
  if (dt::Cursor(request, x, y, nullptr) == 0) return;
  const bool below = y < dims.front().y1;
  const double offset = y - dims.front().y1;
  // A point level with or right of the left end of the last selected dimension starts the total
  // from the right.
  const int direction = x >= dims.back().x1 ? -1 : 1;
  const std::vector<std::size_t> order = ChainOrder(dims, direction);
  if (order.empty()) {
    dt::Error(Text(ids::kStrChainBroken));
    return;
  }
  std::vector<ChainMember> chain;
  for (std::size_t i : order) chain.push_back(dims[i]);
  double total = 0;
  for (std::size_t i = 0; i < chain.size(); ++i) {
    if (chain[i].view != 0) dt::MakeViewCurrent(chain[i].view);
    const dt::reference made = dt::LinDimension(RunningDimension(chain, i, direction, offset, below));
    if (made == 0) continue;
    dt::LinDimParam param;
    if (!dt::GetLinDimParam(made, param)) continue;
    total = RunningText(param, dt::DimensionValue(made), total);
    dt::SetLinDimParam(made, param);
  }
}

}  // namespace girdex
