#include "girdex/frame/delete_sink.h"

#include "girdex/joints/deleted_joints.h"
#include "libkit/macro_delete_sink.h"

namespace girdex {
namespace {

// Every document, macros only: joints are macros.
libkit::MacroDeleteSink sink(&JointMacroGoing, &JointMacroGone);

}  // namespace

bool AdviseDeleteSink() { return sink.Advise(); }

void UnadviseDeleteSink() {
  sink.Unadvise();
  ForgetGoingJoints();
}

}  // namespace girdex
