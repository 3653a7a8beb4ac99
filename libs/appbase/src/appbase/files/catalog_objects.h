#pragma once

#include <string>
#include <vector>

#include "appbase/files/obj_lib_record.h"
#include "hostapi/types.h"
#include "appbase/binding/host_binding.h"
#include "appbase/files/qvb_file.h"
#include "appbase/text/str_lists.h"
#include "appbase/text/text_fields.h"

namespace appbase {

// Starts the catalogue library's command 101 for a group of fragment libraries: the title, the settings
// file and the section key (twice) handed over in a structure of user parameters.
void StartCatalogCommand(const std::string& title, const std::string& settingsFile, const std::string& sectionKey);

// Splits "library|middle parts|element": the record's first text the library path, the middle with both
// bars, the last part, and the title the library's file name. Without a bar the whole text is the last.
void SplitObjectRef(const std::string& reference, CObjLibRecord& record, std::string& title, std::string& middle,
                    std::string& last);
// The fragment library of a placed catalogue element, from the text of its library attribute: an
// absolute path as it stands, a relative one under the catalogue folder ("Object Library\" for the 3D
// objects, else "ЭО\"), cut at a "|" after its first character.
void ReadObjectLibPath(dt::reference element, const std::string& catalogueFolder, std::string& path);
// The specification definitions of the element's data section (the fallback section when dtobject knows
// none) from its library; with onlyWhenChanged and the library the one given, true at once and nothing
// read. The library path takes the element's.
bool ReadDtobjectSpecs(const DocumentDriver& document, dt::reference element, const std::string& catalogueFolder,
                       std::string& libraryPath, bool onlyWhenChanged, const std::string& fallbackSection,
                       std::vector<CTextList>& definitions);
// The attribute type dtobject keeps an element's library path in.
inline constexpr double kObjectLibAttrType = 277288035755.0;
// Lower-cases a file name and, when it holds ".lfr", cuts it at its last ".".
void StripLfrExt(std::string& name);

// A catalogue element's parameter values checked against conditions on their columns.
class CQvbRecord {
 public:
  static constexpr int kNotRead = -100;
  static constexpr int kNoValues = -1;
  static constexpr int kColumnBeyondValues = -2;

  virtual ~CQvbRecord();
  virtual bool UseConditions() const { return true; }
  virtual bool Validate();
  virtual bool CheckCondition(const CTextRef& condition, int index);
  virtual bool CompareValue(const CTextRef& condition, int index, const std::string& value);
  virtual void SetError(int code) { error_ = code; }
  // Reads the stored library text and object name of the element's macro object (left as they were for
  // another object); whether the library is the catalogue library.
  virtual bool IsCatalogueObject(dt::reference element, const DocumentDriver& document);
  // Reads the element's parameter values from the catalogue library and checks them; with the library
  // checked first, only for an element the catalogue library placed.
  virtual bool ReadFromObject(dt::reference element, const DocumentDriver& document, bool checkLibraryFirst);
  bool ReadFromObject(dt::reference element) { return ReadFromObject(element, GetDocument2D(), false); }

  const std::string& Library() const { return library_; }
  const std::string& ObjectName() const { return objectName_; }

  void AddCondition(const std::string& text, int column, bool clearFirst);
  void AddConditionAt(const std::string& text, int column, int position, char separator, bool clearFirst);
  void ClearConditions() { conditions_.clear(); }
  // Part n of the twelfth value split at "#"; "" for an element of eleven values or fewer.
  const std::string& GetField(int n);
  // Part n of a text split at "#"; "" when there is none.
  const std::string& GetSubField(const std::string& text, int n);

  CStrVec& Values() { return values_; }
  int Error() const { return error_; }

 protected:
  CStrVec values_;
  CTextFields fields_;
  std::string library_, objectName_, third_;
  double value_ = 0;
  std::string field_;
  CTextRef adding_;
  std::vector<CTextRef> conditions_;
  int error_ = kNotRead;
};

}  // namespace appbase
