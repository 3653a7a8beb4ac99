#include "roda/app/image_lists.h"

#include <string>

#include "roda/base/ids.h"
#include "ui/canvas.h"
#include "ui/toolbar.h"

namespace roda {
namespace {

constexpr int kPictureSide = 16;
constexpr int kHatchPictures = kStrLastHatch - kStrFirstHatch + 1;
constexpr int kDoorPictures = kStrLastDoorType - kStrFirstDoorType + 2;  // and the one with a transom
constexpr int kFillPicture = kHatchPictures - 1, kEmptyPicture = kHatchPictures - 2;

// A framed square hatched at a spacing and slope of its own for each material.
void HatchPicture(ui::TBitmap& b, int index) {
  b.SetSize(kPictureSide, kPictureSide);
  ui::TCanvas& c = b.Canvas();
  c.FrameRect({0, 0, kPictureSide, kPictureSide});
  if (index == kFillPicture) {
    c.FillRect({2, 2, kPictureSide - 2, kPictureSide - 2});
  } else if (index != kEmptyPicture) {
    const int gap = 2 + index % 4;
    const bool rising = index % 2 == 0;
    for (int k = -kPictureSide; k < kPictureSide; k += gap) {
      c.MoveTo(rising ? k : k + kPictureSide, rising ? kPictureSide : kPictureSide);
      c.LineTo(rising ? k + kPictureSide : k, 0);
    }
  }
}

// A wall opening with a leaf whose swing is drawn as many times as the type has leaves.
void DoorPicture(ui::TBitmap& b, int index) {
  b.SetSize(kPictureSide, kPictureSide);
  ui::TCanvas& c = b.Canvas();
  c.FillRect({0, kPictureSide - 3, 2, kPictureSide});
  c.FillRect({kPictureSide - 2, kPictureSide - 3, kPictureSide, kPictureSide});
  const int leaves = 1 + index % 2;
  for (int i = 0; i < leaves; ++i) {
    const int x = i == 0 ? 2 : kPictureSide - 2;
    c.MoveTo(x, kPictureSide - 3);
    c.LineTo(x, kPictureSide - 3 - (kPictureSide - 4) / leaves - index / 2);
  }
}

ui::TImageList& FillPictures(ui::TImageList& list, int count, void (*picture)(ui::TBitmap&, int), const char* prefix) {
  for (int i = 0; i < count; ++i) {
    ui::TBitmap glyph;
    picture(glyph, i);
    list.AddGlyph(prefix + std::to_string(i), glyph);
  }
  return list;
}

}  // namespace

ui::TImageList& HatchImageList() {
  static ui::TImageList list(nullptr);
  static ui::TImageList& filled = FillPictures(list, kHatchPictures, HatchPicture, "hatch");
  return filled;
}

ui::TImageList& DoorTypeImageList() {
  static ui::TImageList list(nullptr);
  static ui::TImageList& filled = FillPictures(list, kDoorPictures, DoorPicture, "door");
  return filled;
}

}  // namespace roda
