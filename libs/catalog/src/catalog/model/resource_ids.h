#pragma once

#include <cstdint>

// The numbers a catalogue plug-in is known by.
namespace catalog::ids {

inline constexpr unsigned kCommandMenu = 4000;        // menu resource of the commands
inline constexpr int kToolbarList = 4011;             // toolbar list resource
inline constexpr int kTitleString = 4011;             // the title, as LIBRARYNAME answers it
inline constexpr int kNoDocumentString = 3005;        // the library context's message
inline constexpr int kFirstButtonBitmap = 1000;       // bitmap of command N: 1000 + N
inline constexpr int kSubToolbarBase = 1000;          // list a button opens: 1000 + its command

inline constexpr int kDtObjectCommand = 101;          // the catalogue library's command taking a section
inline constexpr int kLibraryFolderKind = 1;          // host folder kind of the libraries
inline constexpr int kSystemFolderKind = 0;           // host folder kind of the host's system files
inline constexpr int kAttachedHostCall = 1;           // argument of host call 69 after the first binding

}  // namespace catalog::ids
