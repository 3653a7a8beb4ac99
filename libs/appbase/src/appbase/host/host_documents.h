#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "appbase/binding/host_binding.h"

namespace appbase {

using dt::reference;

// Documents. A new document is a fragment (or a sheet), shown unless hidden, saved and closed when asked.
bool CreateHostDocument(DocumentDriver& document, const std::string& author, const std::string& comment,
                        const std::string& file, bool hidden, bool save, bool close);
bool CreateHostSheetDocument(DocumentDriver& document, const std::string& author, const std::string& comment,
                             const std::string& file, bool hidden, bool save, bool close,
                             const std::string& layoutLibrary, int layoutNumber, int format1, int format2,
                             bool formatFlag);
// The open document saved under that file name (exact case): its reference, or 2 once it has been saved
// and closed when asked; 0 when none is.
int FindOpenDocument(const std::string& file, bool saveAndClose);
// Makes the document active again after work in another one; its reference.
reference ReactivateDocument(DocumentDriver& document);
// The kind of a document (1 sheet, 3 fragment); 0 when unknown.
int GetDocumentKind(const DocumentDriver& document);
int GetDocumentKind();
// Moves the object in the active document there and back, as the libraries do after changing it.
void TouchObject(reference object);

// Views. The number of the new view; -1 when it cannot be made.
int NewHostView(const DocumentDriver& document, const std::string& name, double scale, std::int32_t value5, double x,
                double y, double angle, std::int16_t value6);
// The scale of the active sheet's current view; 1 in a fragment or without a view.
double GetSheetScale();

// Groups and selections.
reference NewRectGroup(const DocumentDriver& document, double x, double y, double halfSize, bool secondSelection);
reference NewRectGroupPair(const DocumentDriver& document, bool noNewGroup);
reference SaveSelectionAsGroup(const DocumentDriver& document, const std::string& name);
void DeleteNamedSelGroup(const DocumentDriver& document);
void BeginDocObject(const DocumentDriver& document);
reference EndDocObject(const DocumentDriver& document);

// Places copies of an object in rows (count1 along the angle over length1) and columns (count2 across it
// over length2). With its hook flag on, each object placed goes to ObjectHook (a copied row through
// GroupHook, which walks it); CopyObjectArray places with the flag off.
class CArrayPlacer {
 public:
  explicit CArrayPlacer(bool hooks = false) : hooks_(hooks) {}
  virtual ~CArrayPlacer() = default;
  virtual void GroupHook(const DocumentDriver& document, reference group);
  virtual void ObjectHook(const DocumentDriver& /*document*/, reference /*object*/) {}
  // The result group (0 when the copies are left ungrouped).
  virtual reference Place(const DocumentDriver& document, reference source, double x, double y, double angle,
                          double length1, int count1, double length2, int count2, bool ungrouped);

 private:
  bool hooks_;
};

// Copies of an object in rows and columns (CArrayPlacer without hooks), grouped unless left ungrouped:
// the result group holds the row group (the source and its row copies) and one copied row group per
// further column; 0 when ungrouped.
reference CopyObjectArray(const DocumentDriver& document, reference source, double x, double y, double angle,
                          double length1, int count1, double length2, int count2, bool ungrouped);

// Texts and rectangles.
reference InsertTextAt(const DocumentDriver& document, double x, double y, double angle, const std::string& text,
                       int itemFlags, int value1, double value5, double value6);
reference InsertTextLines(const DocumentDriver& document, double x, double y, double angle,
                          const std::vector<std::string>& lines, int value1, double value5, double value6);
reference DrawRectangle(const DocumentDriver& document, double x, double y, double angle, double width, double height,
                        int style);

inline constexpr const char* kNamedSelectionGroup = "NameSelGroup";

}  // namespace appbase
