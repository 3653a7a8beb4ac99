#pragma once

#include <string>

#include "hostapi/export.h"

// Paths a document keeps, written so that the drawing opens on another installation. A file inside
// one of the installation's folders (libs, settings, templates) is written relative to the root as a
// standard installation lays them out ("libs/Zavizadu/Sys\zavizadu.lat", "sys/graphic.lyt": the
// folder's name, then the rest as the path had it), and read back against the folders of the running
// installation; so one installation writes the same bytes whatever its path, and reads back the very
// path it had. A library reference inside the libs folder is written as the host keeps library
// references, relative to that folder ("Boltset\Boltset.dtw"), and stays so: the host takes it in the
// libs folder when it loads it. A folder set relative (a run's settings folder inside a relative
// output folder) and a relative path are taken where the working folder puts them. Paths elsewhere
// and names without a folder stay as they are.
//
// Older documents hold absolute paths into some installation: one that is not in this installation
// and passes through a "libs" folder is taken from there on in this installation's libs folder. Older
// ones also hold paths, relative or absolute, into the settings folder of the run that wrote them: one
// that passes through a folder named "sys" or "settings" whose rest this settings folder holds is
// taken here.

namespace host::persist {

// What a document file keeps for a file path, and the path a kept one names here.
DT_API std::string PortableFile(const std::string& path);
DT_API std::string InstalledFile(const std::string& kept);

// The same for a library reference (a macro's library, a user-parameter record's library).
DT_API std::string PortableLibrary(const std::string& path);
DT_API std::string InstalledLibrary(const std::string& kept);

}  // namespace host::persist
