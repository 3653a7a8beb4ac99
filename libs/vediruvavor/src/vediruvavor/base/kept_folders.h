#pragma once

#include <string>

#include "vediruvavor/base/records.h"

namespace vent {

// The folders a document's records keep (the project folder, the catalogue databases): one inside
// the installation's libs folder relative to it ("Vediruvavor\Projects"), so the drawing names no
// folder of this machine and opens on another installation; one the user picked elsewhere as given.
std::string KeptFolder(const std::string& path);
// The folder a kept one names here, whole: a relative one in this installation's libs folder.
std::string FolderHere(const std::string& kept);

// The project record's folders as a document keeps them, and back as the configuration holds them.
ProjectSettings KeptProjectSettings(const ProjectSettings& block);
void ProjectSettingsHere(ProjectSettings& block);

}  // namespace vent
