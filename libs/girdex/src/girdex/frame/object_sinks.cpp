#include "girdex/frame/object_sinks.h"

#include "girdex/joints/deleted_joints.h"
#include "libkit/macro_delete_sink.h"

namespace girdex {
namespace {

// Every document, macros only: joints are macros.
libkit::MacroDeleteSink sink(&JointMacroGoing, &JointMacroGone);

}  // namespace

bool AdviseObjectSinks() { return sink.Advise(); }

void UnadviseObjectSinks() {
  sink.Unadvise();
  ForgetGoingJoints();
}

}  // namespace girdex
