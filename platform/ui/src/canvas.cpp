#include "ui/canvas.h"

#include <cmath>
#include <unordered_map>
#include <utility>

#include "bitmap_file.h"
#include "utf8.h"

namespace ui {

namespace {

// Kept for the whole process: a canvas destroyed at exit still unregisters itself.
std::unordered_map<int, TCanvas*>& Canvases() {
  static auto* map = new std::unordered_map<int, TCanvas*>;
  return *map;
}

int NextCanvasHandle() {
  static int next = 0x20000;
  return ++next;
}

}  // namespace

int TFont::Size() const {
  const int h = height_ < 0 ? -height_ : height_;
  return static_cast<int>(std::lround(h * 72.0 / 96.0));
}

void TFont::SetSize(int points) { height_ = -static_cast<int>(std::lround(points * 96.0 / 72.0)); }

int TFont::CharHeight() const {
  // Headless font measurement: the cell is a fifth taller than the character height
  // (MS Sans Serif 8 pt: height -11, tmHeight 13).
  const int h = height_ < 0 ? -height_ : height_;
  return height_ < 0 ? static_cast<int>(std::lround(h * 1.2)) : h;
}

TCanvas::TCanvas() : handle_(NextCanvasHandle()) { Canvases()[handle_] = this; }

TCanvas::~TCanvas() { Canvases().erase(handle_); }

TCanvas* FindCanvas(int handle) {
  auto it = Canvases().find(handle);
  return it == Canvases().end() ? nullptr : it->second;
}

CanvasOp TCanvas::Op(CanvasOp::Kind kind) const {
  CanvasOp op;
  op.kind = kind;
  op.pen = pen_.Style == psClear ? clNone : pen_.Color;
  op.penWidth = pen_.Width;
  op.brush = brush_.Style == bsClear ? clNone : brush_.Color;
  op.filled = brush_.Style != bsClear;
  return op;
}

void TCanvas::MoveTo(int x, int y) { penPos_ = {x, y}; }

void TCanvas::LineTo(int x, int y) {
  CanvasOp op = Op(CanvasOp::Line);
  op.points = {penPos_, {x, y}};
  ops_.push_back(op);
  penPos_ = {x, y};
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  CanvasOp op = Op(CanvasOp::Rectangle);
  op.points = {{x1, y1}, {x2, y2}};
  ops_.push_back(op);
}

void TCanvas::FillRect(const TRect& r) {
  CanvasOp op = Op(CanvasOp::FillRect);
  op.points = {{r.Left, r.Top}, {r.Right, r.Bottom}};
  op.pen = clNone;
  ops_.push_back(op);
}

void TCanvas::FrameRect(const TRect& r) {
  CanvasOp op = Op(CanvasOp::FrameRect);
  op.points = {{r.Left, r.Top}, {r.Right, r.Bottom}};
  op.pen = brush_.Color;
  op.filled = false;
  ops_.push_back(op);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  CanvasOp op = Op(CanvasOp::Ellipse);
  op.points = {{x1, y1}, {x2, y2}};
  ops_.push_back(op);
}

void TCanvas::Polygon(const std::vector<TPoint>& points) {
  CanvasOp op = Op(CanvasOp::Polygon);
  op.points = points;
  ops_.push_back(op);
}

void TCanvas::Polyline(const std::vector<TPoint>& points) {
  CanvasOp op = Op(CanvasOp::Polyline);
  op.points = points;
  op.filled = false;
  ops_.push_back(op);
  if (!points.empty()) penPos_ = points.back();
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  CanvasOp op = Op(CanvasOp::Text);
  op.points = {{x, y}};
  op.text = text;
  op.pen = font_.Color();
  ops_.push_back(op);
  penPos_ = {x + TextWidth(text), y};
}

void TCanvas::TextRect(const TRect& r, int x, int y, const std::string& text) {
  CanvasOp op = Op(CanvasOp::Text);
  op.points = {{x, y}, {r.Left, r.Top}, {r.Right, r.Bottom}};
  op.text = text;
  op.pen = font_.Color();
  ops_.push_back(op);
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
  CanvasOp op = Op(CanvasOp::Bitmap);
  op.points = {{x, y}, {x + bitmap.Width(), y + bitmap.Height()}};
  op.bitmapId = bitmap.ResourceId();
  ops_.push_back(op);
}

void TCanvas::StretchDraw(const TRect& r, const TBitmap& bitmap) {
  CanvasOp op = Op(CanvasOp::Bitmap);
  op.points = {{r.Left, r.Top}, {r.Right, r.Bottom}};
  op.bitmapId = bitmap.ResourceId();
  ops_.push_back(op);
}

void TCanvas::Picture(const TRect& r, const std::string& name) {
  CanvasOp op = Op(CanvasOp::Bitmap);
  op.points = {{r.Left, r.Top}, {r.Right, r.Bottom}};
  op.text = name;
  ops_.push_back(op);
}

void TCanvas::Replay(int dx, int dy, const std::vector<CanvasOp>& strokes) {
  for (CanvasOp op : strokes) {
    for (TPoint& p : op.points) p.X += dx, p.Y += dy;
    ops_.push_back(op);
  }
}

void TCanvas::Note(const std::string& what) {
  CanvasOp op = Op(CanvasOp::Note);
  op.text = what;
  ops_.push_back(op);
}

int TCanvas::TextWidth(const std::string& text) const {
  // Headless measurement: an average character is half the character height wide.
  const auto chars = static_cast<int>(detail::Decode(text).size());
  return chars * font_.CharHeight() / 2;
}

int TCanvas::TextHeight(const std::string&) const { return font_.CharHeight(); }

void TBitmap::SetSize(int width, int height) {
  width_ = width;
  height_ = height;
}

void TBitmap::LoadFromResourceID(int, int id) {
  resourceId_ = id;
  pixels_.clear();
  pixelsWidth_ = 0;
  canvas_.Clear();
}

bool TBitmap::LoadFromFile(const std::string& path) {
  int w = 0, h = 0;
  std::vector<std::uint32_t> pixels;
  if (!ReadBitmapFile(path, w, h, pixels)) return false;
  width_ = w, height_ = h;
  pixels_ = std::move(pixels);
  pixelsWidth_ = w;
  resourceId_ = 0;
  canvas_.Clear();
  return true;
}

void TBitmap::SetPixels(int width, int height, std::vector<std::uint32_t> pixels) {
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    return;
  width_ = width, height_ = height;
  pixels_ = std::move(pixels);
  pixelsWidth_ = width;
  resourceId_ = 0;
}

std::uint32_t TBitmap::TransparentColor() const {
  if (pixels_.empty() || pixelsWidth_ <= 0) return 0;
  return pixels_[pixels_.size() - static_cast<std::size_t>(pixelsWidth_)];
}

void TBitmap::Assign(const TBitmap& other) {
  width_ = other.width_;
  height_ = other.height_;
  resourceId_ = other.resourceId_;
  pixels_ = other.pixels_;
  pixelsWidth_ = other.pixelsWidth_;
  canvas_.CopyOps(other.canvas_);
}

std::uint32_t ColorToRGB(TColor color) {
  if ((static_cast<std::uint32_t>(color) & 0xFF000000u) == 0x80000000u) {
    // The classic Windows scheme.
    static const std::uint32_t system[] = {
        0xC8C8C8, 0x000000, 0x6A240A, 0x808080, 0xC8D0D4, 0xFFFFFF, 0x000000, 0x000000, 0x000000, 0xFFFFFF,
        0xC8D0D4, 0xC8D0D4, 0x808080, 0x6A240A, 0xFFFFFF, 0xC8D0D4, 0x808080, 0x808080, 0x000000, 0xC8D0D4,
        0xFFFFFF, 0x404040, 0xC8D0D4, 0x000000, 0xE1FFFF};
    const auto index = static_cast<std::uint32_t>(color) & 0xFFu;
    return index < sizeof(system) / sizeof(system[0]) ? system[index] : 0xC8D0D4;
  }
  if (color == clNone || color == clDefault) return 0xFFFFFF;
  return static_cast<std::uint32_t>(color) & 0xFFFFFFu;
}

}  // namespace ui
