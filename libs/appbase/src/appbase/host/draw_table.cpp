/*
 * Lays out a ruled table, draws its lines into a 2D document and places texts in its cells. One of
 * the two SetLayout methods must run first: it fills the row and column lines and resets every
 * cell border to on. Borders can then be switched off, and Draw turns the given corner into a
 * top-left origin and rules the lines. The cell methods compute positions from that stored origin,
 * so they belong after Draw.
 */
#include "appbase/host/draw_table.h"

#include <numeric>

#include "appbase/host/host_documents.h"

namespace appbase {

CCellWriter::~CCellWriter() = default;
CDrawTable::~CDrawTable() = default;

// Negative counts become 0, which gives an empty table. The origin of the last Draw is kept.
void CDrawTable::Clear(int rows, int columns) {
  rows_.clear();
  columns_.clear();
  cells_.clear();
  rowCount_ = rows > 0 ? rows : 0;
  columnCount_ = columns > 0 ? columns : 0;
}

// Cells lie row after row, as CellAt expects: in a table of 4 columns, row 2, column 1 is cell 9.
// Border flags set before a new layout are lost.
void CDrawTable::AddCells() { cells_.assign(static_cast<std::size_t>(rowCount_ * columnCount_), Cell{}); }

void CDrawTable::SetLayoutByShares(int rows, int columns, double width, double height, std::vector<double>& shares,
                                   double firstRowFactor) {
  Clear(rows, columns);
  width_ = width;
  height_ = height;
  // The first row counts as firstRowFactor rows. Height 40, 4 rows and factor 2 give a unit of 40
  // / 5 = 8, so the first row is 16 high and the others 8.
  const double unit = height / (firstRowFactor + rowCount_ - 1);
  double sum = 0;
  for (int c = 0; c < columnCount_ && static_cast<std::size_t>(c) < shares.size(); ++c) {
    // A share of exactly 1 is already a fraction and means the whole width.
    if (shares[static_cast<std::size_t>(c)] > 1) shares[static_cast<std::size_t>(c)] *= 0.01;
    sum += shares[static_cast<std::size_t>(c)];
  }
  // Shares 50, 30 and 10 become 0.5, 0.3 and 0.1 with sum 0.9; the last is then set to 1 - (0.9 -
  // 0.1) = 0.2. This needs an entry for the last column in the array.
  if (sum < 1 && columnCount_ > 0 && static_cast<std::size_t>(columnCount_) <= shares.size())
    shares[static_cast<std::size_t>(columnCount_ - 1)] = 1 - (sum - shares[static_cast<std::size_t>(columnCount_ - 1)]);
  double left = 0;
  for (int c = 0; c < columnCount_; ++c) {
    const double share = static_cast<std::size_t>(c) < shares.size() ? shares[static_cast<std::size_t>(c)] : 0.0;
    columns_.push_back({true, share * width, left});
    left += share * width;
  }
  double down = 0;
  for (int r = 0; r < rowCount_; ++r) {
    const double size = r == 0 ? firstRowFactor * unit : unit;
    // The size is added before the row is stored, because a row records its bottom edge, while a
    // column records its left edge.
    down += size;
    rows_.push_back({true, size, down});
  }
  AddCells();
}

void CDrawTable::SetLayoutBySizes(int rows, int columns, const std::vector<double>& widths, double firstRowHeight,
                                  double rowHeight) {
  Clear(rows, columns);
  width_ = 0;
  for (int c = 0; c < columnCount_; ++c) {
    // A column without a given width gets width 0.
    const double w = static_cast<std::size_t>(c) < widths.size() ? widths[static_cast<std::size_t>(c)] : 0.0;
    columns_.push_back({true, w, width_});
    width_ += w;
  }
  height_ = rowCount_ > 0 ? firstRowHeight + rowHeight * (rowCount_ - 1) : 0.0;
  double down = 0;
  for (int r = 0; r < rowCount_; ++r) {
    const double size = r == 0 ? firstRowHeight : rowHeight;
    down += size;
    rows_.push_back({true, size, down});
  }
  AddCells();
}

void CDrawTable::Draw(const DocumentDriver& document, double x, double y, bool outerFrame, bool xIsLeft,
                      bool yIsBottom, bool beginObject, bool endObject) {
  if (!document) return;
  // Beginning and ending are separate choices, so a caller can leave the object open, insert the
  // cell texts into it and close it afterwards.
  if (beginObject) document->BeginObject();
  originX_ = xIsLeft ? x : x - width_;
  originY_ = yIsBottom ? y + height_ : y;
  outerFrame_ = outerFrame;
  xIsLeft_ = xIsLeft;
  yIsBottom_ = yIsBottom;
  for (int r = 0; r < rowCount_; ++r) DrawRowLine(document, r);
  for (int c = 0; c < columnCount_; ++c) DrawColumnLine(document, c);
  if (endObject) document->EndText();
}

void CDrawTable::DrawRowLine(const DocumentDriver& document, int row) {
  if (row == 0 && outerFrame_) document->DrawLine(originX_, originY_, originX_ + width_, originY_, kTableLineStyle);
  // The bottom line of the last row is part of the outer frame and is left out with it.
  if (row == rowCount_ - 1 && !outerFrame_) return;
  const Line& line = rows_[static_cast<std::size_t>(row)];
  const double y = originY_ - line.position;
  // A visible line is drawn whole and the cell flags are not looked at. To drop single borders,
  // the line's `visible` must be off first.
  if (line.visible) {
    document->DrawLine(originX_, y, originX_ + width_, y, kTableLineStyle);
    return;
  }
  bool open = false;
  double start = 0;
  // Neighbouring cells with a bottom border are joined into one segment. With flags on, on, off in
  // three columns, one line runs from the left edge to the start of the third column.
  for (int c = 0; c < columnCount_; ++c) {
    const double left = originX_ + columns_[static_cast<std::size_t>(c)].position;
    const bool set = CellAt(row, c).bottom;
    if (set && !open) {
      open = true;
      start = left;
    } else if (!set && open) {
      open = false;
      document->DrawLine(start, y, left, y, kTableLineStyle);
    }
  }
  if (open) document->DrawLine(start, y, originX_ + width_, y, kTableLineStyle);
}

void CDrawTable::DrawColumnLine(const DocumentDriver& document, int column) {
  const Line& line = columns_[static_cast<std::size_t>(column)];
  const double x = originX_ + line.position;
  if (column != 0 || outerFrame_) {
    // With the outer frame on, the left edge of the table is drawn whole, whatever its own flag or
    // the cell flags say.
    if (line.visible || column == 0) {
      document->DrawLine(x, originY_, x, originY_ - height_, kTableLineStyle);
    } else {
      bool open = false;
      double start = 0;
      for (int r = 0; r < rowCount_; ++r) {
        const Line& row = rows_[static_cast<std::size_t>(r)];
        // The position is the row's bottom edge, so adding the size back gives its top: origin
        // 100, position 24 and size 8 give 84.
        const double top = originY_ - row.position + row.size;
        const bool set = CellAt(r, column).left;
        if (set && !open) {
          open = true;
          start = top;
        } else if (!set && open) {
          open = false;
          document->DrawLine(x, start, x, top, kTableLineStyle);
        }
      }
      if (open) document->DrawLine(x, start, x, originY_ - height_, kTableLineStyle);
    }
  }
  if (column == columnCount_ - 1 && outerFrame_)
    document->DrawLine(originX_ + width_, originY_, originX_ + width_, originY_ - height_, kTableLineStyle);
}

int CDrawTable::CallCellWriter(int value, CCellWriter& writer, int row, int column) {
  const double left = originX_ + columns_[static_cast<std::size_t>(column)].position;
  const double bottom = originY_ - rows_[static_cast<std::size_t>(row)].position;
  return writer.WriteCell(value, left, bottom, 0, 1, 1, 0, 0);
}

// dx and dy are measured from the cell's bottom-left corner, to the right and up.
dt::reference CDrawTable::InsertCellText(const DocumentDriver& document, int row, int column, double dx, double dy,
                                         const std::string& text, int itemFlags, int value1, double value5,
                                         double value6) {
  const double x = originX_ + columns_[static_cast<std::size_t>(column)].position + dx;
  const double y = originY_ - rows_[static_cast<std::size_t>(row)].position + dy;
  return InsertTextAt(document, x, y, 0.0, text, itemFlags, value1, value5, value6);
}

dt::reference CDrawTable::InsertAlignedCellText(const DocumentDriver& document, int row, int column, int horizontal,
                                                double textWidth, int vertical, double textHeight,
                                                const std::string& text, int itemFlags, int value1, double value5,
                                                double value6) {
  constexpr int kRight = 4, kCentre = 2, kTop = 1, kMiddle = 2;
  // In a column 30 wide, a text 10 wide leaves 20 free: centred it moves by 10, to the right by
  // 20. A text wider than the column gives a negative rest and, centred, sticks out equally on
  // both sides.
  const double freeX = columns_[static_cast<std::size_t>(column)].size - textWidth;
  const double freeY = rows_[static_cast<std::size_t>(row)].size - textHeight;
  const double dx = (horizontal & kCentre) ? freeX / 2 : (horizontal & kRight) ? freeX : 0.0;
  const double dy = (vertical & kMiddle) ? freeY / 2 : (vertical & kTop) ? freeY : 0.0;
  return InsertCellText(document, row, column, dx, dy, text, itemFlags, value1, value5, value6);
}

}  // namespace appbase
