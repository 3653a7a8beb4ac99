/*
 * Draws a drawing's or specification's title block from three constant tables: grid lines, fixed
 * captions and numbered cells that take their text from the document's stamp. Table coordinates
 * are millimetres from the block's lower left corner, y up. LayoutOf picks the set of tables by
 * document type and sheet style, DrawTitleBlockAt shifts it to the wanted origin, and
 * DrawTextInBox fits each text to its box. While a cell's text is drawn, the canvas's stampCell
 * holds that cell's number, and it is 0 for the rest of the block.
 */
#include "host/render/title_block.h"

#include <algorithm>

namespace host::render {
namespace {

// Kept free at each end of a line, but taken only once from the height of a box.
constexpr double kCellPadding = 1;

// Each row holds the number, the lower left corner, the width and height, the text height and
// whether the text is centred. Cell 1 spans x 65 to 135 and y 15 to 40, which is where kGrid has
// its lines. In the people rows the tens digit gives the column and the last digit the row from
// the top: 112 is the second column, third row.
constexpr StampCell kCells[] = {
    {1, 65, 15, 70, 25, 5, true},
    {2, 65, 40, 120, 15, 7, true},
    {3, 65, 0, 70, 15, 5, true},
    {4, 135, 20, 15, 15, 3.5, true},
    {5, 150, 20, 17, 15, 3.5, true},
    {6, 167, 20, 18, 15, 3.5, true},
    {7, 145, 15, 10, 5, 2.5, true},
    {8, 170, 15, 15, 5, 2.5, true},
    {9, 135, 0, 50, 15, 5, true},
    {14, 0, 35, 7, 5, 2.5, true},
    {15, 7, 35, 10, 5, 2.5, true},
    {16, 17, 35, 23, 5, 2.5, false},
    {17, 40, 35, 15, 5, 2.5, false},
    {18, 55, 35, 10, 5, 2.5, true},
    // People, top row first.
    {100, 0, 25, 17, 5, 2.5, false},  {110, 17, 25, 23, 5, 2.5, false}, {120, 40, 25, 15, 5, 2.5, false},
    {130, 55, 25, 10, 5, 2.5, true},  {101, 0, 20, 17, 5, 2.5, false},  {111, 17, 20, 23, 5, 2.5, false},
    {121, 40, 20, 15, 5, 2.5, false}, {131, 55, 20, 10, 5, 2.5, true},  {102, 0, 15, 17, 5, 2.5, false},
    {112, 17, 15, 23, 5, 2.5, false}, {122, 40, 15, 15, 5, 2.5, false}, {132, 55, 15, 10, 5, 2.5, true},
    {103, 0, 10, 17, 5, 2.5, false},  {113, 17, 10, 23, 5, 2.5, false}, {123, 40, 10, 15, 5, 2.5, false},
    {133, 55, 10, 10, 5, 2.5, true},  {104, 0, 5, 17, 5, 2.5, false},   {114, 17, 5, 23, 5, 2.5, false},
    {124, 40, 5, 15, 5, 2.5, false},  {134, 55, 5, 10, 5, 2.5, true},   {105, 0, 0, 17, 5, 2.5, false},
    {115, 17, 0, 23, 5, 2.5, false},  {125, 40, 0, 15, 5, 2.5, false},  {135, 55, 0, 10, 5, 2.5, true},
};

// The posts printed in the people rows unless the document gives its own (cells 100..105).
constexpr const char* kPosts[] = {"Разраб.", "Пров.", "Т. контр.", "", "Н. контр.", "Утв."};

// A caption centred in its box, which is given by its lower left corner and size.
struct Label {
  const char* text;
  double x, y, w, h;
};
constexpr Label kLabels[] = {
    {"Изм.", 0, 30, 7, 5},
    {"Лист", 7, 30, 10, 5},
    {"№ докум.", 17, 30, 23, 5},
    {"Подп.", 40, 30, 15, 5},
    {"Дата", 55, 30, 10, 5},
    {"Лит.", 135, 35, 15, 5},
    {"Масса", 150, 35, 17, 5},
    {"Масштаб", 167, 35, 18, 5},
    {"Лист", 135, 15, 10, 5},
    {"Листов", 155, 15, 15, 5},
};

// A line in the block's own frame; `main` chooses the main pen, otherwise the thin one is used.
struct GridLine {
  double x1, y1, x2, y2;
  bool main;
};
// Cells and captions draw no borders, so a box that is moved or resized in the tables above needs
// its lines changed here as well.
constexpr GridLine kGrid[] = {
    {0, 0, 185, 0, true},     {185, 0, 185, 55, true},  {185, 55, 0, 55, true},   {0, 55, 0, 0, true},
    {7, 30, 7, 55, true},     {17, 0, 17, 55, true},    {40, 0, 40, 55, true},    {55, 0, 55, 55, true},
    {65, 0, 65, 55, true},    {0, 30, 65, 30, true},    {0, 35, 65, 35, true},    {65, 40, 185, 40, true},
    {65, 15, 185, 15, true},  {135, 0, 135, 40, true},  {135, 35, 185, 35, true}, {135, 20, 185, 20, true},
    {150, 20, 150, 40, true}, {167, 20, 167, 40, true}, {155, 15, 155, 20, true}, {0, 5, 65, 5, false},
    {0, 10, 65, 10, false},   {0, 15, 65, 15, false},   {0, 20, 65, 20, false},   {0, 25, 65, 25, false},
    {0, 40, 65, 40, false},   {0, 45, 65, 45, false},   {0, 50, 65, 50, false},   {140, 20, 140, 35, false},
    {145, 20, 145, 35, false}, {145, 15, 145, 20, false}, {170, 15, 170, 20, false},
};

// The main inscription of building drawings (sheet styles 100 and 103): the people rows as above; on
// the right the designation, two title lines of the object, the document's title beside the stage and
// the organisation.
constexpr GridLine kBuildingGrid[] = {
    {0, 0, 185, 0, true},     {185, 0, 185, 55, true},   {185, 55, 0, 55, true},   {0, 55, 0, 0, true},
    {7, 30, 7, 55, true},     {17, 0, 17, 55, true},     {40, 0, 40, 55, true},    {55, 0, 55, 55, true},
    {65, 0, 65, 55, true},    {0, 30, 65, 30, true},     {0, 35, 65, 35, true},    {65, 40, 185, 40, true},
    {65, 25, 185, 25, true},  {135, 0, 135, 40, true},   {135, 35, 185, 35, true}, {150, 25, 150, 40, true},
    {165, 25, 165, 40, true}, {65, 32.5, 135, 32.5, false}, {0, 5, 65, 5, false},   {0, 10, 65, 10, false},
    {0, 15, 65, 15, false},   {0, 20, 65, 20, false},    {0, 25, 65, 25, false},   {0, 40, 65, 40, false},
    {0, 45, 65, 45, false},   {0, 50, 65, 50, false},
};
constexpr Label kBuildingLabels[] = {
    {"Изм.", 0, 30, 7, 5},   {"Лист", 7, 30, 10, 5},     {"№ докум.", 17, 30, 23, 5}, {"Подп.", 40, 30, 15, 5},
    {"Дата", 55, 30, 10, 5}, {"Стадия", 135, 35, 15, 5}, {"Лист", 150, 35, 15, 5},    {"Листов", 165, 35, 20, 5},
};
// Only posts and surnames have cells in these people rows, so the signature and date columns keep
// their captions but take no text from the stamp.
constexpr StampCell kVentilationCells[] = {
    {2, 65, 40, 120, 15, 5, true},   {250, 65, 32.5, 70, 7.5, 3.5, true}, {260, 65, 25, 70, 7.5, 3.5, true},
    {270, 65, 0, 70, 25, 3.5, true}, {280, 65, 0, 70, 25, 3.5, true},     {320, 135, 25, 15, 10, 3.5, true},
    {9, 135, 0, 50, 25, 3.5, true},
    // The people rows, top row first: post, then surname.
    {200, 0, 25, 17, 5, 2.5, false}, {210, 17, 25, 23, 5, 2.5, false}, {201, 0, 20, 17, 5, 2.5, false},
    {211, 17, 20, 23, 5, 2.5, false}, {202, 0, 15, 17, 5, 2.5, false}, {212, 17, 15, 23, 5, 2.5, false},
    {203, 0, 10, 17, 5, 2.5, false}, {213, 17, 10, 23, 5, 2.5, false}, {204, 0, 5, 17, 5, 2.5, false},
    {214, 17, 5, 23, 5, 2.5, false}, {205, 0, 0, 17, 5, 2.5, false}, {215, 17, 0, 23, 5, 2.5, false},
};
// The same boxes as in kVentilationCells, mostly under other numbers (2, 9 and 320 are common to
// both), so a change of geometry has to be made in both tables and in kBuildingGrid.
constexpr StampCell kOtherBuildingCells[] = {
    {2, 65, 40, 120, 15, 5, true},   {302, 65, 32.5, 70, 7.5, 3.5, true}, {303, 65, 25, 70, 7.5, 3.5, true},
    {700, 65, 0, 70, 25, 3.5, true}, {51, 65, 0, 70, 25, 3.5, true},      {320, 135, 25, 15, 10, 3.5, true},
    {9, 135, 0, 50, 25, 3.5, true},
    {100, 0, 25, 17, 5, 2.5, false}, {110, 17, 25, 23, 5, 2.5, false}, {101, 0, 20, 17, 5, 2.5, false},
    {111, 17, 20, 23, 5, 2.5, false}, {102, 0, 15, 17, 5, 2.5, false}, {112, 17, 15, 23, 5, 2.5, false},
    {103, 0, 10, 17, 5, 2.5, false}, {113, 17, 10, 23, 5, 2.5, false}, {104, 0, 5, 17, 5, 2.5, false},
    {114, 17, 5, 23, 5, 2.5, false}, {105, 0, 0, 17, 5, 2.5, false}, {115, 17, 0, 23, 5, 2.5, false},
};

constexpr int kVentilationSheetStyle = 100;
constexpr int kBuildingSheetStyle = 103;
// The ventilation specifications' own styles; other specifications take the building drawings' cells.
constexpr int kVentilationSpecStyles[] = {300, 301};

// The spans look into constant tables with static lifetime, so a layout can be returned and copied
// freely.
struct TitleLayout {
  std::span<const StampCell> cells;
  std::span<const GridLine> grid;
  std::span<const Label> labels;
  bool printedPosts;  // the posts of the people rows are printed where the document sets none
};

// The document type is tested before the sheet style, so a specification takes one of the building
// layouts whatever its style: 300 gives the ventilation cells, while 100, which means ventilation
// for other documents, gives the other building cells. Only the general layout at the end prints
// posts.
TitleLayout LayoutOf(const Document& doc) {
  if (doc.type == dt::kDocSpecification) {
    const int style = doc.sheet.styleNumber;  // copied: the packed field is not aligned
    const bool ventilation = std::ranges::find(kVentilationSpecStyles, style) != std::end(kVentilationSpecStyles);
    return {ventilation ? std::span<const StampCell>(kVentilationCells) : std::span<const StampCell>(kOtherBuildingCells),
            kBuildingGrid, kBuildingLabels, false};
  }
  if (doc.sheet.styleNumber == kVentilationSheetStyle) return {kVentilationCells, kBuildingGrid, kBuildingLabels, false};
  if (doc.sheet.styleNumber == kBuildingSheetStyle) return {kOtherBuildingCells, kBuildingGrid, kBuildingLabels, false};
  return {kCells, kGrid, kLabels, true};
}

}  // namespace

// Gives one line more than there are line feeds, so the result is never empty: "a\r\nb" gives "a"
// and "b", "a\n" gives "a" and an empty line, and an empty text gives one empty line. Each line
// becomes a single item.
std::vector<std::vector<Item>> SplitLines(const std::string& text) {
  std::vector<std::vector<Item>> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back({Item{line, 0, 0}});
    if (end == std::string::npos) break;
    // After a final line feed this equals the text's size, where substr still returns an empty
    // string.
    start = end + 1;
  }
  return lines;
}

