/*
 * Holds one folder for the whole process, "." until it is set, and builds file paths by joining
 * names to it after turning backslashes into slashes.
 */
#include "vediruvavor_editor/data/program_folder.h"

#include <algorithm>

#include "platform/paths.h"

namespace vedit {
namespace {

// Created on the first call, so use during static initialisation is possible.
std::string& Folder() {
  static std::string folder = ".";
  return folder;
}

}  // namespace

void SetProgramFolder(const std::string& folder) { Folder() = folder; }

const std::string& ProgramFolder() { return Folder(); }

std::string ProgramFilePath(std::string_view name) {
  std::string relative(name);
  std::replace(relative.begin(), relative.end(), '\\', '/');
  return platform::JoinPath(Folder(), relative);
}

}  // namespace vedit
