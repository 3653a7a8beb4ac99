#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <vector>
#include <string>

#include "hostapi/records.h"
#include "rizizi/base/library_config.h"
#include "rizizi/base/material_part.h"

namespace rizizi {

#pragma pack(push, 1)
// The stored parameter block shared by every development (a byte layout: the start of the data of
// the command's record in Rizizi.cfg).
struct DraftBlock {
  MaterialPart material;        // the working material
  MaterialPart defaults;        // the configured default material
  std::uint8_t defaultInUse;    // the form starts from the default material
  std::uint8_t switches[kCategorySwitches];
  std::uint8_t showAll;
  dt::DocumentRecord format;    // sheet format of new documents
  std::uint8_t formatInUse;
};
#pragma pack(pop)
static_assert(sizeof(DraftBlock) == 1861);
static_assert(offsetof(DraftBlock, defaults) == 525);
static_assert(offsetof(DraftBlock, defaultInUse) == 1050);
static_assert(offsetof(DraftBlock, switches) == 1051);
static_assert(offsetof(DraftBlock, showAll) == 1071);
static_assert(offsetof(DraftBlock, format) == 1072);
static_assert(offsetof(DraftBlock, formatInUse) == 1860);

inline constexpr int kViewCount = 15;
inline constexpr int kMainView = 0;
inline constexpr int kTopView = 2;
inline constexpr int kLeftView = 4;
inline constexpr int kDevelopmentView = 14;

// The standard drawing scales, largest first (100:1 down to 1:1000).
inline constexpr double kStandardScales[] = {100,   50,   40,   20,    10,   5,      4,    2.5,   2,
                                             1,     0.5,  0.4,  0.25,  0.2,  0.1,    1.0 / 15, 0.05, 0.04,
                                             0.025, 0.02, 1.0 / 75, 0.01, 0.005, 0.0025, 0.002, 0.00125, 0.001};
static_assert(std::size(kStandardScales) == 27);

inline constexpr std::int64_t kMaterialAttrKey = 232089080430LL;

// Base of every development: the material, the stored block, the views it drew, and the drawing run.
class CDraft {
 public:
  CDraft();
  virtual ~CDraft();
  CDraft(const CDraft&) = delete;
  CDraft& operator=(const CDraft&) = delete;

  virtual bool IsValid() const { return valid != 0; }
  virtual std::string GetName() const;
  virtual bool Check() = 0;
  virtual bool HasView(int view) = 0;
  virtual bool GetViewParams(int view, dt::ViewRecord& record) = 0;
  virtual dt::reference MakeGroup();
  virtual int GetState() const { return 0; }
  virtual int GetMode() const { return 2; }
  virtual bool EditParams() = 0;
  // Takes a record passed by another library; false (after message 3004) when it cannot.
  virtual bool ApplyExternal(const void* record) = 0;
  // The parameters pass the ranges of the form's edits (base: the material). A development checks
  // its own fields, which are read from stored or handed-over records.
  virtual bool ParamsInRange() const;
  virtual int GetExtraSize() const { return 0; }
  virtual void DrawView(int view) = 0;
  virtual void DrawPreview() {}
  virtual void DrawTitleBlock() = 0;
  virtual void DrawNote();
  virtual dt::reference PlaceSign() = 0;
  virtual void CopyFrom(const CDraft& other) = 0;

  // Copies the command number and the view handles.
  void CopyBase(const CDraft& other);
  // Takes the command's stored record; one whose values the form would refuse leaves the defaults.
  void LoadParams();
  // The development's own parameters and material as a new object of its command has them.
  void ResetParams();
  void SaveParams();
  bool Draw();
  void Erase(bool sheet);
  void WriteMaterialAttr();

  // The stored record: the block, the buildable flag and the first GetExtraSize() - 1 own bytes.
  std::vector<std::uint8_t> StoredRecord() const;
  bool TakeStoredRecord(std::span<const std::uint8_t> bytes);

  dt::reference views[kViewCount] = {};
  std::uint8_t valid = 1;
  std::int32_t command = 0;
  std::uint8_t sheet = 0;
  dt::ViewRecord viewRecord;
  std::uint8_t defaultDesignation = 1;  // the designation still follows the configured default
  DraftBlock block;
  std::uint8_t buildable = 1;

 protected:
  // The development's own fields after the buildable flag, as stored.
  virtual std::span<std::uint8_t> OwnBytes() { return {}; }
  std::span<const std::uint8_t> OwnBytes() const { return const_cast<CDraft*>(this)->OwnBytes(); }
  // Title block by the common contract: cell 2 cleared when asked, designation, mass, scale, "1".
  void WriteTitleBlock(double mass, double scale, bool clearCell2);
  // Fills the scratch view record with a place, a scale and the title of a string id.
  static void FillViewRecord(dt::ViewRecord& record, double x, double y, double scale, int titleId);
};

// The title-block texts of a mass and of a view scale.
std::string MassText(double mass);
std::string ScaleText(double scale);

}  // namespace rizizi
