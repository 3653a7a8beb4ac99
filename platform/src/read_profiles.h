#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <string>

#include "platform/ini.h"

namespace platform {

// The profile files read last, each parsed once for as long as its bytes stay what they were: a
// library reads its settings key by key, and each key read would otherwise read and decode the
// whole file again. A file is looked at on every read (opened and its status taken, which also
// makes a network file system look again); its parse is taken as it is while the file's device,
// node, size and change times are unchanged and those times were already older than the clock's
// steps when it was read, otherwise its bytes are read again and compared.
class ReadProfiles {
 public:
  static ReadProfiles& Get();

  // The file at `path` as IniFile loads it; nullptr when it cannot be read.
  std::shared_ptr<const IniFile> Read(const std::string& path);

 private:
  struct Stamp {
    unsigned long long device = 0, node = 0, size = 0;
    long long modified = 0, changed = 0;  // ns
    bool operator==(const Stamp&) const = default;
  };
  struct Entry {
    std::string path;
    Stamp stamp;
    bool settled = false;  // the stamp alone tells a change
    std::string bytes;
    std::shared_ptr<const IniFile> ini;
  };
  static constexpr std::size_t kMostFiles = 16;

  std::mutex mutex_;
  std::list<Entry> entries_;  // the one read last first
};

}  // namespace platform
