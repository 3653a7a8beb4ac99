#pragma once

// The member commands: new members (1, and by sample 58), the host's edit of a member (1) and their
// deletion (14), the rebuild of a view's members (6).
namespace girdex {

void RunProfileCommand();
void ProfileBySample();
void DeleteProfiles();
// Command 6: the members of the current view built again.
void RebuildViewMembers();

}  // namespace girdex
