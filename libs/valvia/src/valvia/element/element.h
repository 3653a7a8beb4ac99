#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "valvia/element/element_block.h"
#include "hostapi/types.h"

namespace valvia {

// Element modes.
inline constexpr int kModeNew = 0;
inline constexpr int kModeEdit = 1;
inline constexpr int kModePipeDock = 2;    // attached at a connection point of a pipeline
inline constexpr int kModePipePoints = 3;  // fitted between picked points of a pipeline
inline constexpr int kModePipeOther = 4;

// Preview kinds of the parameter dialog.
inline constexpr int kPreviewGroup = 0;
inline constexpr int kPreviewSlide = 1;
inline constexpr int kPreviewNone = 2;

inline constexpr int kMaxSpcObjects = 4;

// The base of every element: fittings, valves and pipes. One object lives for one command. The base
// keeps the element's state and its parameter block (header + the class's record, one contiguous
// byte block stored with the macro object and kept as the command's defaults), draws the element into
// a group with its base point at the origin, places it, and makes its specification objects.
class CElement {
 public:
  CElement();  // needs the current configuration
  virtual ~CElement();
  CElement(const CElement&) = delete;
  CElement& operator=(const CElement&) = delete;

  // --- virtual operations, in slot order
  virtual bool IsValid() const { return valid_ != 0; }
  virtual std::string GetName() const;
  virtual void SetMode(int mode) { mode_ = mode; }
  virtual bool CanView(int view) const = 0;
  virtual bool SetView(int view);
  virtual void SetSectionView(bool section);
  virtual bool CanBasePoint(int index) const = 0;
  virtual bool SetBasePoint(int index);
  virtual bool NextBasePoint();
  virtual bool IsPipe() const { return false; }
  virtual bool FitToPoints(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/, double /*angle*/, int /*strict*/) {
    return false;
  }
  virtual bool GetBasePos(int index, BasePosition& position) = 0;
  virtual bool GetDockParams(int index, PipeParams& params, bool byOuterDiameter) = 0;
  virtual bool CanTrend(bool value) = 0;
  virtual bool SetTrend(bool value);
  virtual bool FlipTrend();
  virtual bool CanAxis() const = 0;
  virtual bool SetAxis(bool value);
  virtual bool CanSpc() const = 0;
  virtual bool SetSpc(bool value);
  virtual int GetSpcSection() const { return 1; }
  virtual int GetSpcCount() const { return 1; }
  virtual int GetMenuId() const { return 0; }
  virtual int GetRequestExtra() const { return 0; }
  virtual bool Edit() = 0;
  virtual bool FitToPipeLine(float dy, float s, float p, int environment, float ds, float d, float dnTolerance,
                             std::uint8_t chosen, std::uint8_t byOuterDiameter) = 0;
  virtual dt::reference MakePreviewGroup();
  virtual int GetPreviewSlide() const { return 0; }
  virtual int GetPreviewKind() const { return kPreviewNone; }
  virtual bool IsNotWaterGasPipe() const { return false; }
  virtual dt::reference MakeSpcObject(dt::reference* out, dt::reference group);
  virtual int GetPickCount() const { return 2; }
  virtual bool FitToThreePoints(float /*along1*/, float /*along2*/, double /*x1*/, double /*y1*/, double /*x2*/,
                                double /*y2*/, double /*angle*/) {
    return false;
  }
  virtual void Draw(int view) = 0;
  virtual void DrawPreview(int /*view*/) {}
  virtual int GetParamSize() const { return 0; }
  virtual bool FillSpcObject() { return false; }

  // --- the class's record: its bytes inside the block
  virtual std::uint8_t* ParamData() { return nullptr; }
  const std::uint8_t* ParamData() const { return const_cast<CElement*>(this)->ParamData(); }

  // --- state
  int GetMode() const { return mode_; }
  int GetCommand() const { return command_; }
  void SetCommand(int command) { command_ = command; }
  int GetView() const { return header_.view; }
  int GetBasePoint() const { return header_.basePoint; }
  bool GetTrend() const { return (header_.flags & kFlagTrend) != 0; }
  bool GetAxis() const { return (header_.flags & kFlagAxis) != 0; }
  bool GetSpc() const { return (header_.flags & kFlagSpc) != 0; }
  void SetValid(bool valid) { valid_ = valid ? 1 : 0; }
  PipeParams& GetPipeParams() { return pipeParams_; }
  const ElementHeader& Header() const { return header_; }
  dt::reference MacroObject() const { return macro_; }
  dt::reference Group() const { return group_; }
  bool Built() const { return built_ != 0; }
  int SpcCount() const { return spcCount_; }

  void CopyFrom(const CElement& other);
  int GetBlockSize() const { return static_cast<int>(kHeaderSize) + GetParamSize(); }
  // The whole block: header and the class's record.
  std::vector<std::uint8_t> Block() const;
  // Takes a block of exactly GetBlockSize bytes.
  void SetBlockBytes(const std::uint8_t* bytes);

  void SaveDefaults();
  void LoadDefaults();
  void StoreInObject();
  // Reads the block stored with an object (0: the object under edit, only in mode 1).
  bool ReadFromObject(dt::reference object);

  bool MakeGroup(dt::reference& group, dt::reference& macro);
  bool RebuildPhantom(dt::reference& group);
  void DeleteGroup();
  dt::reference Place(double x, double y, double angle);
  bool EditInPlace(double x, double y, double angle);

  bool CreateSpcObjects();
  void AttachPosLeaders();

 protected:
  ElementHeader header_{};

 private:
  std::int32_t spcCount_ = 0;
  PipeParams pipeParams_{};
  std::uint8_t valid_ = 1;
  std::uint8_t built_ = 0;
  std::int32_t mode_ = kModeNew;
  std::int32_t command_ = 0;
  dt::reference macro_ = 0;
  dt::reference group_ = 0;
};

// The view a block older than version 3 meant by its old view code.
int OldViewToView(int command, int oldView);

// The specification objects of the last placement, shared by CreateSpcObjects and AttachPosLeaders.
dt::reference* SpcTable();

}  // namespace valvia