std::span<const StampCell> StampCells() { return kCells; }

// Searches the general layout only: a number that just the building tables use, such as 250, gives
// null. The pointer leads into a constant table and stays valid.
const StampCell* FindStampCell(int number) {
  for (const auto& c : kCells) {
    if (c.number == number) return &c;
  }
  return nullptr;
}

Pt TitleBlockOrigin(double sheetWidth) { return {sheetWidth - kFrameMargin - kTitleBlockWidth, kFrameMargin}; }

// Fits the lines in two steps: one height is lowered for all of them until the block fits the box,
// then each line that is still too wide is narrowed on its own. The order matters, because the
// widths are measured at the final height.
void DrawTextInBox(Canvas& canvas, const std::vector<std::vector<Item>>& lines, double x, double y, double w,
                   double h, double textHeight, bool centred) {
  if (lines.empty()) return;
  const double n = static_cast<double>(lines.size());
  double height = textHeight;
  const double room = h - kCellPadding;
  // The block is one text height plus a pitch for each further line. A single line of height 5 in
  // a box 5 high has room for 4 and is set at 4. The height stops at 0.5, so a very long list of
  // lines can reach past its box.
  if (height * (1 + kLinePitch * (n - 1)) > room) height = std::max(0.5, room / (1 + kLinePitch * (n - 1)));
  const double block = height * (1 + kLinePitch * (n - 1));
  // Base line of the top line with the block centred in the box: one line of height 2.5 in a box 5
  // high stands 1.25 above the bottom edge.
  double baseline = y + h / 2 + block / 2 - height;
  for (const auto& line : lines) {
    const double natural = TextLineWidth(line, height, 1);
    // In a box 70 wide a line may take 68, so one that measures 85 gets the factor 0.8. Lines that
    // fit keep 1, which also keeps a line of zero width out of the division.
    const double widthFactor = natural > w - 2 * kCellPadding ? (w - 2 * kCellPadding) / natural : 1;
    const double width = natural * widthFactor;
    const double left = centred ? x + (w - width) / 2 : x + kCellPadding;
    canvas.TextLine(line, {left, baseline}, 0, height, widthFactor);
    baseline -= height * kLinePitch;
  }
}

