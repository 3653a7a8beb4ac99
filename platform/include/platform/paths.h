#pragma once

#include <string>
#include <string_view>

#include "platform/export.h"

namespace platform {

// Folder kinds of the host installation.
enum FolderKind : int {
  kRootFolder = 0,       // DRAFTON_ROOT, else the parent of the running program's folder
  kLibsFolder = 1,       // <root>/libs
  kTemplatesFolder = 2,  // <root>/templates
  kSysFolder = 3,        // <root>/sys: settings, the registry file
};

// Sets a folder kind (an empty path returns it to its default). Folders 1-3 follow the root
// unless they were set themselves. Unknown kinds are ignored.
PLATFORM_API void SetFolder(int kind, std::string_view path);

// The folder of a kind, without a trailing '/'; empty for an unknown kind.
PLATFORM_API std::string Folder(int kind);
// The folder SetFolder gave a kind; empty while the kind follows its default.
PLATFORM_API std::string FolderSet(int kind);

// A name inside a folder kind ("Rizizi\\Rizizi.dtw"), resolved case-insensitively as far as it
// exists; empty for an unknown kind.
PLATFORM_API std::string FullPath(int kind, std::string_view name);

// Drops every folder set by SetFolder.
PLATFORM_API void ResetFolders();

// The running program's file (/proc/self/exe).
PLATFORM_API std::string ExecutablePath();

// '\\' becomes '/', runs of separators become one (a leading "//" too).
PLATFORM_API std::string NormalizePath(std::string_view path);
// Whether a path starts at a root: the file system's ("/x", and "\\x" as Windows spells it) or a
// Windows drive's ("D:\\x", "D:x"). Every other path is taken from a folder.
PLATFORM_API bool IsAbsolutePath(std::string_view path);

// How WholePath spells the path it gives.
enum class PathSpelling {
  kHere,    // this system's: every '\\' becomes '/'
  // as documents and records store paths: each separator stays as written ('/' or '\\', so a stored
  // Windows spelling such as "/w/libs/Zavizadu/Sys\\zavizadu.lat" keeps its '\\'), both taken as
  // separators for "." and ".."; the working folder a relative path is taken from is joined with '/'
  kStored,
};

// The path made absolute against the working folder and lexically normal, without "." and ".." steps
// or runs of separators ("out", "./out" and "/w/x/../out" name /w/out): one spelling of a path however
// it was given. A drive path stays as it is (no folder of this system holds it). "" when the working
// folder cannot be had.
PLATFORM_API std::string WholePath(std::string_view path, PathSpelling spelling = PathSpelling::kHere);

// The real path of an existing file or folder whose components may differ in case from the
// names on disk (Windows names such as "Load\\Sheetgrid_1.loa"). Exact names are preferred;
// among several case-insensitive matches the first in byte order wins. Empty when none exists.
PLATFORM_API std::string ResolvePath(std::string_view path);

// The path with its longest existing leading part resolved as ResolvePath does and the rest
// kept as written (normalized): where a file that does not exist yet is to be created.
PLATFORM_API std::string ResolvePathForWrite(std::string_view path);

// Case-insensitive existence checks, as on Windows.
PLATFORM_API bool FileExists(std::string_view path);
PLATFORM_API bool DirectoryExists(std::string_view path);

// Creates the folder and its missing parents (existing parts matched case-insensitively).
// True when the folder exists afterwards.
PLATFORM_API bool EnsureFolder(std::string_view path);

// Joins a folder and a name with one '/'.
PLATFORM_API std::string JoinPath(std::string_view folder, std::string_view name);

// Name helpers with the Windows run-time's semantics; both '\\' and '/' separate, and the
// separators of the text are kept as they are.
// "C:\\a\\b.txt" -> "b.txt"
PLATFORM_API std::string ExtractFileName(std::string_view path);
// "C:\\a\\b.txt" -> "C:\\a"; a root keeps its separator ("/x" -> "/", "C:\\x" -> "C:\\").
PLATFORM_API std::string ExtractFileDir(std::string_view path);
// "C:\\a\\b.txt" -> "C:\\a\\" (with the separator)
PLATFORM_API std::string ExtractFilePath(std::string_view path);
// "b.tar.gz" -> ".gz"; "" when the name has no '.'.
PLATFORM_API std::string ExtractFileExt(std::string_view path);
// Replaces the extension of the name (or appends one); `ext` carries its '.', "" removes it.
PLATFORM_API std::string ChangeFileExt(std::string_view path, std::string_view ext);
// The path with exactly one trailing separator ('/' unless the path already uses '\\').
PLATFORM_API std::string IncludeTrailingPathDelimiter(std::string_view path);
// The path without trailing separators (a bare root stays).
PLATFORM_API std::string ExcludeTrailingPathDelimiter(std::string_view path);

}  // namespace platform
