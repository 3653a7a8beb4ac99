#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ziru/base/element.h"

namespace ziru {

#pragma pack(push, 1)
// The gasket's own 48 bytes; the first 36 are one record of 28759.loa.
struct GasketParams {
  std::int16_t gost;  // 6, 7 or 8: GOST 28759.6, .7, .8-90
  float Dy;
  std::int16_t isp;   // 28759.6 the table's execution; 28759.7 the variant 1-3 (I-III)
  float Py;
  float c5, c6, c7, c8, c9, c10;
  float hatchAngle;
  float hatchStep;
  float shell;        // 28759.7: 0 steel, 1 aluminium, 2 brass
};
#pragma pack(pop)
static_assert(sizeof(GasketParams) == 48);
static_assert(offsetof(GasketParams, c5) == 12);
static_assert(offsetof(GasketParams, hatchAngle) == 36);

inline constexpr int kGasketFlat = 6;
inline constexpr int kGasketShell = 7;
inline constexpr int kGasketOctagonal = 8;

// Gaskets of vessel flanges GOST 28759.6/.7/.8-90 (command 31): flat, in a metal shell, octagonal
// rings. Views 0 main, 1 cut, 14 section, 4 left; base points 0 and 1 (the face x = t).
class P28759 : public CElement {
 public:
  P28759();
  ~P28759() override;

  GasketParams p{};

  // The shell's thicknesses of 28759.7 (b, and b1 the whole gasket).
  double ShellB() const;
  double ShellB1() const;
  // The whole thickness t.
  double Thickness() const;
  double Mass() const;

  // --- Tables ("28759.loa") ---
  bool OpenTables() override;
  void CloseTables() override;
  // The record of the kind, Dy, Py and execution (1 but for 28759.6); the parameters stay without one.
  bool Lookup();
  std::vector<std::string> DiameterList() const;
  std::vector<std::string> PressureList() const;
  std::vector<std::string> ExecutionList() const;

  // --- CElement ---
  int GetExtraSize() const override { return static_cast<int>(sizeof(GasketParams)); }
  bool CanView(int view) const override { return view == 0 || view == 1 || view == 4 || view == 14; }
  bool CanBase(int base) const override { return base == 0 || (base == 1 && GetView() != 4); }
  bool GetBasePos(int base, BasePos& pos) const override;
  bool CanAxis() const override { return true; }
  bool CanSpc() const override { return true; }
  int GetSpcSection() const override { return 1; }
  int GetMenuId() const override;
  bool SizesDrawable() const override;
  void Draw(Canvas& canvas, int view) const override;
  void DrawPreview(Canvas& canvas, int view) override;
  int GetPreviewKind() const override { return kPreviewGroup; }
  bool FillSpc(SpcTexts& out) const override;
  bool Edit() override;
  std::unique_ptr<CElement> Clone() const override;
  void Assign(const P28759& other);

 protected:
  std::uint8_t* ExtraData() override { return reinterpret_cast<std::uint8_t*>(&p); }

 private:
  // One half (e = ±1) of the profile: the parts of a view (0, 1, 14) or the hatch outline (-1).
  void Profile(Canvas& c, int e, int mode) const;
  void FlatProfile(Canvas& c, int e, int mode) const;
  void ShellProfile(Canvas& c, int e, int mode) const;
  void RingProfile(Canvas& c, int e, int mode) const;
  void LeftView(Canvas& c) const;

  dt::reference db_ = 0, listRel_ = 0, fullRel_ = 0;
  bool ownsTables_ = false;
};

}  // namespace ziru