void DrawTitleBlock(Canvas& canvas, const Document& doc, double sheetWidth) {
  DrawTitleBlockAt(canvas, doc, TitleBlockOrigin(sheetWidth));
}

void DrawTitleBlockAt(Canvas& canvas, const Document& doc, Pt o) {
  const TitleLayout layout = LayoutOf(doc);
  canvas.object = 0;
  canvas.stampCell = 0;
  for (const auto& g : layout.grid) {
    canvas.Segment(o + Pt{g.x1, g.y1}, o + Pt{g.x2, g.y2}, g.main ? MainPen() : ThinPen());
  }
  for (const auto& l : layout.labels) {
    DrawTextInBox(canvas, {{Item{l.text, 0, 0}}}, o.x + l.x, o.y + l.y, l.w, l.h, 2.5, true);
  }
  for (const auto& cell : layout.cells) {
    std::string text;
    // An entry in the stamp wins even when it is empty, so a document can blank out a printed
    // post. The range 100 to 105 matches the six entries of kPosts.
    if (auto it = doc.stamp.find(cell.number); it != doc.stamp.end()) {
      text = it->second;
    } else if (layout.printedPosts && cell.number >= 100 && cell.number < 106) {
      text = kPosts[cell.number - 100];
    }
    if (text.empty()) continue;
    canvas.stampCell = cell.number;
    DrawTextInBox(canvas, SplitLines(text), o.x + cell.x, o.y + cell.y, cell.w, cell.h, cell.textHeight,
                  cell.centred);
  }
  // Cleared so that whatever is drawn next does not carry the last cell's number.
  canvas.stampCell = 0;
}

}  // namespace host::render
