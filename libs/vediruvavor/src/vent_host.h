#pragma once

#include <string>
#include <string_view>

namespace vent {

// The few host and system services the frame reaches, behind one seam so that the frame runs
// against a stand-in in tests and the host calls it still lacks can be added in one place.
class VentHost {
 public:
  virtual ~VentHost() = default;
  // The full path of a name in one of the host's folders (kinds as the host numbers them).
  virtual std::string FullPath(int kind, std::string_view name) const;
  virtual bool FileExists(std::string_view path) const;
  virtual std::string CurrentFolder() const;
  // The folder of the library's own module.
  virtual std::string ModuleFolder() const;
  virtual void Error(const std::string& text);
  // The host's end-of-command call.
  virtual void EndOfCommand() {}
};

// The host in use; a default one answers until SetVentHost installs another (nullptr restores it).
VentHost& Host();
void SetVentHost(VentHost* host);

}  // namespace vent
