#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/export.h"
#include "ui/types.h"

namespace ui {

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// A font as the VCL describes it. Height is in pixels, negative for the character height; Size in points
// at 96 dots per inch.
class UI_API TFont {
 public:
  const std::string& Name() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  int Height() const { return height_; }
  void SetHeight(int height) { height_ = height; }
  int Size() const;
  void SetSize(int points);
  TColor Color() const { return color_; }
  void SetColor(TColor color) { color_ = color; }
  unsigned Style() const { return style_; }
  void SetStyle(unsigned style) { style_ = style; }
  // Character height of the text metrics (tmHeight) under the headless font measurement.
  int CharHeight() const;

 private:
  std::string name_ = "MS Sans Serif";
  int height_ = -11;
  TColor color_ = clWindowText;
  unsigned style_ = 0;
};

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psClear };
enum TBrushStyle { bsSolid, bsClear };

// pmNotXor: drawing the same line twice leaves the surface as it was (rubber lines, cross-hairs).
enum TPenMode { pmCopy, pmNotXor };

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
  TPenStyle Style = psSolid;
  TPenMode Mode = pmCopy;
};

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
};

class TBitmap;

// One recorded drawing operation.
struct CanvasOp {
  enum Kind { Line, Rectangle, FillRect, FrameRect, Ellipse, Polygon, Polyline, Text, Bitmap, Note };
  Kind kind = Line;
  std::vector<TPoint> points;  // corners, ends or vertices in canvas coordinates
  std::string text;            // text drawn, or what a note says
  TColor pen = clBlack;
  int penWidth = 1;
  TColor brush = clWhite;
  bool filled = false;
  int bitmapId = 0;  // resource id of a bitmap drawn
};

// A drawing surface that records what is drawn, so tests and wireframes can see it.
class UI_API TCanvas {
 public:
  TCanvas();
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;
  TPen& Pen() { return pen_; }
  TBrush& Brush() { return brush_; }
  TFont& Font() { return font_; }
  TPoint PenPos() const { return penPos_; }
  // The device context number a host call draws into (see FindCanvas).
  int Handle() const { return handle_; }

  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  void FillRect(const TRect& r);
  void FrameRect(const TRect& r);
  void Ellipse(int x1, int y1, int x2, int y2);
  void Polygon(const std::vector<TPoint>& points);
  void Polyline(const std::vector<TPoint>& points);
  void TextOut(int x, int y, const std::string& text);
  void TextRect(const TRect& r, int x, int y, const std::string& text);
  void Draw(int x, int y, const TBitmap& bitmap);
  void StretchDraw(const TRect& r, const TBitmap& bitmap);
  // A picture of a list placed in the rectangle, recorded with its name.
  void Picture(const TRect& r, const std::string& name);
  // Draws recorded strokes again, moved by (dx, dy).
  void Replay(int dx, int dy, const std::vector<CanvasOp>& strokes);
  // Something drawn by other means (the host drawing a group into a window), kept as a note.
  void Note(const std::string& what);
  int TextWidth(const std::string& text) const;
  int TextHeight(const std::string& text) const;

  const std::vector<CanvasOp>& Ops() const { return ops_; }
  // Clearing leaves the kept drawing (see Keep).
  void Clear() { ops_ = kept_; }
  // What is drawn now stays when the canvas is cleared: a host's drawing in a window (a group it was
  // handed) shows until the host draws another, however often the window is painted. Drop forgets it.
  void Keep() { kept_ = ops_; }
  void Drop() { kept_.clear(); }
  void CopyOps(const TCanvas& other) { ops_ = other.ops_; }

 private:
  CanvasOp Op(CanvasOp::Kind kind) const;
  TPen pen_;
  TBrush brush_;
  TFont font_;
  TPoint penPos_;
  int handle_;
  std::vector<CanvasOp> ops_;
  std::vector<CanvasOp> kept_;
};

// The canvas with that device context number; nullptr when none.
UI_API TCanvas* FindCanvas(int handle);

// A bitmap: its size, the resource it was loaded from, and what was drawn on it.
class UI_API TBitmap {
 public:
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetSize(int width, int height);
  void SetWidth(int width) { width_ = width; }
  void SetHeight(int height) { height_ = height; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  // Headless: the resource is named, not decoded.
  void LoadFromResourceID(int module, int id);
  // Reads a Windows bitmap file (uncompressed, 1 to 32 bits per pixel): its size and pixels; false,
  // and the bitmap unchanged, for a file that cannot be read.
  bool LoadFromFile(const std::string& path);
  // Pixels made in code (a glyph drawn by the program), top row first, as 0xRRGGBB; the bitmap
  // takes the size. Ignored unless there are width x height of them.
  void SetPixels(int width, int height, std::vector<std::uint32_t> pixels);
  // The pixels read from a file or set, top row first, as 0xRRGGBB; empty otherwise.
  const std::vector<std::uint32_t>& Pixels() const { return pixels_; }
  // A glyph's transparent colour: its bottom-left pixel.
  std::uint32_t TransparentColor() const;
  int PixelsWidth() const { return pixelsWidth_; }
  int ResourceId() const { return resourceId_; }
  void Assign(const TBitmap& other);
  TCanvas& Canvas() { return canvas_; }
  const TCanvas& Canvas() const { return canvas_; }

 private:
  int width_ = 0;
  int height_ = 0;
  int resourceId_ = 0;
  std::vector<std::uint32_t> pixels_;
  int pixelsWidth_ = 0;
  TCanvas canvas_;
};

}  // namespace ui
