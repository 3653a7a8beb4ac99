#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "boltset/core/any_thing_param.h"
#include "boltset/core/thing_blocks.h"
#include "hostapi/processes.h"
#include "hostapi/types.h"

// The base of every parametric object ("thing") of the fastener and manhole libraries. Boltset and
// Manway both compile it, and Manway calls things that Boltset built through these virtual
// operations only: their order is a contract between the two modules. Never reorder them, never
// reach a thing of the other module by dynamic_cast or typeid.

namespace boltset {

class THostPoint;  // Manway's attach point of a thing inside an assembly

// View codes; the placement context menus use them as item ids.
inline constexpr std::int16_t kViewMain = 10;
inline constexpr std::int16_t kViewSide = 11;
inline constexpr std::int16_t kViewTop = 12;
inline constexpr std::int16_t kViewAlong = 14;
inline constexpr std::int16_t kViewSection = 15;
// Context commands of the placement besides the views.
inline constexpr int kMenuToggleAngle = 1;
inline constexpr int kMenuParameters = 9;

// A hot point as a thing hands it to the host (in the thing's own coordinates).
struct HotPointRecord {
  double x = 0;
  double y = 0;
  std::string hint;
  std::int32_t cursor = 0;  // cursor resource, 0: none
  const void* module = nullptr;
};

// A thing's caption texts: its name first, then six further texts (the variant, the standard's year,
// number and prefix, the material, the diameter). A thing writes those it has; the others stay.
using CaptionTexts = std::array<std::string, 7>;
enum CaptionText { kCaptionName, kCaptionVariant, kCaptionYear, kCaptionNumber, kCaptionPrefix, kCaptionMaterial,
                   kCaptionDiameter };

class TabstractThing {
 public:
  TabstractThing();
  virtual ~TabstractThing();
  TabstractThing(const TabstractThing&) = delete;
  TabstractThing& operator=(const TabstractThing&) = delete;

  // --- The virtual operations, in their fixed order ---
  virtual void Create();
  virtual void CreateFromParam(const fAnyThingParam& param);
  virtual bool Edit();
  virtual void Assign(const TabstractThing& source);
  virtual void* GetParamData();
  virtual std::int32_t GetParamSize();
  virtual std::int32_t GetBaseParamSize();
  virtual std::int32_t Update();
  virtual std::int32_t Recalc();
  virtual std::int32_t StoreParams();
  virtual void WriteExtra(std::uint8_t*& cursor);
  virtual void ReadExtra(const std::uint8_t*& cursor);
  virtual void SetView(std::int16_t view);
  virtual void Draw(dt::reference& group);
  virtual void DrawOutline(dt::reference& object);
  virtual void DrawSection(dt::reference& object);
  virtual bool DrawAxis(dt::reference& object);
  virtual bool SetDiameter(double d);
  virtual void SetPressure(double value);
  virtual std::int32_t SetLength(double value);
  virtual std::int32_t SetThickness(double value);
  virtual std::int32_t SetHatch(double first, double second);
  virtual bool MatchesSize(double diameter, double pitch);
  virtual double GetHeight();
  virtual double GetEndPos();
  virtual std::int32_t GetMenuId();
  virtual std::int32_t AdaptToHost(std::int32_t a, std::int32_t b);
  virtual bool GetChildType(std::int32_t pointIndex, std::int32_t ownerPart, std::int32_t assemblyKind,
                            std::int32_t further, std::int32_t& childId, std::int32_t& second);
  virtual void GetHostPointPlace(std::int32_t assemblyKind, std::int32_t pointIndex, double& x, double& y,
                                 double& angle, bool& inFront);
  virtual double GetHostPointAngle(double first, double second);
  virtual bool GetAttachPoint(double& first, double& second);
  virtual void GetHostPointParams(std::int32_t assemblyKind, std::int32_t pointIndex, double& diameter,
                                  double& further, double& pressure, double& fourth, double& fifth,
                                  double& sixth, std::int32_t& count);
  virtual std::int32_t GetHostPointView(std::int32_t pointIndex);
  virtual std::int32_t HotPointMoved(double x, double y, std::int32_t index);
  virtual std::int32_t GetHotPointText(std::int32_t index, const char*& text);
  virtual std::int32_t GetHotPoint(HotPointRecord& record, std::int32_t index);
  virtual std::int32_t SetNearestDiameter(double x);
  virtual std::int32_t HotPointsDone(std::int32_t a, std::int32_t b);
  // The parameter grid of Manway's dialog: a row's value and caption (the cursor is the index of the
  // next child an assembly asks, as text), its allowed values, and a new value (child -1: the object's own).
  virtual bool GetGridRow(std::int32_t row, std::string& cursor, std::string& value, std::string& caption);
  virtual bool GetGridChoices(std::int32_t row, const std::string& child, std::vector<std::string>& choices);
  virtual bool SetGridValue(std::int32_t row, std::int32_t child, const std::string& value);
  virtual std::int32_t GetCaptions(CaptionTexts& texts);
  virtual void GetDiameterList(std::vector<std::string>& list);
  virtual bool IsHole();
  virtual bool ParseParams(const std::string& text);
  virtual bool HasSpcObject();
  virtual std::int32_t GetSpcObjectCount();
  virtual std::int32_t GetSpcSection();
  virtual double GetSpcAttrType();
  virtual std::int32_t FillSpcColumns(std::int32_t index);
  virtual bool CreateSpcObject(dt::reference geometry, std::int32_t index);
  virtual std::int32_t DeleteSpcObjects(dt::reference geometry, const std::string& styleLibrary,
                                        std::int32_t style);
  virtual bool MakeSpcObjects(dt::reference geometry);
  virtual bool ReservedOperation(std::int32_t value);

