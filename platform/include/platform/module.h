#pragma once

#include <string>
#include <string_view>

#include "platform/export.h"

namespace platform {

// A loaded shared object (a plug-in or another library), closed when the Module goes.
// The path may be written the Windows way ("Rizizi\\Rizizi.dtw") and is resolved
// case-insensitively; a bare name that is no file here goes to the system loader's search
// ("libm.so.6"). Symbols are bound at once and kept local to the module; an export is found only in
// the module itself, never in a module it depends on (as on Windows).
class PLATFORM_API Module {
 public:
  Module() = default;
  explicit Module(std::string_view path);
  ~Module();
  Module(Module&& other) noexcept;
  Module& operator=(Module&& other) noexcept;
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

  // Opens another module (closing the current one); false with Error() set on failure.
  bool Open(std::string_view path);
  // Takes one more reference on a module the process has already loaded, found by its file name
  // (case ignored, any folder); loads nothing. False when no such module is loaded.
  bool OpenLoaded(std::string_view fileName);
  void Close();

  bool IsOpen() const { return handle_ != nullptr; }
  explicit operator bool() const { return IsOpen(); }

  // The address of an export by its name; null (and Error() set) when it is missing.
  void* Symbol(std::string_view name) const;

  // The export as a function pointer type: `auto f = m.Function<int (*)(int)>("LIBRARYENTRY");`
  template <typename F>
  F Function(std::string_view name) const {
    return reinterpret_cast<F>(Symbol(name));
  }

  // The file that was opened, as found on disk.
  const std::string& Path() const { return path_; }
  // What went wrong last, in plain words; empty after success.
  const std::string& Error() const { return error_; }
  // The same as the system's error number of a module call, for messages that show it: 126 no
  // such module file, 127 no such export, 193 a file that is no loadable module; 0 after success.
  int ErrorCode() const { return errorCode_; }

 private:
  void* handle_ = nullptr;
  std::string path_;
  mutable std::string error_;
  mutable int errorCode_ = 0;
};

inline constexpr int kModuleNotFound = 126;
inline constexpr int kExportNotFound = 127;
inline constexpr int kNotAModule = 193;

// The file of the loaded module that holds the address (a function or variable of it), by the path
// it was loaded by made whole, links kept (its real path when a ".." after a link makes that name
// another file); empty when no module holds it. A plug-in finds the folder it was loaded from with
// ExtractFileDir(ModulePathOf(reinterpret_cast<const void*>(&SomeFunctionOfIt))).
PLATFORM_API std::string ModulePathOf(const void* addressInModule);

// The module of that file name (case ignored) among those the process has loaded, with a reference of
// its own; not open when none is loaded.
PLATFORM_API Module FindLoadedModule(std::string_view fileName);

}  // namespace platform
