#pragma once

// The host's copy of a joint, the macro under edit after the copy tool: it becomes a joint of its
// own where it stands, as its first edit would make it. Its block and attribute take the id the
// copy gives its source (the one its copied members' requests take) and the point its macro holds;
// a contour joint's copied contour, holding that point, takes the id too. Nothing else of the
// block changes. False, with nothing done, for the source itself (a move), a joint already its own
// and any other macro.
namespace girdex {

class CopiedJointIds;

bool OwnCopiedJoint(CopiedJointIds& jointIds);

}  // namespace girdex
