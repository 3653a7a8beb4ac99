#pragma once

#include <memory>
#include <string>
#include <vector>

#include "manway/assembly/host_point.h"
#include "manway/assembly/selection_table.h"
#include "boltset/core/assembly.h"
#include "manway/part/part_rows.h"

// An assembly of Manway: a manhole, the hinge device or a lifting-and-swinging device, drawn as one
// macro and grown part by part from its root, every child sized and placed by its host part. Its
// kind (1-12) is kept in the block's command field.

namespace manway {


class TAssmLid : public boltset::TAssembly {
 public:
  TAssmLid();
  ~TAssmLid() override;

  // Reads the block of the macro under edit, or starts a new assembly of the kind.
  void Create(std::int32_t kind) override;
  using boltset::TAssembly::Create;

  bool Edit() override;
  void Assign(const boltset::TabstractThing& source) override;
  std::int32_t GetParamSize() override;
  std::int32_t Recalc() override;
  std::int32_t StoreParams() override;
  void ReadExtra(const std::uint8_t*& cursor) override;
  void WriteExtra(std::uint8_t*& cursor) override;
  void SetView(std::int16_t view) override;
  void Draw(dt::reference& group) override;
  bool SetDiameter(double d) override;
  double GetHeight() override;
  std::int32_t GetMenuId() override;
  bool GetChildType(std::int32_t point, std::int32_t hostId, std::int32_t kind, std::int32_t variant,
                    std::int32_t& childId, std::int32_t& attachKind) override;
  void GetHostPointParams(std::int32_t kind, std::int32_t point, double& diameter, double& length,
                          double& pressure, double& thickness, double& size5, double& size6,
                          std::int32_t& count) override;
  std::int32_t GetHostPointView(std::int32_t point) override;
  bool GetGridRow(std::int32_t row, std::string& cursor, std::string& value, std::string& caption) override;
  bool GetGridChoices(std::int32_t row, const std::string& child, std::vector<std::string>& choices) override;
  bool SetGridValue(std::int32_t row, std::int32_t child, const std::string& value) override;
  std::int32_t GetCaptions(boltset::CaptionTexts& texts) override;
  bool MakeSpcObjects(dt::reference geometry) override;
  std::int32_t GetHotPoint(boltset::HotPointRecord& record, std::int32_t index) override;
  std::int32_t GetHotPointText(std::int32_t index, const char*& text) override;
  std::int32_t HotPointMoved(double dx, double dy, std::int32_t index) override;
  std::int32_t HotPointsDone(std::int32_t a, std::int32_t b) override;
  void SetPosition(double x, double y) override;
  void Insert() override;

  int Kind() const { return Common().command; }
  int Variant() const { return Common().variant; }
  double Diameter() const { return Common().jointDiameter; }
  double Pressure() const { return Common().pressure; }
  double Thickness() const { return Common().thickness; }

  // Loads the tables (flags 8 or 0x32) and composes the part tree again.
  std::int32_t LoadTables(int flags);
  void ListThicknesses(std::vector<std::string>& list) const;
  double GetShellThickness() const;
  void SpreadHatch();

  const std::vector<std::unique_ptr<boltset::THostPoint>>& Links() const { return links_; }
  const std::vector<std::int32_t>& DrawOrder() const { return drawOrder_; }
  TMemTable SelectionTable;
  PartRows AssemblyRows;

 private:
  // Grows the part tree under `thing`; `depth` counts the levels above it, the assemblies this one
  // sits in included, so a table that loops stops.
  void Compose(boltset::TabstractThing& thing, boltset::THostPoint* ownLink, int depth);
  void SetDrawOrder();
  void ClearLinks();
  int FindPartRow() const;
  bool LoadPartRows();
  void RecalcAndRedraw();
  dt::reference ChildOutline(int index);
  void DrawAxes(dt::reference group);

  std::vector<std::unique_ptr<boltset::THostPoint>> links_;
  std::vector<std::int32_t> drawOrder_;
  boltset::TabstractThing* heightPart_ = nullptr;
  boltset::TabstractThing* refPart1_ = nullptr;
  boltset::TabstractThing* refPart2_ = nullptr;
  std::vector<std::uint8_t> paramBlock_;
  std::string hotPointText_;
  int nestDepth_ = 0;  // the part-tree level this assembly was made at inside another (0 on its own)
};

// The assembly of a command (4044-4055), kind 1-12.
std::unique_ptr<TAssmLid> CreateAssembly(int command);

// A flat copy of an outline group (one macro holding copies of its macros' parts); frees the outline.
dt::reference ExplodeOutline(dt::reference outline);

}  // namespace manway
