#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/element.h"
#include "base/element_block.h"

namespace ziru {

// Flat unflanged heads GOST 12623-78 (command 35): a round plate of diameter D and thickness s set
// into a pipe, in two executions. Views 0 main, 1 section, 14 section with sizes; base points 0 (the
// face at y = s) and 1 (the face at y = 0). The dialog's preview is a slide.
class Bottom12623 : public CElement {
 public:
  Bottom12623();
  ~Bottom12623() override;

  alignas(4) FlatHeadParams p{};

  void InitParams();

  // --- Tables ("12623.loa") ---
  bool OpenTables() override;
  void CloseTables() override;
  void LookupByThickness();
  void LookupNearest();
  std::vector<std::string> Diameters() const;
  std::vector<std::string> Thicknesses() const;

  // --- CElement ---
  int GetExtraSize() const override { return static_cast<int>(sizeof(FlatHeadParams)); }
  bool CanView(int view) const override { return view == 0 || view == 1 || view == 14; }
  bool CanBase(int base) const override { return base == 0 || base == 1; }
  bool GetBasePos(int base, BasePos& pos) const override;
  bool CanSpc() const override { return true; }
  int GetMenuId() const override;
  bool SizesDrawable() const override;
  void Draw(Canvas& canvas, int view) const override;
  void DrawPreview(Canvas&, int) override {}
  int GetPreviewKind() const override { return kPreviewSlide; }
  int GetSlideId() const override;
  bool FillSpc(SpcTexts& out) const override;
  std::unique_ptr<CElement> Clone() const override;
  bool Edit() override;
  void Assign(const Bottom12623& other);

  std::string SpcName() const;

 protected:
  std::uint8_t* ExtraData() override { return reinterpret_cast<std::uint8_t*>(&p); }

 private:
  dt::reference db_ = 0;
  dt::reference rowRelation_ = 0;
  dt::reference listRelation_ = 0;
  bool ownsTables_ = false;
};

}  // namespace ziru
