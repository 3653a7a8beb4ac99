#pragma once

#include <string>

#include "vediruvavor/elements/element.h"

namespace vent {

// The rectangular straight duct (element type 1): two connections of one section at the ends of a
// straight piece of length L, sized from the catalogue's list file of its type.
class CConstRect : public CElement {
 public:
  CConstRect();

  int DrawShape(int kind) override;
  int BlockSize() const override { return static_cast<int>(sizeof(DuctBlock)); }
  std::vector<std::uint8_t> WriteBlock() const override;
  void ReadBlock(std::span<const std::uint8_t> bytes) override;
  void UnpackTail() override;
  int FitCatalogRow(int flag) override;
  bool ConnectionAccepted(const ParamTest& c) const override;
  void SetRequestMenu() override;
  void AreaFromRow(CElemData& record) const override;
  void AreaAndMass(CElemData& record) const override;
  int FitGeometry(const ParamTest& c) override;
  bool ShowDialog(int mode) override;
  // A run of ducts with bends through points the user picks, from this duct's block.
  void DrawByPoints();
  // The dimensioned sketch of the dialog, in a temporary group.
  virtual std::int32_t DrawSketch(const CElemData& record);

  // The connections in the element's own coordinates; answers the sign of the direction.
  int BuildGeometry(bool mirror1, bool mirror2, double angle);
  virtual void PlaceConn3(int sign, double angle);

 private:
  DuctBlock block_{};
};

// The catalogue rows of a list file: "s", "h", "l", "Mk", "t", "m", "p" of columns 2 to 8.
struct DuctRow {
  float s = 0, h = 0, l = 0;
  std::string mk;
  float t = 0, m = 0, p = 0;
};
// Reads the rows through the host's text tables; false when the file cannot be opened.
bool ReadDuctRows(const std::string& listFile, std::vector<DuctRow>& rows);

void DrawRectOutline(double x, double y, double length, double height, int style);

}  // namespace vent
