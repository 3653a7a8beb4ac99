#pragma once

#include <span>

#include "hostapi/export.h"
#include "host/model/document.h"
#include "host/render/canvas.h"

// The main inscription of a sheet: 185 x 55 mm in the lower right corner of the frame, with the
// usual grid of cells. Cell numbers: 1 name, 2 designation, 3 material, 4 letter, 5 mass, 6 scale,
// 7 sheet, 8 sheets, 9 organisation; for the six rows of people (Разраб., Пров., Т. контр., -,
// Н. контр., Утв.) 100+row the post (printed when the cell is not set), 110+row the surname,
// 120+row the signature, 130+row the date; 14..18 the last change (Изм., Лист, № докум., Подп., Дата).

namespace host::render {

inline constexpr double kTitleBlockWidth = 185;
inline constexpr double kTitleBlockHeight = 55;
inline constexpr double kFrameLeft = 20;   // the binding margin
inline constexpr double kFrameMargin = 5;  // the other three sides

// A cell's rectangle relative to the title block's lower left corner, and how its text is set.
struct StampCell {
  int number;
  double x, y, w, h;
  double textHeight;
  bool centred;
};

DT_API std::span<const StampCell> StampCells();
DT_API const StampCell* FindStampCell(int number);
// The lower left corner of the title block on a sheet of this width.
DT_API Pt TitleBlockOrigin(double sheetWidth);

// Grid, printed labels and the texts of Document::stamp in their cells; cells the layout has no
// place for are not shown.
void DrawTitleBlock(Canvas& canvas, const Document& doc, double sheetWidth);
// The same with the title block's lower left corner at `origin` (a specification's, under its table).
void DrawTitleBlockAt(Canvas& canvas, const Document& doc, Pt origin);

// A text's lines (split at its line ends, a CR before one dropped), each one item.
std::vector<std::vector<Item>> SplitLines(const std::string& text);

// Texts set in a box: lines centred vertically, each compressed (width factor) or lowered (height)
// just enough to fit.
void DrawTextInBox(Canvas& canvas, const std::vector<std::vector<Item>>& lines, double x, double y, double w,
                   double h, double textHeight, bool centred);

}  // namespace host::render
