#pragma once

#include <cstdint>
#include <memory>

#include "boltset/core/hot_point_wrapper.h"

namespace manway {

// Manway's hot-point object: a cover for its types, else an assembly whose stored block gives its
// kind. Boltset stays loaded for the object's life, since an assembly's fasteners are Boltset's. An
// error of a forwarded call shows the call's failure text ("Complete", "GetHPoint", "Set",
// "GetText") and goes to the host.
class ParHPoint final : public boltset::HotPointWrapper {
 public:
  ParHPoint(std::unique_ptr<boltset::TConfig> config, int type);
  // Adopts a thing already made (Boltset is not loaded for it).
  ParHPoint(std::unique_ptr<boltset::TConfig> config, std::unique_ptr<boltset::TabstractThing> thing);

 protected:
  void Failed(const char* where, std::exception_ptr error) override;

 private:
  ~ParHPoint() override;

  std::uintptr_t boltset_ = 0;
};

// LibObjInterfaceEntry: for kind 1 a hot-point object for the type (with one reference), else none;
// the settings are loaded either way ("CreateConfig" when that fails; the entry goes on).
void MakeLibObject(int kind, int type, dt::ILibHPObject** out);

}  // namespace manway
