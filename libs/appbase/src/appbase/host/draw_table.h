#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "appbase/binding/host_binding.h"

namespace appbase {

// What CallCellWriter hands a cell to: the caller's writer.
class CCellWriter {
 public:
  virtual ~CCellWriter();
  virtual int WriteCell(int value, double left, double bottom, int a, int b, int c, int d, int e) = 0;
};

// A ruled table drawn into a host 2D document: rows and columns of cells separated by segments (style 1),
// laid out from column shares of a width or from column widths, then drawn at an origin any number of
// times. Rows, columns and single cell borders can be switched off so cells appear merged.
class CDrawTable {
 public:
  struct Line {
    bool visible = true;
    double size = 0;      // row height or column width
    double position = 0;  // column: left edge from the table's left; row: bottom edge down from the top
  };
  struct Cell {
    bool left = true;
    bool bottom = true;
    std::int16_t value = 0;
  };

  virtual ~CDrawTable();

  // Shares above 1 are percentages (turned into fractions in the caller's array); shares adding up to
  // less than 1 leave the rest to the last column. The first row is `firstRowFactor` rows high.
  virtual void SetLayoutByShares(int rows, int columns, double width, double height, std::vector<double>& shares,
                                 double firstRowFactor);
  virtual void SetLayoutBySizes(int rows, int columns, const std::vector<double>& widths, double firstRowHeight,
                                double rowHeight);
  // (x, y) is the top-left corner unless told it is the right or the bottom edge; the whole table as one
  // object when asked to begin and end one.
  virtual void Draw(const DocumentDriver& document, double x, double y, bool outerFrame, bool xIsLeft, bool yIsBottom,
                    bool beginObject, bool endObject);
  virtual int CallCellWriter(int value, CCellWriter& writer, int row, int column);
  virtual dt::reference InsertCellText(const DocumentDriver& document, int row, int column, double dx, double dy,
                                       const std::string& text, int itemFlags, int value1, double value5,
                                       double value6);
  // Horizontal flags: 4 right, 2 centred (2 wins); vertical flags: 1 top, 2 middle (2 wins); else left,
  // bottom.
  virtual dt::reference InsertAlignedCellText(const DocumentDriver& document, int row, int column, int horizontal,
                                              double textWidth, int vertical, double textHeight,
                                              const std::string& text, int itemFlags, int value1, double value5,
                                              double value6);

  Cell& CellAt(int row, int column) { return cells_[static_cast<std::size_t>(row * columnCount_ + column)]; }
  std::vector<Line>& Rows() { return rows_; }
  std::vector<Line>& Columns() { return columns_; }
  double Width() const { return width_; }
  double Height() const { return height_; }
  double OriginX() const { return originX_; }
  double OriginY() const { return originY_; }

 private:
  void Clear(int rows, int columns);
  void AddCells();
  void DrawRowLine(const DocumentDriver& document, int row);
  void DrawColumnLine(const DocumentDriver& document, int column);

  double originX_ = 0, originY_ = 0;
  double width_ = 0, height_ = 0;
  bool xIsLeft_ = true, yIsBottom_ = false;
  int rowCount_ = 0, columnCount_ = 0;
  bool outerFrame_ = true;
  std::vector<Line> rows_;
  std::vector<Line> columns_;
  std::vector<Cell> cells_;
};

// The line style of the table's segments.
inline constexpr int kTableLineStyle = 1;

}  // namespace appbase
