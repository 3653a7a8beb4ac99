#pragma once

#include <memory>
#include <string>

#include "base/element.h"
#include "base/element_block.h"

namespace ziru {

// Conical shells (command 37): a frustum between a lower circle D and an upper circle d at height h,
// its axis leaning so that the upper centre lies e to the side. Views 0, 1, 14; base points 0 (the
// upper centre) and 1 (the lower centre). Its development goes to Rizizi like the cylinder's.
class Obech_con : public CElement {
 public:
  Obech_con();

  alignas(4) ConicalShellParams p{};

  void InitParams();
  std::string RiziziPath() const;
  bool SetRiziziPath(const std::string& path);

  // The eight x of the wall lines: outer and inner, left and right, at y = 0 and y = h. With `normal`
  // the wall is s thick normal to each generatrix, else s wide across.
  struct Outline {
    double oL0, iL0, iR0, oR0, oLh, iLh, iRh, oRh;
  };
  Outline GetOutline(bool normal) const;
  // Directions (degrees) of the left and right generatrices through the given diameters.
  double LeftDirection() const;
  double RightDirection() const;
  // The tilt from the vertical that e gives, degrees.
  double TiltOfOffset() const;
  double Mass() const;

  // --- CElement ---
  int GetExtraSize() const override { return static_cast<int>(sizeof(ConicalShellParams)); }
  bool CanView(int view) const override { return view == 0 || view == 1 || view == 14; }
  bool CanBase(int base) const override { return base == 0 || base == 1; }
  bool GetBasePos(int base, BasePos& pos) const override;
  bool CanSpc() const override { return true; }
  int GetSpcSection() const override { return 2; }
  int GetMenuId() const override;
  bool SizesDrawable() const override;
  void Draw(Canvas& canvas, int view) const override;
  void DrawPreview(Canvas& canvas, int view) override;
  int GetPreviewKind() const override { return kPreviewGroup; }
  bool FillSpc(SpcTexts& out) const override;
  void AfterLoad() override;
  std::unique_ptr<CElement> Clone() const override;
  bool Edit() override;
  void Assign(const Obech_con& other);

  bool Develop();

 protected:
  std::uint8_t* ExtraData() override { return reinterpret_cast<std::uint8_t*>(&p); }

 private:
  bool inPreview_ = false;
};

}  // namespace ziru
