/*
 * The joint is accepted exactly when its GetCount is above zero.
 */
#include "joint/joint_dialog.h"

namespace boltset {

bool RunJointDialog(TAssmFix& working) { return working.GetCount() > 0; }

}  // namespace boltset
