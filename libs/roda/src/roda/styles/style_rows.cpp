#include "roda/styles/style_rows.h"

#include <cmath>
#include <cstdlib>

namespace roda {
namespace {

enum class Item { kText, kInt, kSingle };

constexpr Item kWallItems[kWallRowColumns] = {Item::kText, Item::kInt, Item::kSingle, Item::kSingle, Item::kSingle};
constexpr Item kPoleItems[kPoleRowColumns] = {Item::kText,   Item::kInt,    Item::kSingle,
                                              Item::kSingle, Item::kSingle, Item::kSingle};
constexpr Item kLadderItems[kLadderRowColumns] = {
    Item::kText,   Item::kSingle, Item::kSingle, Item::kSingle, Item::kSingle, Item::kSingle, Item::kInt,
    Item::kSingle, Item::kSingle, Item::kSingle, Item::kSingle, Item::kSingle, Item::kInt,    Item::kInt};

// Writes the row's items in order; a declaration appends them, a write replaces them.
class RowWriter {
 public:
  RowWriter(appbase::CLibAttr& row, bool declare) : row_(row), declare_(declare) {}
  void Text(const std::string& text) { row_.SetText(declare_ ? "0" : NameForCell(text).c_str(), Next()); }
  void Int(std::int32_t value) { row_.SetInt(declare_ ? 0 : value, Next()); }
  void Single(double value) { row_.SetFloat(declare_ ? 0.0f : static_cast<float>(value), Next()); }

 private:
  int Next() { return declare_ ? -1 : column_++; }
  appbase::CLibAttr& row_;
  bool declare_;
  int column_ = 0;
};

// A numeric item must read whole as a number: a cell of another kind is not taken as 0.
bool IsNumber(const std::string& text, bool whole) {
  if (text.empty()) return false;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (*end != '\0') return false;
  return std::isfinite(value) && (!whole || std::trunc(value) == value);
}

template <std::size_t N>
bool RowFits(appbase::CLibAttr& row, const Item (&items)[N]) {
  if (row.ColumnCount() != static_cast<int>(N)) return false;
  std::string text;
  for (std::size_t c = 1; c < N; ++c) {
    if (!IsNumber(row.GetText(text, static_cast<int>(c)), items[c] == Item::kInt)) return false;
  }
  return true;
}

// Reads the row's items in order; singles are widened.
class RowReader {
 public:
  explicit RowReader(appbase::CLibAttr& row) : row_(row) {}
  std::string Text() {
    std::string text;
    return row_.GetText(text, column_++);
  }
  std::int32_t Int() { return row_.GetColumnInt(column_++); }
  double Single() { return static_cast<double>(row_.GetColumnReal(column_++)); }

 private:
  appbase::CLibAttr& row_;
  int column_ = 0;
};

}  // namespace

std::string NameForCell(const std::string& name) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // A UTF-8 lead byte starts a character; continuation bytes stay with theirs.
    if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80 && characters++ == kStyleNameCell) {
      return name.substr(0, i);
    }
  }
  return name;
}

void PutWallLayer(int index, const CWallStyle& style, const std::string& name, appbase::CLibAttr& row) {
  const bool declare = index < 0;
  if (!declare && index >= style.Count()) return;
  const CWallLayer layer = declare ? CWallLayer{} : style.layers[static_cast<std::size_t>(index)];
  RowWriter w(row, declare);
  w.Text(name);
  w.Int(layer.hatch);
  w.Single(layer.hatchStep);
  w.Single(layer.hatchAngle);
  w.Single(layer.thickness);
}

void PutPoleStyle(int index, const CPoleStyle& style, const std::string& name, appbase::CLibAttr& row) {
  RowWriter w(row, index < 0);
  w.Text(name);
  w.Int(style.hatch);
  w.Single(style.hatchStep);
  w.Single(style.hatchAngle);
  w.Single(style.depth);
  w.Single(style.width);
}

void PutLadderStyle(int index, const CLadderStyle& style, const std::string& name, appbase::CLibAttr& row) {
  RowWriter w(row, index < 0);
  w.Text(name);
  for (double v : {style.rise, style.run, style.width, style.landing1, style.landing2}) w.Single(v);
  w.Int(style.stepCount);
  for (double v : {style.ruleMin, style.ruleMax, style.joint1, style.joint2, style.joint3}) w.Single(v);
  w.Int(style.option1);
  w.Int(style.option2);
}

bool GetWallLayer(int index, appbase::CLibAttr& row, CWallStyle& style, std::string& name) {
  if (index < 0 || index >= style.Count() || !RowFits(row, kWallItems)) return false;
  RowReader r(row);
  name = r.Text();
  CWallLayer& layer = style.layers[static_cast<std::size_t>(index)];
  layer.hatch = r.Int();
  layer.hatchStep = r.Single();
  layer.hatchAngle = r.Single();
  layer.thickness = r.Single();
  return true;
}

bool GetPoleStyle(appbase::CLibAttr& row, CPoleStyle& style, std::string& name) {
  if (!RowFits(row, kPoleItems)) return false;
  RowReader r(row);
  name = r.Text();
  style.hatch = r.Int();
  style.hatchStep = r.Single();
  style.hatchAngle = r.Single();
  style.depth = r.Single();
  style.width = r.Single();
  return true;
}

bool GetLadderStyle(appbase::CLibAttr& row, CLadderStyle& style, std::string& name) {
  if (!RowFits(row, kLadderItems)) return false;
  RowReader r(row);
  name = r.Text();
  for (double* v : {&style.rise, &style.run, &style.width, &style.landing1, &style.landing2}) *v = r.Single();
  style.stepCount = r.Int();
  for (double* v : {&style.ruleMin, &style.ruleMax, &style.joint1, &style.joint2, &style.joint3}) *v = r.Single();
  style.option1 = r.Int();
  style.option2 = r.Int();
  return true;
}

}  // namespace roda
