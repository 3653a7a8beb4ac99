// A stand-in for the Boltset library's object export, built for Manway's tests: GETOBJ by the
// signature the two libraries share, answering a counted thing for the fastener ids Manway asks for
// and none for any other, and telling the test what it was asked.

#include <cstdint>
#include <vector>

#include "boltset/core/abstract_thing.h"
#include "boltset/core/config.h"
#include "boltset/core/module_state.h"
#include "boltset/core/thing_blocks.h"
#include "hostapi/arrays.h"
#include "hostapi/export.h"

namespace {

int liveThings = 0;
boltset::fAnyThingParam lastRequest{};
std::vector<std::int32_t> lastParts;
const boltset::TConfig* lastConfig = nullptr;

class FakeThing : public boltset::TabstractThing {
 public:
  FakeThing() { ++liveThings; }
  ~FakeThing() override { --liveThings; }
  bool SetDiameter(double d) override {
    Common().jointDiameter = d;
    return true;
  }
  std::int32_t Recalc() override {
    Common().variant = 1;  // marks the recalculation
    return 1;
  }
};

bool Known(std::int32_t type) {
  switch (type) {
    case 4002:
    case 4003:
    case 4004:
    case 4005:
    case 4015:
    case 4016:
    case 4021:
    case 4102: return true;
    default: return false;
  }
}

}  // namespace

DT_LIBRARY_EXPORT std::int32_t GETOBJ(boltset::TabstractThing** thing, boltset::TConfig* config,
                                      const boltset::fAnyThingParam* param) {
  lastRequest = *param;
  lastConfig = config;
  lastParts.clear();
  if (param->parts != nullptr && param->partCount > 0) lastParts.assign(param->parts, param->parts + param->partCount);
  boltset::SetCurrentConfig(config);
  *thing = nullptr;
  if (!Known(param->type)) return 0;
  auto* made = new FakeThing;
  made->Create();
  made->SetCommand(param->type);
  made->Common().view = static_cast<std::int16_t>(param->view);
  *thing = made;
  return 0;
}

// What the last GETOBJ was asked: the request, its parts (up to `capacity`; the count returned) and
// whether it came with settings.
DT_LIBRARY_EXPORT int FakeLastRequest(boltset::fAnyThingParam* request, std::int32_t* parts, int capacity,
                                      int* withConfig) {
  *request = lastRequest;
  *withConfig = lastConfig != nullptr ? 1 : 0;
  const int n = static_cast<int>(lastParts.size());
  for (int i = 0; i < n && i < capacity; ++i) parts[i] = lastParts[static_cast<std::size_t>(i)];
  return n;
}

// Things made and not yet destroyed.
DT_LIBRARY_EXPORT int FakeLiveThings() { return liveThings; }
