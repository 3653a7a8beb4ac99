#pragma once

#include <string>

#include "core/abstract_thing.h"
#include "part/part_rows.h"
#include "part/thing_block.h"

// The generic manhole part: nozzles, plates, handles, brackets, gaskets, flanges, shells, bolts,
// screws, bushes... one class told apart by its command id (1001-1040), with its sizes from one
// standards table per id.

namespace manway {

class TThing : public boltset::TabstractThing {
 public:
  TThing();

  // Creation: the block of the macro under edit when it is exactly 112 bytes, else a new part.
  void CreatePart(int id);

  bool Edit() override;
  void Assign(const TabstractThing& source) override;
  std::int32_t GetParamSize() override;
  std::int32_t Update() override;
  std::int32_t Recalc() override;
  std::int32_t StoreParams() override;
  void WriteExtra(std::uint8_t*& cursor) override;
  void ReadExtra(const std::uint8_t*& cursor) override;
  void Draw(dt::reference& group) override;
  void DrawOutline(dt::reference& object) override;
  void DrawSection(dt::reference& object) override;
  bool DrawAxis(dt::reference& object) override;
  bool SetDiameter(double d) override;
  std::int32_t SetLength(double value) override;
  std::int32_t SetThickness(double value) override;
  double GetHeight() override;
  double GetEndPos() override;
  std::int32_t GetMenuId() override;
  std::int32_t GetCaptions(std::string& text, std::int32_t& further) override;

  int Id() const { return Common().command; }
  int Version() const { return Common().variant; }
  double Diameter() const { return Common().jointDiameter; }
  double Pressure() const { return Common().pressure; }
  bool InnerPart() const { return Common().innerPart == 1; }

  double& FLength() { return block_.tail.length; }
  std::int32_t& FMaterial() { return block_.tail.material; }
  std::int32_t& FReserved() { return block_.tail.reserved; }
  PartRows FRows;

  // Loads the part's table into FRows; true when the table was read.
  bool LoadPartTable();
  // The row of the part's sizes (FindSizeRow), -1 when none.
  int SizeRow() const;
  // Turns and moves a drawn group as the part's table says.
  void OrientPartGroup(dt::reference group);

 private:
  void OrientPart(dt::reference group);
  void SetNewDefaults(int id);
  double Column(int row, int column) const;

  ThingBlock block_{};
};

// The name of a part id ("Деталь" and the id for the parts without one of their own).
std::string PartName(int id);

// The text a table value is compared and listed by: the shortest general text with a point.
std::string ValueText(double value);

}  // namespace manway
