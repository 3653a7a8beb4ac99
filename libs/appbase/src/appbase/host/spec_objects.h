#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "appbase/binding/host_binding.h"

namespace appbase {

class CQvbRecord;
struct CTextList;

using SpecificationDriver = std::shared_ptr<dt::automation::ISpecification>;
using SpecDocumentDriver = std::shared_ptr<dt::automation::ISpecificationDocument>;

// Creation parameters of a specification object when the caller gives none: the section and the
// subsection.
inline constexpr int kDefaultSpcSection = 25;
inline constexpr int kDefaultSpcSubsection = 0;

// Writes one specification object of a library element: begins it in a specification, fills its
// columns from GetColumnValue, links the drawing object and ends it. Libraries derive and supply the
// column values.
class CSpecObj {
 public:
  CSpecObj() = default;
  CSpecObj(int columns, std::string library, int number) : columns(columns), library(std::move(library)), number(number) {}
  virtual ~CSpecObj();

  // The value of a column (from 1) into the item (a structure 108) and its value kind; false leaves the
  // column as the host makes it. Here the whole number 0.
  virtual bool GetColumnValue(int column, dt::automation::IParamStruct& item, int& valueKind);
  virtual void FillColumns(dt::automation::ISpecification& specification, dt::automation::IParamStruct& structure,
                           dt::automation::IParamStruct& item, dt::automation::IValueArray& array);

  // The new object's reference; 0 on failure. Parameters of 0 or less take the stored defaults.
  dt::reference CreateInSpec(const SpecificationDriver& specification, dt::reference object, int section,
                             int subsection);
  dt::reference CreateInDocSpec(const DocumentDriver& document, dt::reference object, int section, int subsection);
  dt::reference CreateInSpecDocument(const SpecDocumentDriver& document, int section, int subsection);

  int columns = 0;
  std::string library;
  std::string text;
  int number = 0;
  int section = kDefaultSpcSection;
  int subsection = kDefaultSpcSubsection;
};

// The text of field n of an element, for formula expansion.
class CFieldSource {
 public:
  virtual ~CFieldSource();
  virtual std::string Field(int n) = 0;
};

// Fields from a catalogue element's record: its value n.
class CRecordFields final : public CFieldSource {
 public:
  explicit CRecordFields(CQvbRecord& record) : record_(record) {}
  std::string Field(int n) override;

 private:
  CQvbRecord& record_;
};

// Fields from a host array of an element's catalogue parameters: the text of item n.
class CParamFields final : public CFieldSource {
 public:
  explicit CParamFields(std::shared_ptr<dt::automation::IValueArray> array);
  std::string Field(int n) override;

 private:
  std::shared_ptr<dt::automation::IValueArray> array_;
  std::shared_ptr<dt::automation::IParamStruct> item_;
};

// A column formula as a text: quotes and plus signs go, "A<n>" becomes the text of field n.
std::string& ExpandTemplate(std::string& out, const std::string& formula, CFieldSource& source);
std::string& ExpandTemplateFromRecord(std::string& out, const std::string& formula, CQvbRecord& record);
std::string& ExpandTemplateFromParams(std::string& out, const std::string& formula,
                                      std::shared_ptr<dt::automation::IValueArray> params);

// Deletes from the active document the specification objects the element got from the definitions.
void DeleteSpecObjects(const SpecificationDriver& specification, dt::reference element,
                       const std::vector<CTextList>& definitions);

// A new specification document (saved and closed when asked) in the layout of a style library.
bool CreateSpecDocument(SpecDocumentDriver& document, const std::string& author, const std::string& comment,
                        const std::string& file, bool hidden, bool save, bool close, const std::string& layoutLibrary,
                        int layoutNumber);
// The open specification document of that file name: its reference, 2 when it was saved and closed,
// 0 when none is open.
int FindOpenSpecDocument(const std::string& file, bool saveAndClose);

}  // namespace appbase
