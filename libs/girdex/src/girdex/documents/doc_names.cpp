/*
 * Turns outside text into file paths under a folder. DocumentPath asks the configuration for the
 * folder and JoinDocumentPath adds the cleaned name.
 */
#include "girdex/documents/doc_names.h"

#include "girdex1/cfg_file.h"
#include "girdex1/services.h"

namespace girdex {
namespace {

int docNamesUnnamedCounter = 1;

bool DocNameCharIsUnsafe(unsigned char c) {
  return c == '.' || c == ' ' || c == '/' || c == '\\' || c == ':' || c < 0x20 || c == 0x7F;
}

}  // namespace

std::string SafeDocumentName(const std::string& name) {
  std::string out = name;
  for (char& c : out) {
    // The cast matters where char is signed: bytes above 0x7F would be negative and pass for
    // control characters.
    if (DocNameCharIsUnsafe(static_cast<unsigned char>(c))) c = '_';
  }
  // "." already became "_", so a leading ".." cannot stay; an empty name would name the folder.
  if (out.empty()) out = "_";
  return out;
}

std::string JoinDocumentPath(const std::string& folder, const std::string& name, const std::string& extension) {
  std::string path = folder;
  if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
  // The extension is added after the cleaning, so its dot survives. An empty folder gets no
  // separator, which leaves a relative path.
  return path + SafeDocumentName(name) + extension;
}

std::string DocumentPath(const std::string& name, const std::string& extension) {
  std::string folder;
  girdex1::_CFG()->GetDirectoryName(folder);
  return JoinDocumentPath(folder, name, extension);
}

std::string NextUnnamedDocument() { return "NoName" + std::to_string(docNamesUnnamedCounter++); }

}  // namespace girdex
