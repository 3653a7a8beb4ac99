#pragma once

#include <string>

#include "symdoc/msk/msk_records.h"

namespace symdoc {

// The attribute type keys of the document's styles (Symdoc.lat).
inline constexpr double kMskAssemblyKey = 275033446165.0, kMskStyleKey = 289600678384.0,
                        kMskLayerKey = 239454689486.0;
inline constexpr const char* kStyleFileName = "Symdocmsk.vore";

// The multilayer styles of the active document and of the common style file; the dialogs change
// the lists and the flags in place, the store writes them out only through its saves.
class CMskStyleStore {
 public:
  // Reads the common style file once per library load (until a non-empty file has been read).
  bool LoadFromFile();
  // Writes fileList when fileChanged; a file that cannot be written warns and keeps the flag, and so
  // does one that did not read whole: its styles past the damage would be lost, so it is kept.
  bool SaveToFile();
  // documentList from the active document's attributes; a document without styles offers a copy of
  // fileList.
  bool LoadFromDocument();
  // Rewrites the document's attributes from documentList when documentChanged; false when the
  // document holds no styles afterwards.
  bool SaveToDocument();
  void AddAssembly(const std::string& name);
  bool RenameAssembly(const std::string& oldName, const std::string& newName);
  // A copy of the style of that assembly; false (out untouched) when either is missing.
  bool FindStyle(CMskStyle& out, const std::string& assembly, const std::string& style) const;

  MskAssemblyList documentList;
  MskAssemblyList fileList;
  bool documentChanged = false;
  bool fileChanged = false;
  bool fileNotRead = true;
  bool fileDamaged = false;  // the last read of the file stopped at damage
  std::string styleFilePath;
  std::string attributeLibraryPath;
};

}  // namespace symdoc
