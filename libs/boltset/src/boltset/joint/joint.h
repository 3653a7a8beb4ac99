#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "boltset/core/assembly.h"
#include "boltset/joint/joint_block.h"

// The fastener joint (command 4021): a base element (bolt or stud) with nuts, washers and holes
// stacked on it, top first. It fits the base's thread length to the clamped packet and to what is
// stacked on it, draws itself as one macro with hidden parts cut away, stores the whole stack in
// its block and keeps named sets of stacks.

namespace boltset {

class TApperture;

class TAssmFix : public TAssembly {
 public:
  TAssmFix();

  // --- Overrides ---
  void CreateFromParam(const fAnyThingParam& param) override;
  bool Edit() override;
  void Assign(const TabstractThing& source) override;
  std::int32_t GetParamSize() override;
  std::int32_t StoreParams() override;
  void SetView(std::int16_t view) override;
  void Draw(dt::reference& group) override;
  void DrawOutline(dt::reference& group) override;
  bool DrawAxis(dt::reference& group) override;
  bool SetDiameter(double x) override;
  std::int32_t SetLength(double value) override;
  std::int32_t HotPointMoved(double x, double y, std::int32_t index) override;
  std::int32_t GetHotPointText(std::int32_t index, const char*& text) override;
  std::int32_t GetHotPoint(HotPointRecord& record, std::int32_t index) override;
  void Create(std::int32_t kind) override;
  void MoveUp(std::int32_t index) override;
  void MoveDown(std::int32_t index) override;
  void SetPosition(double x, double y) override;
  void Insert() override;
  std::int32_t PlaceStored(dt::PhantomRecord& phantom) override;
  using TAssembly::SetPosition;

  // --- The stack ---
  bool SetBaseElement(std::int32_t id);
  bool AddAbove(std::int32_t id);
  bool AddBelow(std::int32_t id);
  bool RemoveElement(std::int32_t index);
  bool FlipElement(std::int32_t index);
  void BuildFromList(std::int32_t baseIndex, const std::vector<std::int32_t>& ids);
  bool FitElement(std::int32_t index);
  bool FitAll();
  // The stack fitted after the joint took another size, quietly: a packet the user has not fixed
  // that no length of the size can clamp (it was the old size's) starts again as in a new stack.
  // False, the packet as it was, when the stack cannot be fitted at all.
  bool FitNewSize();
  void PlaceAbove(std::int32_t index);
  void PlaceBelow(std::int32_t index);
  double HeightAbove();
  double HeightBelow();
  double HeightSumTo(std::int32_t index);
  double LowerThreadReserve();
  double UpperGap();
  void SetHoleThreadDepth(double depth);
  TBasePart* GetBaseElement() const;
  bool HasUpperThread();
  bool HasLowerThread();
  // Every element at diameter d, on one thread (`AgreeThreads`).
  void SetAllDiameters(double d);
  bool CheckElementSizes(bool remove);
  // One thread for the base, its nuts and its holes. A stud takes the pitch its nuts share (or, with
  // `wanted`, base and nuts take that pitch: the one an edited element was given); a bolt's nuts take
  // the bolt's. The holes take the base's pitch. False, with the stack unchanged but for the holes,
  // when the nuts and the base have no pitch in common.
  bool AgreeThreads(double wanted = 0);
  // Every hole is cut to the base's pitch (a joint read back: its holes' own field is only a record).
  void CutHolesToBase();
  void SetDrawAxisAll(bool on);

  // --- The stored block and the sets ---
  std::vector<std::uint8_t> PackJointBlock();
  // False (after the message) when the bytes are no joint block; the joint is then as it was.
  bool UnpackJointBlock(const std::vector<std::uint8_t>& bytes);
  // The block of a set; nothing when the set does not exist or cannot be read (the latter says so).
  static std::optional<std::vector<std::uint8_t>> LoadSet(const std::string& name);
  // False (after the message) for a name that is no plain file name or a file that cannot be written.
  static bool SaveSet(const std::vector<std::uint8_t>& block, const std::string& name);
  static bool DeleteSet(const std::string& name);
  static std::vector<std::string> GetSetNames();
  // The folder of the set files.
  static std::string SetFolder();

  // The free thread beyond the last nut: 2 mm, or as many pitches of the base as the caller asks.
  double ThreadReserve() const;
  void SetThreadBeyond(double pitches) { threadBeyond_ = pitches; }
  static constexpr double kFreeThread = 2.0;

  JointFields& Fields() { return fields_; }
  std::int32_t BaseIndex() const { return fields_.baseIndex; }
  double Packet() const { return fields_.packet; }
  std::uint8_t FirstClick = 1;

 private:
  TApperture* HoleAt(std::int32_t index) const;
  // The shift along the axis that puts the packet's lower face at y = 0 (views 10 and 11).
  double LowerShift();
  void CutAway(dt::reference group);
  void Redraw();

  JointFields fields_{};
  double threadBeyond_ = 0;  // pitches; 0: kFreeThread (not stored: a caller asks again on every build)
};

// The joint a dialog edits (the dialog reaches it through here).
TAssmFix* EditedJoint();

}  // namespace boltset
