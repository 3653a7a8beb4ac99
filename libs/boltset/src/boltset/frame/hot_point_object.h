#pragma once

#include <memory>

#include "boltset/core/hot_point_wrapper.h"

namespace boltset {

// Boltset's hot-point object: a thing of the macro's type; errors of its calls go to the host.
class ParHPoint final : public HotPointWrapper {
 public:
  ParHPoint(std::unique_ptr<TConfig> config, int type);

 protected:
  void Failed(const char* where, std::exception_ptr error) override;

 private:
  ~ParHPoint() override = default;
};

// LibObjInterfaceEntry: for kind 1 a hot-point object for the type (with one reference), else none.
void MakeLibObject(int kind, int type, dt::ILibHPObject** out);

}  // namespace boltset
