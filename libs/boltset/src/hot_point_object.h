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

  std::int32_t QueryInterface(const char* iid, void** out) override;
  std::int32_t AddRef() override;
  std::int32_t Release() override;
  std::int32_t Prepare(std::int32_t value) override;
  std::int32_t HotPointsDone(std::int32_t a, std::int32_t b) override;
  std::int32_t GetHotPoint(dt::LibHotPoint& point, std::int32_t index) override;
  std::int32_t HotPointMoved(double x, double y, std::int32_t index) override;
  std::int32_t GetHotPointText(std::int32_t index, const char*& text) override;
  std::int32_t Busy() override;
  std::int32_t Notify(std::int32_t value) override;

  TabstractThing* Thing() { return thing_.get(); }

 private:
  ~ParHPoint();

  std::int32_t references_ = 1;
  std::unique_ptr<TConfig> config_;
  std::unique_ptr<TabstractThing> thing_;
};

// LibObjInterfaceEntry: for kind 1 a hot-point object for the type (with one reference), else none.
void MakeLibObject(int kind, int type, dt::ILibHPObject** out);

}  // namespace boltset
