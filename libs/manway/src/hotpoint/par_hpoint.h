#pragma once

#include <cstdint>
#include <memory>

#include "core/abstract_thing.h"
#include "core/config.h"
#include "hostapi/lib_object.h"

namespace manway {

// The object the host holds while it edits a placed cover or assembly by its hot points: a freshly
// built object of the macro's type (which reads the edited macro's block itself) and the settings it
// works with. Boltset stays loaded for the object's life, since an assembly's fasteners are Boltset's.
class ParHPoint final : public dt::ILibHPObject {
 public:
  ParHPoint(std::unique_ptr<boltset::TConfig> config, int type);

  dt::com::HResult QueryInterface(dt::com::Iid iid, void** out) override;
  std::uint32_t AddRef() override;
  std::uint32_t Release() override;
  std::int32_t BeginEdit(std::int32_t value) override;
  std::int32_t HotPointsDone(std::int32_t a, std::int32_t b) override;
  std::int32_t GetHotPoint(void* point, std::int32_t index) override;
  std::int32_t SetHotPoint(const void* point, std::int32_t index) override;
  std::int32_t GetHotPointHint(std::int32_t index, char* text) override;
  std::int32_t EndEdit() override;
  std::int32_t Refresh(std::int32_t value) override;

  boltset::TabstractThing* Thing() { return thing_.get(); }

 private:
  ~ParHPoint() override;

  std::uint32_t references_ = 1;
  std::uintptr_t boltset_ = 0;
  std::unique_ptr<boltset::TConfig> config_;
  std::unique_ptr<boltset::TabstractThing> thing_;
};

// LibObjInterfaceEntry: for kind 1 a hot-point object for the type (with one reference), else none;
// the settings are loaded either way.
void MakeLibObject(int kind, int type, dt::ILibHPObject** out);

}  // namespace manway
