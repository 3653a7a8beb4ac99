#pragma once

#include <memory>

#include "core/abstract_thing.h"
#include "core/config.h"
#include "hostapi/lib_object.h"

namespace boltset {

// The object the host holds while it edits a macro's hot points: a thing of the macro's type, which
// reads the edited macro's block itself, and the settings it works with. Both go when the host
// lets the last reference go.
class ParHPoint final : public dt::ILibHPObject {
 public:
  ParHPoint(std::unique_ptr<TConfig> config, int type);

  dt::com::HResult QueryInterface(dt::com::Iid iid, void** out) override;
  std::uint32_t AddRef() override;
  std::uint32_t Release() override;
  std::int32_t BeginEdit(std::int32_t value) override;
  std::int32_t HotPointsDone(std::int32_t a, std::int32_t b) override;
  // `point` is a dt::LibHotPoint.
  std::int32_t GetHotPoint(void* point, std::int32_t index) override;
  std::int32_t SetHotPoint(const void* point, std::int32_t index) override;
  // `text` holds dt::kHotPointHintSize bytes.
  std::int32_t GetHotPointHint(std::int32_t index, char* text) override;
  std::int32_t EndEdit() override;
  std::int32_t Refresh(std::int32_t value) override;

  TabstractThing* Thing() { return thing_.get(); }

 private:
  ~ParHPoint() override;

  std::uint32_t references_ = 1;
  std::unique_ptr<TConfig> config_;
  std::unique_ptr<TabstractThing> thing_;
};

// LibObjInterfaceEntry: for kind 1 a hot-point object for the type (with one reference), else none.
void MakeLibObject(int kind, int type, dt::ILibHPObject** out);

}  // namespace boltset
