#include "ui/wireframe.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/files.h"
#include "ui/button.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/memo.h"
#include "ui/menu.h"
#include "ui/progressbar.h"
#include "ui/toolbar.h"
#include "ui/treeview.h"
#include "ui/groupbox.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/listbox.h"
#include "ui/listview.h"
#include "ui/pagecontrol.h"
#include "ui/paintbox.h"
#include "ui/panel.h"
#include "ui/radiobutton.h"
#include "ui/radiogroup.h"
#include "ui/speedbutton.h"
#include "ui/updown.h"

namespace ui {

namespace {

constexpr double kFontSize = 11.0;
constexpr double kScrollBarSize = 16.0;  // a scroll bar's thickness

void SetColor(cairo_t* cr, TColor color) {
  const std::uint32_t rgb = ColorToRGB(color);
  cairo_set_source_rgb(cr, (rgb & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, ((rgb >> 16) & 0xFF) / 255.0);
}

// Fills the current path with the brush when asked and the shape is filled, then strokes it with the pen;
// a shape without a pen leaves no outline.
void FillAndStroke(cairo_t* cr, const CanvasOp& op, bool fill) {
  if (fill && op.filled && op.brush != clNone) {
    SetColor(cr, op.brush);
    cairo_fill_preserve(cr);
  }
  if (op.pen != clNone) {
    SetColor(cr, op.pen);
    cairo_stroke(cr);
  } else {
    cairo_new_path(cr);
  }
}

void Box(cairo_t* cr, double x, double y, double w, double h, TColor fill, TColor line) {
  cairo_rectangle(cr, x + 0.5, y + 0.5, std::max(0.0, w - 1), std::max(0.0, h - 1));
  if (fill != clNone) {
    SetColor(cr, fill);
    cairo_fill_preserve(cr);
  }
  SetColor(cr, line);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

double TextWidth(cairo_t* cr, const std::string& text) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  return e.x_advance;
}

// Text with its top-left corner at (x, y), cut to the width given.
void Text(cairo_t* cr, double x, double y, const std::string& text, TColor color, double maxWidth = 0) {
  if (text.empty()) return;
  cairo_save(cr);
  if (maxWidth > 0) {
    cairo_rectangle(cr, x, y - 2, maxWidth, kFontSize + 6);
    cairo_clip(cr);
  }
  SetColor(cr, color);
  cairo_move_to(cr, x, y + kFontSize - 1);
  cairo_show_text(cr, text.c_str());
  cairo_restore(cr);
}

// A bitmap's pixels at (x, y), its transparent colour left out as a button's glyph leaves it.
void Glyph(cairo_t* cr, const TBitmap& bitmap, double x, double y) {
  const int w = bitmap.PixelsWidth();
  if (w <= 0) return;
  const std::uint32_t clear = bitmap.TransparentColor();
  const auto& pixels = bitmap.Pixels();
  x = std::floor(x), y = std::floor(y);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    if (pixels[i] == clear) continue;
    cairo_set_source_rgb(cr, ((pixels[i] >> 16) & 0xFF) / 255.0, ((pixels[i] >> 8) & 0xFF) / 255.0,
                         (pixels[i] & 0xFF) / 255.0);
    cairo_rectangle(cr, x + static_cast<double>(i % static_cast<std::size_t>(w)),
                    y + static_cast<double>(i / static_cast<std::size_t>(w)), 1, 1);
    cairo_fill(cr);
  }
}

void Replay(cairo_t* cr, const TCanvas& canvas, double ox, double oy, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, ox, oy, w, h);
  cairo_clip(cr);
  double noteY = oy + 2;
  for (const CanvasOp& op : canvas.Ops()) {
    auto px = [&](std::size_t i) { return ox + op.points[i].X; };
    auto py = [&](std::size_t i) { return oy + op.points[i].Y; };
    cairo_set_line_width(cr, std::max(1, op.penWidth));
    switch (op.kind) {
      case CanvasOp::Line:
      case CanvasOp::Polyline:
      case CanvasOp::Polygon:
        if (op.points.empty()) break;
        cairo_move_to(cr, px(0), py(0));
        for (std::size_t i = 1; i < op.points.size(); ++i) cairo_line_to(cr, px(i), py(i));
        if (op.kind == CanvasOp::Polygon) cairo_close_path(cr);
        FillAndStroke(cr, op, op.kind == CanvasOp::Polygon);
        break;
      case CanvasOp::Rectangle:
      case CanvasOp::FillRect:
      case CanvasOp::FrameRect:
        cairo_rectangle(cr, px(0), py(0), px(1) - px(0), py(1) - py(0));
        FillAndStroke(cr, op, op.kind != CanvasOp::FrameRect);
        break;
      case CanvasOp::Ellipse: {
        const double cx = (px(0) + px(1)) / 2, cy = (py(0) + py(1)) / 2;
        const double rx = std::abs(px(1) - px(0)) / 2, ry = std::abs(py(1) - py(0)) / 2;
        if (rx < 0.5 || ry < 0.5) break;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        FillAndStroke(cr, op, true);
        break;
      }
      case CanvasOp::Text:
        Text(cr, px(0), py(0), op.text, op.pen == clNone ? clBlack : op.pen);
        break;
      case CanvasOp::Bitmap:
        Box(cr, px(0), py(0), px(1) - px(0), py(1) - py(0), clNone, clGray);
        Text(cr, px(0) + 2, py(0) + 2, op.text.empty() ? "bitmap " + std::to_string(op.bitmapId) : op.text, clGray);
        break;
      case CanvasOp::Note:
        Text(cr, ox + 2, noteY, op.text, clNavy, w - 4);
        noteY += kFontSize + 3;
        break;
    }
  }
  cairo_restore(cr);
}

void DrawControl(cairo_t* cr, TControl& c, double ox, double oy, const TForm& form);

void DrawChildren(cairo_t* cr, const TWinControl& parent, double ox, double oy, const TForm& form) {
  for (int i = 0; i < parent.ControlCount(); ++i) {
    TControl* child = parent.Controls(i);
    if (!child->Visible()) continue;
    if (auto* sheet = dynamic_cast<TTabSheet*>(child);
        sheet != nullptr && sheet->PageControl() != nullptr && sheet->PageControl()->ActivePage() != sheet)
      continue;
    DrawControl(cr, *child, ox, oy, form);
  }
}

void DrawControl(cairo_t* cr, TControl& c, double ox, double oy, const TForm& form) {
  const double x = ox + c.Left(), y = oy + c.Top(), w = c.Width(), h = c.Height();
  const TColor ink = c.EffectiveEnabled() ? clBlack : clGray;
  const double textY = y + (h - kFontSize) / 2 - 1;
  if (auto* button = dynamic_cast<TButton*>(&c)) {
    Box(cr, x, y, w, h, clBtnFace, clBlack);
    if (button->Default()) Box(cr, x + 1, y + 1, w - 2, h - 2, clNone, clBlack);
    const std::string caption = c.Caption();
    Text(cr, x + std::max(2.0, (w - TextWidth(cr, caption)) / 2), textY, caption, ink, w - 4);
  } else if (auto* memo = dynamic_cast<TMemo*>(&c); memo != nullptr && memo->WantReturns()) {
    Box(cr, x, y, w, h, memo->ReadOnly() ? clBtnFace : clWindow, clGray);
    int line = 0;
    for (const std::string& text : memo->Lines()) {
      if ((line + 1) * 13 > h - 2) break;
      Text(cr, x + 3, y + 2 + 13 * line++, text, ink, w - 6);
    }
  } else if (auto* edit = dynamic_cast<TEdit*>(&c)) {
    Box(cr, x, y, w, h, edit->ReadOnly() ? clBtnFace : clWindow, clGray);
    Text(cr, x + 3, textY, c.Text(), ink, w - 6);
  } else if (auto* combo = dynamic_cast<TComboBox*>(&c)) {
    Box(cr, x, y, w, h, clWindow, clGray);
    Box(cr, x + w - h, y, h, h, clBtnFace, clGray);
    Text(cr, x + w - h + (h - TextWidth(cr, "v")) / 2, textY, "v", ink);
    Text(cr, x + 3, textY, combo->Text(), ink, w - h - 6);
  } else if (auto* box = dynamic_cast<TCheckBox*>(&c)) {
    const double by = y + (h - 13) / 2;
    Box(cr, x, by, 13, 13, clWindow, clBlack);
    if (box->State() != cbUnchecked) {
      SetColor(cr, box->State() == cbGrayed ? clGray : clBlack);
      cairo_move_to(cr, x + 3, by + 3);
      cairo_line_to(cr, x + 10, by + 10);
      cairo_move_to(cr, x + 10, by + 3);
      cairo_line_to(cr, x + 3, by + 10);
      cairo_stroke(cr);
    }
    Text(cr, x + 17, textY, c.Caption(), ink, w - 17);
  } else if (auto* radio = dynamic_cast<TRadioButton*>(&c)) {
    const double cy = y + h / 2;
    SetColor(cr, clBlack);
    cairo_new_path(cr);
    cairo_arc(cr, x + 6.5, cy, 6, 0, 2 * M_PI);
    cairo_stroke(cr);
    if (radio->Checked()) {
      cairo_arc(cr, x + 6.5, cy, 2.5, 0, 2 * M_PI);
      cairo_fill(cr);
    }
    Text(cr, x + 17, textY, c.Caption(), ink, w - 17);
  } else if (dynamic_cast<TLabel*>(&c) != nullptr) {
    Text(cr, x, y, c.Caption(), ink, w > 0 ? std::max(w, TextWidth(cr, c.Caption())) : 0);
  } else if (auto* group = dynamic_cast<TRadioGroup*>(&c)) {
    Box(cr, x, y + 6, w, h - 6, clNone, clGray);
    const std::string caption = c.Caption();
    if (!caption.empty()) {
      SetColor(cr, clBtnFace);
      cairo_rectangle(cr, x + 6, y, TextWidth(cr, caption) + 4, kFontSize + 2);
      cairo_fill(cr);
      Text(cr, x + 8, y, caption, ink);
    }
    const TRect client = group->ClientRect();
    const int count = group->Items().Count();
    const int columns = group->Columns();
    const int rows = (count + columns - 1) / std::max(1, columns);
    const double rowHeight = rows > 0 ? (client.Height() - 4.0) / rows : 0;
    const double columnWidth = (client.Width() - 8.0) / columns;
    for (int i = 0; i < count; ++i) {
      const double ix = x + client.Left + 6 + (i / std::max(1, rows)) * columnWidth;
      const double iy = y + client.Top + 2 + (i % std::max(1, rows)) * rowHeight + rowHeight / 2;
      SetColor(cr, clBlack);
      cairo_new_path(cr);  // the caption's text leaves a current point the circle must not join
      cairo_arc(cr, ix + 6, iy, 5.5, 0, 2 * M_PI);
      cairo_stroke(cr);
      if (i == group->ItemIndex()) {
        cairo_arc(cr, ix + 6, iy, 2.5, 0, 2 * M_PI);
        cairo_fill(cr);
      }
      Text(cr, ix + 16, iy - kFontSize / 2 - 1, group->Items()[i], ink, columnWidth - 20);
    }
  } else if (dynamic_cast<TGroupBox*>(&c) != nullptr) {
    Box(cr, x, y + 6, w, h - 6, clNone, clGray);
    const std::string caption = c.Caption();
    if (!caption.empty()) {
      SetColor(cr, clBtnFace);
      cairo_rectangle(cr, x + 6, y, TextWidth(cr, caption) + 4, kFontSize + 2);
      cairo_fill(cr);
      Text(cr, x + 8, y, caption, ink);
    }
  } else if (auto* pages = dynamic_cast<TPageControl*>(&c)) {
    const TRect client = pages->ClientRect();
    Box(cr, x, y + client.Top - 2, w, h - client.Top + 2, clBtnFace, clGray);
    double tx = x + 2;
    for (int i = 0; i < pages->PageCount(); ++i) {
      TTabSheet* sheet = pages->Pages(i);
      if (!sheet->TabVisible()) continue;
      const double tw = TextWidth(cr, sheet->Caption()) + 12;
      const bool active = sheet == pages->ActivePage();
      Box(cr, tx, y + (active ? 0 : 2), tw, client.Top - (active ? 1 : 3), active ? clBtnFace : clSilver, clGray);
      Text(cr, tx + 6, y + 4, sheet->Caption(), ink);
      tx += tw;
    }
  } else if (auto* list = dynamic_cast<TListBox*>(&c)) {
    Box(cr, x, y, w, h, clWindow, clGray);
    for (int i = 0; i < list->Items().Count() && (i + 1) * 13 < h; ++i) {
      if (list->Selected(i)) {
        SetColor(cr, clHighlight);
        cairo_rectangle(cr, x + 1, y + 2 + i * 13, w - 2, 13);
        cairo_fill(cr);
      }
      Text(cr, x + 3, y + 2 + i * 13, list->Items()[i], list->Selected(i) ? clWhite : ink, w - 6);
    }
  } else if (auto* view = dynamic_cast<TListView*>(&c)) {
    Box(cr, x, y, w, h, clWindow, clGray);
    constexpr double kRow = 13, kImage = 11;
    double top = y + 2;
    const bool report = view->ViewStyle() == vsReport;
    std::vector<double> columnX;
    double cx = x + 1;
    for (const TListColumn& column : view->Columns()) {
      columnX.push_back(cx);
      if (report) {
        Box(cr, cx, y + 1, std::min<double>(column.width, x + w - 1 - cx), kRow + 2, clBtnFace, clGray);
        Text(cr, cx + 3, y + 2, column.caption, ink, column.width - 6);
      }
      cx += column.width;
    }
    if (report) top += kRow + 2;
    // Rows with images keep one column for them, so captions line up.
    const bool images = std::ranges::any_of(view->Items(), [](const TListItem& item) { return item.imageIndex >= 0; });
    const auto& items = view->Items();
    for (std::size_t i = 0; i < items.size() && top + kRow <= y + h - 1; ++i, top += kRow) {
      const TListItem& item = items[i];
      const bool selected = static_cast<int>(i) == view->ItemIndex();
      double tx = x + 3;
      if (item.imageIndex >= 0) {
        // The image list is the form's own; the wireframe shows which image a row takes.
        Box(cr, tx, top + 1, kImage, kImage, clBtnFace, clBlack);
        const std::string number = std::to_string(item.imageIndex);
        cairo_save(cr);
        cairo_set_font_size(cr, kFontSize - 3);
        cairo_text_extents_t e;
        cairo_text_extents(cr, number.c_str(), &e);
        SetColor(cr, clBlack);
        cairo_move_to(cr, tx + (kImage - e.x_advance) / 2, top + 1 + kImage - 2.5);
        cairo_show_text(cr, number.c_str());
        cairo_restore(cr);
      }
      if (images) tx += kImage + 3;
      const double firstWidth = columnX.size() > 1 ? columnX[1] - tx : x + w - 3 - tx;
      if (selected) {
        SetColor(cr, clHighlight);
        cairo_rectangle(cr, tx - 1, top, std::min(firstWidth, TextWidth(cr, item.caption) + 2), kRow);
        cairo_fill(cr);
      }
      Text(cr, tx, top, item.caption, selected ? clWhite : ink, firstWidth - 2);
      for (std::size_t k = 0; report && k < item.subItems.size() && k + 1 < columnX.size(); ++k)
        Text(cr, columnX[k + 1] + 3, top, item.subItems[k], ink, view->Columns()[k + 1].width - 6);
    }
  } else if (auto* tree = dynamic_cast<TTreeView*>(&c)) {
    Box(cr, x, y, w, h, clWindow, clGray);
    int line = 0;
    for (TTreeNode* node : tree->Nodes()) {
      bool shown = true;
      for (TTreeNode* p = node->Parent(); p != nullptr && shown; p = p->Parent()) shown = p->Expanded();
      if (!shown) continue;
      if ((line + 1) * 13 > h - 2) break;
      const double ix = x + 3 + 12 * node->Level();
      const double iy = y + 2 + 13 * line++;
      if (node == tree->Selected()) {
        SetColor(cr, clHighlight);
        cairo_rectangle(cr, ix - 1, iy, std::min(w - (ix - x) - 2, TextWidth(cr, node->Text()) + 2), 13);
        cairo_fill(cr);
      }
      if (node->Bold()) cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
      Text(cr, ix, iy, node->Text(), node == tree->Selected() ? clWhite : ink, w - (ix - x) - 3);
      cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    }
  } else if (auto* grid = dynamic_cast<TStringGrid*>(&c)) {
    Box(cr, x, y, w, h, clWindow, clGray);
    // The horizontal scroll bar takes the grid's foot; its thumb is as wide as the share shown.
    const double bar = grid->HorizontalScrollBarShown() ? kScrollBarSize : 0;
    if (bar > 0) {
      Box(cr, x, y + h - bar, w, bar, clBtnFace, clGray);
      Box(cr, x + bar, y + h - bar + 1, (w - 2 * bar) * w / grid->ColumnsWidth(), bar - 2, clBtnFace, clBlack);
    }
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h - bar);
    cairo_clip(cr);
    double cy = y;
    for (int row = 0; row < grid->RowCount() && cy < y + h - bar; ++row) {
      double cx = x;
      for (int col = 0; col < grid->ColCount() && cx < x + w; ++col) {
        const double cw = grid->ColWidth(col);
        const bool fixed = row < grid->FixedRows() || col < grid->FixedCols();
        const TGridCellStyle style = grid->CellStyle(col, row);
        Box(cr, cx, cy, cw, grid->DefaultRowHeight(), fixed ? clBtnFace : style.color, clSilver);
        if (style.bold || style.italic)
          cairo_select_font_face(cr, "DejaVu Sans", style.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                                 style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        Text(cr, cx + 2, cy + (grid->DefaultRowHeight() - kFontSize) / 2 - 1, grid->Cell(col, row), ink, cw - 4);
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        if (!fixed && col == grid->Col() && row == grid->Row())
          Box(cr, cx + 1, cy + 1, cw - 2, grid->DefaultRowHeight() - 2, clNone, clBlack);
        cx += cw;
      }
      cy += grid->DefaultRowHeight();
    }
    cairo_restore(cr);
  } else if (auto* bar = dynamic_cast<TToolBar*>(&c)) {
    Box(cr, x, y, w, h, clBtnFace, clSilver);
    for (int i = 0; i < bar->ButtonCount(); ++i) {
      const TToolButton& b = bar->Buttons(i);
      const double bx = x + bar->PlaceLeft(i);
      if (!b.visible || b.style == tbsPlaceholder) continue;
      if (b.style == tbsSeparator) {
        SetColor(cr, clGray);
        cairo_move_to(cr, bx + 3.5, y + 3);
        cairo_line_to(cr, bx + 3.5, y + h - 3);
        cairo_stroke(cr);
        continue;
      }
      const std::string number = std::to_string(i + bar->IndexBase());
      Box(cr, bx, y + 2, h - 4, h - 4, b.down ? clSilver : clBtnFace, clGray);
      Text(cr, bx + (h - 4 - TextWidth(cr, number)) / 2, y + (h - kFontSize) / 2 - 1, number, b.enabled ? ink : clGray);
    }
  } else if (auto* progress = dynamic_cast<TProgressBar*>(&c)) {
    Box(cr, x, y, w, h, clWindow, clGray);
    const int range = progress->Max() - progress->Min();
    if (range > 0) {
      SetColor(cr, clHighlight);
      cairo_rectangle(cr, x + 1, y + 1, (w - 2) * (progress->Position() - progress->Min()) / double(range), h - 2);
      cairo_fill(cr);
    }
  } else if (auto* paint = dynamic_cast<TPaintBox*>(&c)) {
    cairo_save(cr);
    const double dash[] = {3, 2};
    cairo_set_dash(cr, dash, 2, 0);
    Box(cr, x, y, w, h, clNone, clSilver);
    cairo_restore(cr);
    Replay(cr, paint->Canvas(), x, y, w, h);
  } else if (auto* image = dynamic_cast<TImage*>(&c)) {
    Box(cr, x, y, w, h, clNone, clSilver);
    if (image->Picture().ResourceId() != 0 || !image->FileName().empty())
      Text(cr, x + 2, y + 2, image->DisplayValue(), clGray, w - 4);
    Replay(cr, image->Picture().Canvas(), x, y, w, h);
  } else if (auto* speed = dynamic_cast<TSpeedButton*>(&c)) {
    Box(cr, x, y, w, h, speed->Down() ? clSilver : clBtnFace, clGray);
    const TBitmap& glyph = speed->Glyph();
    const double glyphWidth = glyph.Pixels().empty() ? 0 : glyph.Width() + (c.Caption().empty() ? 0 : 4);
    const double left = x + std::max(2.0, (w - glyphWidth - TextWidth(cr, c.Caption())) / 2);
    Glyph(cr, glyph, left, y + (h - glyph.Height()) / 2);
    Text(cr, left + glyphWidth, textY, c.Caption(), ink, w - 4 - glyphWidth);
  } else if (dynamic_cast<TUpDown*>(&c) != nullptr) {
    Box(cr, x, y, w, h / 2, clBtnFace, clGray);
    Box(cr, x, y + h / 2, w, h - h / 2, clBtnFace, clGray);
  } else if (auto* panel = dynamic_cast<TPanel*>(&c)) {
    Box(cr, x, y, w, h, c.Color(), panel->BevelOuter() == bvNone ? c.Color() : clGray);
    Replay(cr, panel->Canvas(), x, y, w, h);
    if (panel->ControlCount() == 0)
      Text(cr, x + std::max(2.0, (w - TextWidth(cr, c.Caption())) / 2), textY, c.Caption(), ink, w - 4);
  } else if (dynamic_cast<TTabSheet*>(&c) == nullptr) {
    Box(cr, x, y, w, h, clNone, clSilver);
    const std::string value = c.DisplayValue();
    Text(cr, x + 2, y + 2, c.ClassName() + " " + c.Name() + (value.empty() ? "" : ": " + value), clGray, w - 4);
  }
  if (&c == form.FocusedControl()) {
    cairo_save(cr);
    const double dash[] = {2, 2};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_source_rgb(cr, 0, 0.3, 0.9);
    cairo_rectangle(cr, x - 1.5, y - 1.5, w + 3, h + 3);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  if (auto* win = dynamic_cast<TWinControl*>(&c)) DrawChildren(cr, *win, x, y, form);
}

// The outline of a window region: the rounded body, then the polygon as a path of its own (the
// nonzero fill joins them, the stroke frames both).
void RegionPath(cairo_t* cr, const TWindowRegion& region, double ox, double oy) {
  const double x0 = ox + region.body.Left + 0.5, y0 = oy + region.body.Top + 0.5;
  const double x1 = ox + region.body.Right - 0.5, y1 = oy + region.body.Bottom - 0.5;
  const double r = std::min({static_cast<double>(region.cornerRadius) / 2, (x1 - x0) / 2, (y1 - y0) / 2});
  cairo_new_path(cr);
  if (r > 0) {
    cairo_arc(cr, x1 - r, y0 + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x1 - r, y1 - r, r, 0, M_PI / 2);
    cairo_arc(cr, x0 + r, y1 - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x0 + r, y0 + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
  } else {
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  }
  if (region.polygon.size() >= 3) {
    cairo_move_to(cr, ox + region.polygon[0].X + 0.5, oy + region.polygon[0].Y + 0.5);
    for (std::size_t i = 1; i < region.polygon.size(); ++i)
      cairo_line_to(cr, ox + region.polygon[i].X + 0.5, oy + region.polygon[i].Y + 0.5);
    cairo_close_path(cr);
  }
}

cairo_status_t AppendPng(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool WriteWireframePng(TForm& form, const std::string& path) {
  const int width = std::max(1, form.Width());
  const int height = std::max(1, form.Height());
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, kFontSize);
  const double ox = TForm::kFrameBorder;
  const double oy = TForm::kFrameBorder + TForm::kCaptionBar;
  if (const auto& region = form.WindowRegion()) {
    // A window with a region of its own shows only that, framed by a one-pixel line, without a frame.
    RegionPath(cr, *region, ox, oy);
    cairo_clip_preserve(cr);
    SetColor(cr, form.Color());
    cairo_fill(cr);
    Replay(cr, form.Canvas(), ox, oy, form.ClientWidth(), form.ClientHeight());
    DrawChildren(cr, form, ox, oy, form);
    cairo_reset_clip(cr);
    RegionPath(cr, *region, ox, oy);
    SetColor(cr, clBlack);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  } else {
    Box(cr, 0, 0, width, height, form.Color(), clBlack);
    SetColor(cr, clActiveCaption);
    cairo_rectangle(cr, 1, 1, width - 2, TForm::kCaptionBar);
    cairo_fill(cr);
    std::string title = form.Caption();
    // The menu bar's top items follow the caption.
    if (form.Menu() != nullptr) {
      std::string bar;
      for (int i = 0; i < form.Menu()->Items().Count(); ++i)
        if (form.Menu()->Items().Items(i)->Visible())
          bar += (bar.empty() ? "" : " | ") + StripHotkey(form.Menu()->Items().Items(i)->Caption());
      if (!bar.empty()) title += "   [" + bar + "]";
    }
    Text(cr, 6, (TForm::kCaptionBar - kFontSize) / 2, title, clWhite, width - 12);
    Replay(cr, form.Canvas(), ox, oy, form.ClientWidth(), form.ClientHeight());
    DrawChildren(cr, form, ox, oy, form);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  // Encoded in memory and written as every file is, so a reader never sees half a file and a
  // link planted at the name is replaced, not followed.
  std::string png;
  const bool encoded = cairo_surface_write_to_png_stream(surface, AppendPng, &png) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return encoded && platform::WriteFileAtomic(path, png);
}

}  // namespace ui
