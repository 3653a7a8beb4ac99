#pragma once

// The member commands: new members (1, and by sample 58), the host's edit of a member (1) and their
// deletion (14).
namespace girdex {

void RunProfileCommand();
void ProfileBySample();
void DeleteProfiles();

}  // namespace girdex