  // --- Non-virtual ---
  void SetCommand(std::int32_t command) { Common().command = command; }
  // The interactive insertion: the dialog, then copies placed with the cursor (or, when editing
  // without NEWPLACE, the edited object rebuilt where it stood), their specification objects and
  // position leaders.
  void Insert();
  // Re-creates an edited thing at its stored placement; true when no specification object was made.
  bool PlaceStored(dt::PhantomRecord& phantom);
  CommonBlock& Common() { return *block_; }
  const CommonBlock& Common() const { return *block_; }
  double Angle() const { return block_->angle; }
  std::int16_t View() const { return block_->view; }

  // Fields, in the order both libraries know them.
  THostPoint* HostLink = nullptr;
  dt::reference MacroHandle = 0;
  std::uint8_t DialogCopy = 0;
  std::int32_t DrawLevel = 1;
  std::string HotPointText;
  std::uint8_t EditMode = 0;
  dt::reference PlacedGroup = 0;
  std::uint8_t AngleOff = 0;
  std::uint8_t NeedsRedraw = 0;   // Manway's preview must be rebuilt before it is painted
  std::uint8_t OutlineRequest = 0;
  double HostSize1 = 0;
  double HostSize2 = 0;

 protected:
  // A class with a part of its own keeps the whole stored block and points the base at its start.
  void BindBlock(CommonBlock* block) { block_ = block; }
  // In edit mode: reads the block of the macro under edit when its size is exactly the class's,
  // and then its stored placement. False when the thing must start from its defaults.
  bool ReadEditedBlock();
  // Copies the class's own part of the stored block from a thing of the same size (through the
  // virtual interface: the source may come from the other module). False when the sizes differ.
  bool CopyOwnPart(const TabstractThing& source);
  // The text of the last hot-point answer, kept so that the pointer handed out stays valid.
  std::int32_t AnswerText(std::string text, const char*& out);

 private:
  CommonBlock ownBlock_{};
  CommonBlock* block_ = &ownBlock_;
};

// The callbacks of the host's placement and cursor processes; they reach the thing through
// CurrentThing. 1: go on, 0: end the process.
int PlacementCallback(int command, double* x, double* y, double* angle, dt::RequestInfo* request, void* phantom,
                      int dynamic);
int CursorCallback(int command, double* x, double* y, dt::RequestInfo* request, void* phantom, int dynamic);
// Places the thing's macro at (x, y) turned by angle through the active document's automation
// (nothing while it has no macro).
void SetPlacementByAutomation(TabstractThing& thing, double angle, double y, double x);
// The specification objects tied to a placed group, in the host's order.
std::vector<dt::reference> SpcObjectsOf(dt::reference group);
// Asks for a position leader of a specification object (pick one, make one, or none) and links it.
void AttachPosLeader(dt::reference spcObject);

// The rod-shaped fasteners (bolts, studs) answer the length questions of a joint.
class TBasePart : public TabstractThing {
 public:
  virtual double SmoothLengthUp();
  virtual double SmoothLengthDown();
  virtual double LowerThreadLength();
  virtual double UpperThreadLength();
  virtual double SmoothLength();
  virtual double RemainingLength(double x);
  virtual bool FitLength(double p1, double p2, double p3);
  virtual void GetThreadSize(double& d, double& pitch);
  virtual bool ReservedPartOperation();
  virtual double GetNominalDiameter();
  virtual double MatchDiameter(double x);
};

}  // namespace boltset
