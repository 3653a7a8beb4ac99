#pragma once

#include <string>

#include "boltset/core/abstract_thing.h"
#include "manway/part/part_rows.h"
#include "manway/part/thing_block.h"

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
  std::int32_t GetCaptions(boltset::CaptionTexts& texts) override;

  // In an assembly: the part's children, their sizes, views and places, the attach correction.
  std::int32_t AdaptToHost(std::int32_t kind, std::int32_t variant) override;
  bool GetChildType(std::int32_t point, std::int32_t hostId, std::int32_t kind, std::int32_t variant,
                    std::int32_t& childId, std::int32_t& attachKind) override;
  void GetHostPointPlace(std::int32_t kind, std::int32_t point, double& x, double& y, double& angle,
                         bool& inFront) override;
  double GetHostPointAngle(double ax, double ay) override;
  bool GetAttachPoint(double& ax, double& ay) override;
  void GetHostPointParams(std::int32_t kind, std::int32_t point, double& diameter, double& length,
                          double& pressure, double& thickness, double& size5, double& size6,
                          std::int32_t& count) override;
  std::int32_t GetHostPointView(std::int32_t point) override;

  // The parameter grid of the dialog.
  bool GetGridRow(std::int32_t row, std::string& cursor, std::string& value, std::string& caption) override;
  bool GetGridChoices(std::int32_t row, const std::string& child, std::vector<std::string>& choices) override;
  bool SetGridValue(std::int32_t row, std::int32_t child, const std::string& value) override;

  // Specification objects.
  bool HasSpcObject() override;
  std::int32_t GetSpcObjectCount() override;
  std::int32_t GetSpcSection() override;
  double GetSpcAttrType() override;
  std::int32_t FillSpcColumns(std::int32_t index) override;

  int Id() const { return Common().command; }
  int Version() const { return Common().variant; }
  double Diameter() const { return Common().jointDiameter; }
  double Pressure() const { return Common().pressure; }
  bool InnerPart() const { return Common().innerPart == 1; }
  double Thickness() const { return Common().thickness; }

  double& FLength() { return block_.tail.length; }
  // Set while this part's length is the one its drawing raised from a shorter value: every routine
  // of that drawing then draws the raised part alike. Not stored: it lives as long as the object.
  double& RaisedLength() { return raisedLength_; }
  // Set while the view of a part whose section routine hatches it is drawn: that view hatches
  // nothing, so no cut is hatched twice (or crossed). Not stored.
  bool& ViewHatchesOff() { return viewHatchesOff_; }
  std::int32_t& FMaterial() { return block_.tail.material; }
  std::int32_t& FReserved() { return block_.tail.reserved; }
  PartRows FRows;

  // Loads the part's table into FRows; true when the table was read.
  bool LoadPartTable();
  // The row of the part's sizes (FindSizeRow), -1 when none.
  int SizeRow() const;
  // Column k of a row; 0 outside the table.
  double Cell(int row, int column) const { return Column(row, column); }
  // Turns and moves a drawn group as the part's table says.
  void OrientPartGroup(dt::reference group);

 private:
  void OrientPart(dt::reference group);
  // The current row of the object model: by column 5 for 1003, by column 0 for 1038, else the size row.
  int ModelRow() const;
  std::string GasketMaterialName();
  void SetNewDefaults(int id);
  double Column(int row, int column) const;

  ThingBlock block_{};
  double raisedLength_ = 0;
  bool viewHatchesOff_ = false;
};

// The name of a part id ("Деталь" and the id for the parts without one of their own).
std::string PartName(int id);

// The text a table value is compared and listed by: the shortest general text with a point.
std::string ValueText(double value);

}  // namespace manway
