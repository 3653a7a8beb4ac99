#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "hostapi/automation.h"

namespace symdoc {

using dt::automation::IParamStruct;

// How a symbol is being made.
inline constexpr int kInputCursor = 1, kInputStrain = 2, kInputReEdit = 3, kInputHotPoints = 4, kInputReplaceView = 5;
// The host's command of a given point; the phantom's property holding the group it shows.
inline constexpr int kCommandPoint = -1;
inline constexpr int kPhantomGroupProperty = 2;
// The object of ReadParams that lays out the default value array.
inline constexpr std::int32_t kDefaults = -1;
// Radians from the host's degrees and back.
inline constexpr double kDegreesPerRadian = 57.29577951308232, kRadiansPerDegree = 0.017453292519943295;
// The attribute the plan library gives a stored object (its number).
inline constexpr double kObjectNumberKey = 120176724577.0;

// The kinds of the value array's items, by the variant property that holds them.
enum class ItemKind : int { kText = 2, kShort = 3, kInteger = 4, kLong = 5, kDouble = 7 };

// A hot point as a symbol gives it: (x, y) in its own frame, and at bytes 20 and 24 a cursor of the
// library's module for that point.
struct HotPointRecord {
  double x = 0, y = 0;
  std::int32_t reserved = 0;
  std::int32_t cursor = 0;
  const void* module = nullptr;
};
static_assert(offsetof(HotPointRecord, cursor) == 20 && offsetof(HotPointRecord, module) == 24);

// A stored block's items after the base's, read by their kinds: each at its index in the array of its
// kind (texts, doubles or the integers of every width), the other arrays holding 0 or "" there.
struct BlockItems {
  std::vector<std::string> texts;
  std::vector<double> doubles;
  std::vector<std::int32_t> ints;
};

// The parameter record of a symbol; each symbol's record derives from it and appends its values.
class CElementData {
 public:
  CElementData();
  virtual ~CElementData();
  virtual void SetPoint(double* px, double* py);
  virtual void SetPointXY(const double point[2]);
  // The base has no second point: the zero vector.
  virtual void SetSecondPoint(double out[2], double* px, double* py, int flag);
  virtual int ParamIndex(const int* i) const { return paramBase + *i; }
  virtual bool ReadParams(std::int32_t object);
  virtual bool SaveParams(std::int32_t object, bool place);

  // The value array of the block; empty before ReadParams laid it out or read it.
  std::shared_ptr<dt::automation::IValueArray> Values() const;
  // Items of the value array; Get* are false past the end or for an item of another kind.
  void Append(ItemKind kind, const dt::automation::PropertyValue& value);
  void Put(int i, ItemKind kind, const dt::automation::PropertyValue& value);
  bool GetDouble(int i, double& value) const;
  bool GetInt(int i, ItemKind kind, std::int32_t& value) const;
  bool GetText(int i, std::string& value) const;
  // The default value array of a record of fixed items: one "" or 0 of each kind, in order.
  void AppendDefaults(std::span<const ItemKind> kinds);
  // A stored block is outside input: false unless it holds exactly these items after the base's,
  // each of its kind.
  bool ReadItems(std::span<const ItemKind> kinds, BlockItems& items) const;

  std::uint8_t skipSignatureCheck = 0;
  std::int32_t attrId = -1;
  std::int32_t paramBase = 0;
  std::int32_t layer = -1;
  std::int32_t typeCode = 0;
  std::int32_t hotPointCount = 0;
  double x = 0, y = 0;
  std::int32_t inputType = 0;
  std::int32_t obj = -1;
  double angle = 0;
  std::shared_ptr<IParamStruct> userParams;

 private:
  bool Item(int i, ItemKind kind, dt::automation::PropertyValue& value) const;
};

// The base of every symbol: drawn into a temporary group that is the phantom and becomes the
// document's macro object, stored with its parameter block.
class CElement {
 public:
  explicit CElement(std::unique_ptr<CElementData> record);
  virtual ~CElement();
  virtual void BeginHotPointEdit() {}
  virtual void EndHotPointEdit() {}
  virtual int OnCursor(int cmd, double* px, double* py, IParamStruct* info, IParamStruct* phantom, int dynamic);
  virtual int OnStrain(int cmd, double* px, double* py, IParamStruct* info, IParamStruct* phantom, int dynamic);
  virtual void Redraw(bool place);
  virtual bool SetObject(std::int32_t object);
  virtual void AfterInput() {}
  // A symbol whose AfterInput makes its object again: the rebuild only deletes the old one.
  virtual bool RebuiltByAfterInput() const { return false; }
  virtual int HotPointOperation8() { return 0; }
  virtual int HotPointOperation3(int) { return 1; }
  virtual int EndHotPointMove(int, int) { return 1; }
  virtual int GetHotPoint(void*, int) { return 1; }
  virtual int SetHotPoint(const void*, int) { return 1; }
  virtual int GetHotPointText(int, char**) { return 1; }
  virtual int HotPointOperation9(int) { return 1; }
  virtual void PreparePrompt(IParamStruct& request, int phase) = 0;
  virtual void Draw() = 0;

  dt::reference BuildGroup(bool deleteOld, bool place, int mode);
  void Store(bool save, bool placeArg, bool storeGroup);
  void Start(bool arg);
  void ClearGroup();
  void StartCursor(int requestMode, double a, double b, double c, double d);
  void StartStrain();

  CElementData& Data() { return *data; }

  std::unique_ptr<CElementData> data;
  dt::reference group = 0;
  std::uint8_t skipDraw = 0;
  // Set when a callback ended the input (answered 0).
  bool inputEnded = false;
};

// Callbacks of the symbols' inputs, by export name.
inline constexpr const char* kCursorCallback = "CALLBACKPROCCURSOR";
inline constexpr const char* kStrainCallback = "CALLBACKPROCSTRAIN";

}  // namespace symdoc
