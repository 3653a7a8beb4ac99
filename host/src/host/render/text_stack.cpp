#include "host/render/text_stack.h"

#include <algorithm>

#include "host/render/canvas.h"

namespace host::render {
namespace {

// In text heights: the bar above the base line, the gap between the bar and each level, and the room
// left and right of the wider level.
constexpr double kStackBarRise = 0.4, kStackLevelGap = 0.25, kStackMargin = 0.15;

struct StackBox {
  double width = 0, above = 0, below = 0;
};

class StackLayout {
 public:
  StackLayout(const std::vector<Item>& items, double height, double widthFactor)
      : items_(items), height_(height), widthFactor_(widthFactor) {}

  // Lays out items [from, to) with the base line start at (x, y); fills `out` when given.
  StackBox Lay(std::size_t from, std::size_t to, double x, double y, StackedLine* out) const {
    StackBox box;
    std::vector<Item> run;
    const auto flush = [&] {
      if (run.empty()) return;
      const double w = TextLineWidth(run, height_, widthFactor_);
      box.above = std::max(box.above, y + TextLineHeight(run, height_));
      box.below = std::max(box.below, -y);
      if (out) out->runs.push_back({std::move(run), x + box.width, y});
      run.clear();
      box.width += w;
    };
    for (std::size_t i = from; i < to;) {
      const Item& item = items_[i];
      if (item.stack == kStackNone) {
        run.push_back(item);
        ++i;
        continue;
      }
      if (item.stack != kStackOpen) {  // a lower or closing mark of no open group
        ++i;
        continue;
      }
      flush();
      std::size_t lower = to, close = to;
      Match(i, to, lower, close);
      const StackBox group = Group(i + 1, lower, lower < close ? lower + 1 : close, close, x + box.width, y, out);
      box.width += group.width;
      box.above = std::max(box.above, group.above);
      box.below = std::max(box.below, group.below);
      i = close < to ? close + 1 : to;
    }
    flush();
    return box;
  }

 private:
  // The lower and closing marks of the group opened at `open` (`to` for those missing).
  void Match(std::size_t open, std::size_t to, std::size_t& lower, std::size_t& close) const {
    int depth = 0;
    for (std::size_t j = open + 1; j < to; ++j) {
      const int mark = items_[j].stack;
      if (mark == kStackOpen) ++depth;
      if (mark == kStackLower && depth == 0 && lower == to) lower = j;
      if (mark == kStackClose && depth-- == 0) {
        close = j;
        break;
      }
    }
    if (lower > close) lower = close;  // no lower level
  }

  // A group's upper level [u0, u1) over its lower level [l0, l1); without a lower level the upper one
  // stands on the line as it is.
  StackBox Group(std::size_t u0, std::size_t u1, std::size_t l0, std::size_t l1, double x, double y,
            StackedLine* out) const {
    if (l0 >= l1) return Lay(u0, u1, x, y, out);
    const StackBox upper = Lay(u0, u1, 0, 0, nullptr), lower = Lay(l0, l1, 0, 0, nullptr);
    const double bar = y + kStackBarRise * height_, gap = kStackLevelGap * height_, margin = kStackMargin * height_;
    const double upperBase = bar + gap + upper.below, lowerBase = bar - gap - lower.above;
    const double width = std::max(upper.width, lower.width) + 2 * margin;
    if (out) {
      Lay(u0, u1, x + (width - upper.width) / 2, upperBase, out);
      Lay(l0, l1, x + (width - lower.width) / 2, lowerBase, out);
      out->bars.push_back({x + margin / 2, x + width - margin / 2, bar});
    }
    return {width, upperBase + upper.above, std::max(0.0, lower.below - lowerBase)};
  }

  const std::vector<Item>& items_;
  double height_, widthFactor_;
};

}  // namespace

bool HasStack(const std::vector<Item>& items) {
  return std::any_of(items.begin(), items.end(), [](const Item& i) { return i.stack != kStackNone; });
}

StackedLine LayStacked(const std::vector<Item>& items, double height, double widthFactor) {
  StackedLine line;
  const StackLayout layout(items, height, widthFactor);
  const StackBox box = layout.Lay(0, items.size(), 0, 0, &line);
  line.width = box.width;
  line.above = box.above;
  line.below = box.below;
  return line;
}

}  // namespace host::render
