#pragma once

namespace girdex {

class Profile;

// The member dialog over a work copy of the member; on OK the copy is handed back. `isNew` enables
// the extra marking lines.
bool RunProfileDialog(Profile& member, void* parent, bool isNew);
// The size dialog over a work copy; on "Выбрать" the copy is handed back.
bool ChooseProfileSize(void* parent, Profile& member);

}  // namespace girdex
