#pragma once

#include <memory>
#include <vector>

#include "boltset/core/abstract_thing.h"

// A thing made of other things: an ordered list of owned children drawn together into one macro,
// later levels hiding what earlier ones drew. The fastener joint and Manway's assemblies derive
// from it; like the base, its virtual operations keep their order across the two modules.

namespace boltset {

class TAssembly : public TabstractThing {
 public:
  TAssembly();
  ~TAssembly() override;

  // Overridden base operations.
  void Assign(const TabstractThing& source) override;
  void* GetParamData() override;
  std::int32_t GetParamSize() override;
  std::int32_t GetBaseParamSize() override;
  std::int32_t Update() override;
  void SetView(std::int16_t view) override;
  void Draw(dt::reference& group) override;
  std::int32_t HotPointsDone(std::int32_t a, std::int32_t b) override;
  bool MakeSpcObjects(dt::reference geometry) override;

  // --- The operations assemblies add, in their fixed order ---
  // Base creation, no children, no drawing levels, the axis drawn, specification objects as CSPC says.
  virtual void Create(std::int32_t kind);
  virtual void MoveUp(std::int32_t index);
  virtual void MoveDown(std::int32_t index);
  virtual void SetPosition(double x, double y) = 0;
  virtual void Insert() = 0;
  // Stores the block and places the macro at the stored point; 1.
  virtual std::int32_t PlaceStored(dt::PhantomRecord& phantom);

  // --- Non-virtual ---
  using TabstractThing::Create;
  // The macro at (x, y) turned by angle (while it has one).
  void SetPosition(double angle, double x, double y);
  // Appends a child (drawn without its own axis, in the assembly's view); its index, -1 for none.
  std::int32_t AddThing(std::unique_ptr<TabstractThing> thing);
  std::int32_t Add(std::unique_ptr<TabstractThing> thing) { return AddThing(std::move(thing)); }
  // Inserts a child before index (0 .. count - 1, at most 255); nothing otherwise.
  void InsertThingAt(std::int32_t index, std::unique_ptr<TabstractThing> thing);
  TabstractThing* GetThing(std::int32_t index) const;
  bool DeleteThing(std::int32_t index);
  std::int32_t GetCount() const { return static_cast<std::int32_t>(children_.size()); }
  void ClearThings();

 protected:
  // Exchanges two children (both inside the list).
  void SwapThings(std::int32_t a, std::int32_t b);
  // Clears from the group, inside the assembly's macro, what the outline group encloses; the
  // outline goes.
  void ClearInside(dt::reference group, dt::reference outline);
  // Clears what the child's outline covers where the child stands.
  void ClearUnder(TabstractThing& child, dt::reference group);
  // Draws the child where it stands into the assembly's macro.
  void DrawChildIntoMacro(TabstractThing& child);

 private:
  std::vector<std::unique_ptr<TabstractThing>> children_;
};

}  // namespace boltset
