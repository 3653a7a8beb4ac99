#pragma once

#include <string>

#include "styles/style_file.h"
#include "styles/style_map.h"

namespace roda {

// The styles of one kind: those kept in the drawing and those of the library's common style file.
template <class T>
class CStyles {
 public:
  CStyles(double key, std::string typeFile, std::string file)
      : typeKey(key), attributeTypeFile(std::move(typeFile)), styleFile(std::move(file)) {}
  virtual ~CStyles() = default;

  // Reads the common file; a missing or damaged one is reported by the file's name.
  void LoadFile();
  // Writes the common file whole; a read-only one is reported and kept.
  void SaveFile() const;
  // true: the document styles become a copy of the file styles; false the other way round.
  void CopyAll(bool toDocument) {
    if (toDocument) {
      documentStyles = fileStyles;
    } else {
      fileStyles = documentStyles;
    }
  }

  double typeKey;
  std::string attributeTypeFile;
  std::string styleFile;  // full path
  StyleMap<T> documentStyles;
  StyleMap<T> fileStyles;
};

// The messages of the file part, kept out of the template.
void ReportStyleFileLoad(StyleFileLoad result, const std::string& path);
void ReportStyleFileSave(StyleFileSave result);

template <class T>
void CStyles<T>::LoadFile() {
  ReportStyleFileLoad(LoadStyleFile(styleFile, fileStyles), styleFile);
}

template <class T>
void CStyles<T>::SaveFile() const {
  ReportStyleFileSave(SaveStyleFile(styleFile, fileStyles));
}

}  // namespace roda
