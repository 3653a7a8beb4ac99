#include "host/render/specification_table.h"

#include <algorithm>

#include "host/render/title_block.h"

namespace host::render {
namespace {

constexpr double kHeaderHeight = 15;
constexpr double kLineHeight = 5;
constexpr double kMinRowHeight = 8;
constexpr double kHeaderText = 2.5;
constexpr double kCellText = 3.5;
constexpr double kTitleBlockGap = 5;  // between the last row and the title block

// Widths by column type, as the usual forms have them.
double ColumnWidth(int type) {
  switch (type) {
    case 3:  // position
      return 10;
    case 5:  // name
      return 80;
    case 4:  // type, mark, designation
      return 55;
    case 6:  // quantity
    case 10:  // unit
      return 15;
    case 11:  // mass
      return 20;
    default:
      return 25;
  }
}

void ShowTextCode(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// A column's items as lines: each item, split at its line ends, with the host's text codes for the degree
// and the diameter signs shown as the signs.
std::vector<std::vector<Item>> CellLines(const SpcColumn& column) {
  std::vector<std::vector<Item>> lines;
  for (const SpcItem& item : column.items) {
    if (!item.visible || item.text.empty()) continue;
    std::string text = item.text;
    ShowTextCode(text, "@2~", "\u2300");
    ShowTextCode(text, "@1", "\u00B0");
    for (auto& line : SplitLines(text)) lines.push_back(std::move(line));
  }
  return lines;
}

void CellFrame(Canvas& canvas, double x, double y, double w, double h) {
  canvas.Segment({x, y}, {x + w, y}, MainPen());
  canvas.Segment({x + w, y}, {x + w, y + h}, MainPen());
  canvas.Segment({x + w, y + h}, {x, y + h}, MainPen());
  canvas.Segment({x, y + h}, {x, y}, MainPen());
}

// A filled title block goes under the table, its right edge on the table's.
void DrawSpecificationTitleBlock(Canvas& canvas, const Document& doc, double tableWidth, double tableBottom) {
  if (std::ranges::all_of(doc.stamp, [](const auto& cell) { return cell.second.empty(); })) return;
  const double right = std::max(tableWidth, kTitleBlockWidth);
  DrawTitleBlockAt(canvas, doc, {right - kTitleBlockWidth, tableBottom - kTitleBlockGap - kTitleBlockHeight});
}

}  // namespace

void DrawSpecificationTable(Canvas& canvas, const Document& doc) {
  const SpcObjectData* first = nullptr;
  for (const auto& o : doc.objects) {
    if ((first = std::get_if<SpcObjectData>(&o.data))) break;
  }
  if (!first) return DrawSpecificationTitleBlock(canvas, doc, 0, 0);
  std::vector<double> widths;
  for (const SpcColumn& c : first->columns) widths.push_back(ColumnWidth(c.type));
  double y = -kHeaderHeight;
  double x = 0;
  canvas.object = 0;
  for (std::size_t i = 0; i < first->columns.size(); ++i) {
    CellFrame(canvas, x, y, widths[i], kHeaderHeight);
    const SpcColumn& c = first->columns[i];
    DrawTextInBox(canvas, {{Item{c.heading.empty() ? c.name : c.heading, 0, 0}}}, x, y, widths[i], kHeaderHeight,
                  kHeaderText, true);
    x += widths[i];
  }
  for (const auto& o : doc.objects) {
    const auto* spc = std::get_if<SpcObjectData>(&o.data);
    if (!spc) continue;
    canvas.object = o.ref.value();
    std::vector<std::vector<std::vector<Item>>> cells;
    std::size_t lines = 1;
    for (std::size_t i = 0; i < widths.size(); ++i) {
      cells.push_back(i < spc->columns.size() ? CellLines(spc->columns[i]) : std::vector<std::vector<Item>>{});
      lines = std::max(lines, cells.back().size());
    }
    const double h = std::max(kMinRowHeight, static_cast<double>(lines) * kLineHeight);
    y -= h;
    x = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
      CellFrame(canvas, x, y, widths[i], h);
      DrawTextInBox(canvas, cells[i], x, y, widths[i], h, kCellText, i == 0);
      x += widths[i];
    }
  }
  canvas.object = 0;
  DrawSpecificationTitleBlock(canvas, doc, x, y);
}

}  // namespace host::render
