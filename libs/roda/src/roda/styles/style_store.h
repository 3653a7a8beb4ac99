#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "roda/styles/style_document.h"
#include "roda/styles/style_file.h"
#include "roda/styles/style_map.h"

namespace roda {

// The parts of a store that Load and Save take.
inline constexpr int kDocumentPart = 0, kFilePart = 1, kBothParts = 2;

// The styles of one kind: those kept in the drawing and those of the library's common style file.
// The document part belongs to the drawing it was read from: used with another drawing active, it is
// first read again from that one (the file part stays).
template <class T>
class CStyles {
 public:
  CStyles(double key, std::string typeFile, std::string file)
      : typeKey(key), attributeTypeFile(std::move(typeFile)), styleFile(std::move(file)) {}
  virtual ~CStyles() = default;

  void Load(int mode);
  // Saving the document part replaces every attribute of the kind in the active drawing.
  void Save(int mode);
  void ClearDocument() const { ClearDocumentStyles(typeKey); }
  // Makes sure the document styles hold `name`: from the common file (then written into the drawing)
  // or, when the person agrees (message 40), by taking the first document style's name. `found` is
  // then the document style the name stands for (none when even the first is not there), so that a
  // caller takes the style from this one lookup.
  bool Resolve(std::string& name, const T** found = nullptr);
  // Reads the document part again when another drawing is active than the one it came from; an
  // empty one is then filled as at the first load.
  void FollowActiveDrawing();
  // The style a store without any holds, under "Default".
  void SetFallback(const std::string& name, const T& style) {
    fallbackName_ = name;
    fallback_ = style;
  }
  // The document styles, else the file's, else the fallback alone.
  void FillEmptyDocument() {
    if (documentStyles.Empty()) CopyAll(true);
    if (documentStyles.Empty() && !fallbackName_.empty()) documentStyles.Set(fallbackName_, fallback_);
  }
  // The full path of the attribute-type file.
  std::string AttributeLibrary() const { return AttributeTypeLibrary(attributeTypeFile); }

  // Reads the common file; a missing or damaged one is reported by the file's name.
  void LoadFile();
  // Writes the common file whole; a read-only one is reported and kept, and so is one that did not
  // read whole (what it holds past the damage would be lost): that is reported only when the styles
  // were changed since.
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

 private:
  void LoadDocument() {
    LoadDocumentStyles(typeKey, documentStyles);
    drawing_ = ActiveDrawing();
    documentRead_ = true;
  }
  dt::reference drawing_ = 0;
  bool documentRead_ = false;
  bool fileDamaged_ = false;
  std::vector<std::uint8_t> damagedAsRead_;  // the styles read from a damaged file, as they would be written
  std::string fallbackName_;
  T fallback_{};
};

// The messages of the file part, kept out of the template.
void ReportStyleFileLoad(StyleFileLoad result, const std::string& path);
void ReportStyleFileSave(StyleFileSave result);
void ReportStyleFileKept(const std::string& path);

template <class T>
void CStyles<T>::LoadFile() {
  const StyleFileLoad result = LoadStyleFile(styleFile, fileStyles);
  fileDamaged_ = result == StyleFileLoad::kDamaged;
  damagedAsRead_ = fileDamaged_ ? WriteStyles(fileStyles) : std::vector<std::uint8_t>();
  ReportStyleFileLoad(result, styleFile);
}

template <class T>
void CStyles<T>::SaveFile() const {
  if (fileDamaged_) {
    if (WriteStyles(fileStyles) != damagedAsRead_) ReportStyleFileKept(styleFile);
    return;
  }
  ReportStyleFileSave(SaveStyleFile(styleFile, fileStyles));
}

template <class T>
void CStyles<T>::Load(int mode) {
  if (mode == kDocumentPart || mode == kBothParts) LoadDocument();
  if (mode == kFilePart || mode == kBothParts) LoadFile();
}

template <class T>
void CStyles<T>::Save(int mode) {
  if (mode == kDocumentPart || mode == kBothParts) {
    FollowActiveDrawing();
    SaveDocumentStyles(typeKey, AttributeLibrary(), documentStyles);
  }
  if (mode == kFilePart || mode == kBothParts) SaveFile();
}

template <class T>
void CStyles<T>::FollowActiveDrawing() {
  if (!documentRead_ || ActiveDrawing() == drawing_) return;
  LoadDocument();
  FillEmptyDocument();
}

template <class T>
bool CStyles<T>::Resolve(std::string& name, const T** found) {
  FollowActiveDrawing();
  const T* style = documentStyles.Find(name);
  if (!style) {
    const std::string first = documentStyles.First();
    if (const T* common = fileStyles.Find(name)) {
      documentStyles.Set(name, *common);
      SaveDocumentStyles(typeKey, AttributeLibrary(), documentStyles);
    } else if (AskReplaceMissingStyle(name, first)) {
      name = first;
    } else {
      return false;
    }
    style = documentStyles.Find(name);
  }
  if (found) *found = style;
  return true;
}

}  // namespace roda
