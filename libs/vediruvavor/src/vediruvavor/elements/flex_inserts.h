#pragma once

#include <string>
#include <vector>

#include "vediruvavor/elements/const_cir.h"
#include "vediruvavor/elements/const_rect.h"

namespace vent {

#pragma pack(push, 1)
// The inserts' stored block: the macro record, the designation, the fan number x 100, connection
// 3's width and the length.
struct InsertBlock {
  CElemMacro macro;
  char designation[40];
  std::int16_t variant;
  float conn3Width;
  float length;
};
#pragma pack(pop)
static_assert(sizeof(InsertBlock) == 134);
static_assert(offsetof(InsertBlock, conn3Width) == 126);

// The flexible band between two collars, three waves long, between connections 1 and 2 of the
// record in the element's own frame (x and z drawn as x and y); `view` 3 adds the far end's marks.
void DrawInsertOutline(const CElemData& data, bool round, int view);
// The fan types: 15 and 23-26.
bool IsFanType(int type);
// The fan number of a catalogue text as the inserts keep it: x 100, rounded.
int FanNumberCode(const std::string& text);

// What both inserts add to their straight duct.
template <class Duct>
class CInsertBase : public Duct {
 public:
  int BlockSize() const override { return static_cast<int>(sizeof(InsertBlock)); }
  std::vector<std::uint8_t> WriteBlock() const override;
  void ReadBlock(std::span<const std::uint8_t> bytes) override;
  void UnpackTail() override;
  int FitCatalogRow(int flag) override;
  bool ConnectionAccepted(const ParamTest& c) const override;
  void AreaAndMass(CElemData& record) const override { record.coefficient = 0.1f; }
  int DrawShape(int kind) override;
  std::int32_t DrawSketch(const CElemData& record) override;
  bool ShowDialog(int mode) override;
  // Puts an insert at the connection of the record named by its anchor (the fans call it).
  bool InitFromRecord(int callerType, CElemData record);

 private:
  InsertBlock block_{};
};

// The rectangular flexible insert (element type 16): put into a drawn duct as well.
class CInsertRect : public CInsertBase<CConstRect> {
 public:
  CInsertRect();
  bool PlacementAccepted(double x, double y) override;
};

// The round flexible insert (element type 17).
class CInsertCir : public CInsertBase<CConstCir> {
 public:
  CInsertCir();
};

struct InsertRow {
  std::string mk;
  double s = 0, h = 0, l = 0;
  std::string nv;
  double m = 0, p = 0;
};
// The rows of an insert list file: "MK", "s", ("h",) "L", "Nv", "m", "p" read whole from column 1.
bool ReadInsertRows(const std::string& listFile, bool round, std::vector<InsertRow>& rows);

}  // namespace vent
