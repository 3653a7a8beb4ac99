#pragma once

#include <cstdint>
#include <span>

#include "draft.h"
#include "draft_copy.h"

namespace rizizi {

// A development whose own stored fields are one packed parameter record `p`: its size, its bytes
// and its copy come from the record. `Self` is the development itself.
template <class Self, class Params>
class CParamsDraft : public CDraft {
 public:
  static constexpr int kExtraSize = sizeof(Params);

  bool Check() override { return true; }
  int GetMode() const override { return 0; }
  int GetExtraSize() const override { return kExtraSize; }
  void CopyFrom(const CDraft& other) override { CopyDraft(static_cast<Self&>(*this), other); }

  Params p;
  double mass = 0;   // kg, from the last development drawn
  double scale = 1;  // chosen for the views

 protected:
  std::span<std::uint8_t> OwnBytes() override { return {reinterpret_cast<std::uint8_t*>(&p), sizeof p}; }
};

}  // namespace rizizi
