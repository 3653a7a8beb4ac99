#pragma once

#include <atomic>
#include <cstdint>

#include "girdex/joints/copied_joint_ids.h"
#include "hostapi/lib_external_object.h"

namespace girdex {

// The object through which the host tells Girdex that its macros were changed with the host's own
// tools. A member's copy becomes a member of its own at once, so the copy of a joint between copied
// members finds them where they stand, and a joint's copy a joint of its own; everything else needs
// nothing done. The host asks one object for all the macros of one use of its tool, so the object
// holds the ids that use gives the copied joints.
class ExternalObject final : public dt::ILibExternalObject {
 public:
  dt::com::HResult QueryInterface(dt::com::Iid iid, void** out) override;
  std::uint32_t AddRef() override { return ++count_; }
  std::uint32_t Release() override;

  std::int32_t SelectionChanged() override;
  std::int32_t Edited4() override { return 1; }
  std::int32_t Edited5() override { return 1; }
  std::int32_t Edited6() override { return 1; }
  std::int32_t Edited7() override { return 1; }
  std::int32_t Edited8() override { return 1; }
  std::int32_t Edited9() override { return 1; }

 private:
  ~ExternalObject() = default;
  std::atomic<std::uint32_t> count_{0};
  CopiedJointIds copiedJointIds_;
};

// The export's work: for kind 2 a new ExternalObject with one reference in `out`.
void LibObjectEntry(int kind, int type, void** out);

}  // namespace girdex
