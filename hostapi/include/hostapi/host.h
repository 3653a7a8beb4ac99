#pragma once

#include <string>

#include "hostapi/export.h"
#include "hostapi/types.h"

// The host as a whole: window, folders, texts, result codes, help.

namespace dt {

DT_API int MainWindow();                // handle of the host's main window (never 0 while the host runs)
DT_API void EnableTaskAccess(int on);   // 0 disables the host's windows around a modal form, 1 enables
DT_API bool TaskAccessEnabled();
// Converts a library text through the host's translation table; writes it cut to size bytes (Windows-1251
// count) and returns true when the host had a translation, false when the text stays as it was.
DT_API bool ConvertLibText(const std::string& text, std::string& out, int size);
DT_API std::string FullPathOf(int folderKind, const std::string& name);
// A folder of the libraries (folder kind 1) the run may write beneath: its own copy beside its
// settings folder, made on first ask; the installed one when the run keeps no settings of its own.
DT_API std::string WritableLibsFolder(const std::string& name);
// A full path made relative to a host folder, with Windows separators ("Valvia\\Valvia.dtw" for a
// library under the libs folder); a path outside the folder climbs out of it ("..\\x.dtw"); empty for an
// empty path or an unknown folder kind.
DT_API std::string RelativePathOf(int folderKind, const std::string& path);
// A file path as a library keeps it in its own stored bytes (names, parameter blocks, attributes), so
// that the drawing opens on another machine and tells nothing of this one's folders: a file in the libs
// folder relative to it with Windows separators ("Dadezuvo\\Catalog\\ЭО\\Кабели.lfr"); others as given.
DT_API std::string KeptLibsPath(const std::string& path);
// The file a kept path names in this installation, read as documents' own paths are: a relative one
// in the libs folder; an absolute one of another installation that passes through a "libs" folder
// whose rest this libs folder holds, there; others as given.
DT_API std::string LibsPathHere(const std::string& kept);
// The background colour of the host's drawing windows, 0xRRGGBB.
DT_API int BackgroundColor();
// Sixteen bytes of a new identity (a GUID's random part). Random, but repeatable in a scripted run
// (a fixed sequence from the run's start), so that a run writes the same documents every time.
DT_API void NewIdentity(unsigned char* bytes16);
DT_API int ResultCode();  // 0 = none pending
DT_API void ResetResultCode();
DT_API void SetResultCode(int code);
DT_API void HelpRequest(const std::string& file, int command, int topic);

}  // namespace dt
