#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "appbase/binding/host_binding.h"
#include "appbase/host/obj_walkers.h"
#include "hostapi/automation_params.h"

namespace zavizadu {

// Whether any object of a group, macros descended, meets a probe object: the host's crossings of the
// two, the walk ending at the first object that has one. Objects the host does not take for curves
// (its own rectangles, texts) go to the fallback test when one is given.
class CIntersectionWalker : public appbase::CObjWalker {
 public:
  using Fallback = std::function<bool(dt::reference object)>;

  CIntersectionWalker();
  bool Test(const appbase::DocumentDriver& document, dt::reference group, dt::reference probe,
            const Fallback& fallback = {});
  bool OnObject(const appbase::DocumentDriver& document, dt::reference object) override;

  bool found = false;

 private:
  std::shared_ptr<dt::automation::IValueArray> points_;
  std::vector<dt::reference> macros_;
  dt::reference probe_ = 0;
  Fallback fallback_;
};

}  // namespace zavizadu
