#pragma once

#include <memory>
#include <string>

#include "base/element.h"
#include "base/element_block.h"

namespace ziru {

// Cylindrical shells (command 36): a cylinder given by one diameter (outer or inner), its height and
// wall. Views 0, 1, 14; base points 0 (top end of the axis) and 1 (bottom end). Its dialog also hands
// the shell's flat development to the Rizizi library.
class Obech : public CElement {
 public:
  Obech();

  alignas(4) ShellParams p{};

  void InitParams();
  double R() const { return p.outerDiam ? p.D / 2.0 : p.D / 2.0 + p.s; }
  double r() const { return R() - p.s; }
  double Mass() const;
  std::string RiziziPath() const;
  // False (message given) for a path that does not fit the block's field.
  bool SetRiziziPath(const std::string& path);

  // --- CElement ---
  int GetExtraSize() const override { return static_cast<int>(sizeof(ShellParams)); }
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
  // A block read from a placed object keeps its path field, but the library loaded is the one this
  // installation last used (or its own): a drawing from elsewhere never names what editing runs.
  void AfterLoad() override;
  std::unique_ptr<CElement> Clone() const override;
  bool Edit() override;
  void Assign(const Obech& other);

  // Hands the development to Rizizi, letting the user locate it; false when it never ran.
  bool Develop();

 protected:
  std::uint8_t* ExtraData() override { return reinterpret_cast<std::uint8_t*>(&p); }

 private:
  bool inPreview_ = false;
};

// The default development library: Rizizi\Rizizi.dtw in the host's library folder.
std::string DefaultRiziziPath();
// Asks whether to locate the development library and lets the user choose it into `path`.
bool LocateUnwrap(std::string& path);

}  // namespace ziru
