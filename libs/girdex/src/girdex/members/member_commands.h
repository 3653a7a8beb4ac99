#pragma once

// The member commands: new members (1, and by sample 58), the host's edit of a member (1) and their
// deletion (14), the rebuild of a view's members (6).
namespace girdex {

class CopiedJointIds;

void RunProfileCommand();
void ProfileBySample();
void DeleteProfiles();
// Command 6: the members of the current view built again.
void RebuildViewMembers();
// The host's copy of a member, the macro under edit after the copy tool: it becomes a member of its
// own where it stands (new ids, a copy of the source's marking line there with the source's
// requests under the copy's ids of their joints, the working ends of that line), as its first edit
// would make it. False, with nothing done, for the source itself (a move), a member already its own
// and any other macro.
bool OwnCopiedMember(CopiedJointIds& jointIds);

}  // namespace girdex
