#pragma once

#include <string>

namespace zavizadu {

// A walk over the entries of one folder; a subclass collects what it needs.
class CFolderWalker {
 public:
  virtual ~CFolderWalker() = default;
  virtual bool OnFile(const std::string& /*name*/) { return true; }
  virtual bool OnFolder(const std::string& /*name*/) { return true; }

  // Offers every entry of the folder that matches the mask (folders to OnFolder, the rest to OnFile)
  // until one answers false. The folder is walked by its own path: the process's current folder is
  // neither used nor changed.
  void Walk(const std::string& folder, const std::string& mask);
  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_;
};

}  // namespace zavizadu
