#include "ui/wireframe.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "layout_rules.h"
#include "platform/files.h"
#include "ui/form.h"
#include "ui/menu.h"
#include "ui/pagecontrol.h"
#include "ui/wire_paint.h"

namespace ui {

namespace {

constexpr double kFontSize = WirePaint::kFontSize;

using Told = std::vector<DrawnText>*;

void DrawControl(cairo_t* cr, TControl& c, double ox, double oy, const TForm& form, Told told);

// Who drew a text: the control's class with its name, or its id where dialogs address it so.
std::string Owner(const TControl& c) {
  if (!c.Name().empty()) return c.ClassName() + " " + c.Name();
  return c.ClassName() + (c.Id() != 0 ? " #" + std::to_string(c.Id()) : std::string());
}

// A window shows its children inside its own room alone, as a window does: what lies past the room
// (a radio below a group's edge) is not seen.
void DrawChildren(cairo_t* cr, const TWinControl& parent, double ox, double oy, const TForm& form, Told told) {
  const TRect room = ChildArea(parent);
  cairo_save(cr);
  cairo_rectangle(cr, ox + room.Left, oy + room.Top, room.Right - room.Left, room.Bottom - room.Top);
  cairo_clip(cr);
  for (int i = 0; i < parent.ControlCount(); ++i) {
    TControl* child = parent.Controls(i);
    if (!child->Visible()) continue;
    if (auto* sheet = dynamic_cast<TTabSheet*>(child);
        sheet != nullptr && sheet->PageControl() != nullptr && sheet->PageControl()->ActivePage() != sheet)
      continue;
    DrawControl(cr, *child, ox, oy, form, told);
  }
  cairo_restore(cr);
}

// Each kind draws itself; the focus and the children are drawn here for all of them alike.
void DrawControl(cairo_t* cr, TControl& c, double ox, double oy, const TForm& form, Told told) {
  WirePaint paint(cr, ox + c.Left(), oy + c.Top(), c.Width(), c.Height(), c.EffectiveEnabled() ? clBlack : clGray);
  if (told != nullptr) {
    paint.drawn = told;
    paint.owner = Owner(c);
  }
  c.DrawWireframe(paint);
  if (&c == form.FocusedControl()) {
    cairo_save(cr);
    const double dash[] = {2, 2};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_source_rgb(cr, 0, 0.3, 0.9);
    cairo_rectangle(cr, paint.x - 1.5, paint.y - 1.5, paint.w + 3, paint.h + 3);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  if (auto* win = dynamic_cast<TWinControl*>(&c)) DrawChildren(cr, *win, paint.x, paint.y, form, told);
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

bool WriteWireframePng(TForm& form, const std::string& path, std::vector<DrawnText>* texts) {
  const int width = std::max(1, form.Width());
  const int height = std::max(1, form.Height());
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, kFontSize);
  WirePaint paint(cr, 0, 0, width, height, clBlack);
  if (texts != nullptr) {
    paint.drawn = texts;
    paint.owner = Owner(form);
  }
  const double ox = TForm::kFrameBorder;
  const double oy = TForm::kFrameBorder + TForm::kCaptionBar;
  if (const auto& region = form.WindowRegion()) {
    // A window with a region of its own shows only that, framed by a one-pixel line, without a frame.
    RegionPath(cr, *region, ox, oy);
    cairo_clip_preserve(cr);
    paint.SetColor(form.Color());
    cairo_fill(cr);
    paint.Replay(form.Canvas(), ox, oy, form.ClientWidth(), form.ClientHeight());
    DrawChildren(cr, form, ox, oy, form, texts);
    cairo_reset_clip(cr);
    RegionPath(cr, *region, ox, oy);
    paint.SetColor(clBlack);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  } else {
    paint.Box(0, 0, width, height, form.Color(), clBlack);
    paint.SetColor(clActiveCaption);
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
    paint.Text(6, (TForm::kCaptionBar - kFontSize) / 2, title, clWhite, width - 12);
    paint.Replay(form.Canvas(), ox, oy, form.ClientWidth(), form.ClientHeight());
    DrawChildren(cr, form, ox, oy, form, texts);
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
