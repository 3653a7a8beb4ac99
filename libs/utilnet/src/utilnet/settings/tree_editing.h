#pragma once

#include <string>
#include <vector>

#include "utilnet/settings/lib_param.h"

// Changes the settings sheet makes to the tree: sections and systems added, copied and deleted with
// the current indexes kept on the same entry, the element libraries tested again under a new folder,
// and a library list replaced with its current entry kept by name.

namespace utilnet {

enum class ListEdit { kDone, kEmptyName, kNameTaken, kNoSuchEntry };

// A name equals an entry of the list when the texts are equal with letter case ignored.
bool NameTaken(const std::vector<std::string>& names, const std::string& name);
std::vector<std::string> SectionNames(const CLibParam& root);
std::vector<std::string> SystemNames(const CPart& part);

// A new section of default contents, or a full copy of the section named `source`, under a name no
// section has yet.
ListEdit AddSection(CLibParam& root, const std::string& name);
ListEdit CopySection(CLibParam& root, const std::string& source, const std::string& name);
// Removes the section; the current index stays on the same section (the next one, or the last, when
// the current one goes; -1 when none is left).
ListEdit DeleteSection(CLibParam& root, const std::string& name);

ListEdit AddSystem(CPart& part, const std::string& name);
ListEdit CopySystem(CPart& part, const std::string& source, const std::string& name);
ListEdit DeleteSystem(CPart& part, const std::string& name);

// The element libraries of every section tested again under the new folder: an entry stays when
// its file exists there, the last entry kept becomes current (-1 when none is). False, and nothing
// changed, when the folder is the one already set.
bool ChangeLibraryFolder(CLibParam& root, const std::string& folder);

// Replaces the list of a kind; the entry that was current stays current when it is still listed,
// else the first one is (-1 for an empty list).
void ReplaceLibraryList(CPartLibs& libs, int kind, std::vector<std::string> list);

}  // namespace utilnet
