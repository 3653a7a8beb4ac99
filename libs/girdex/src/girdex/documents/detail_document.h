#pragma once

#include <string>
#include <vector>

#include "girdex/documents/stamp.h"
#include "hostapi/records.h"
#include "hostapi/types.h"

// The host side of a detail drawing: its document, views, title block and technical requirements.
namespace girdex {

// Where the host reads and writes the file of a working-folder path ("folder\name.hdw"); empty when
// the folder does not exist (or lies outside where the run may write): the document is skipped.
std::string WritableDocumentPath(const std::string& path);
// Where a file named by stored settings is written: a relative path lies in the run's output folder
// (outside a run: the current folder), an absolute one must lie where the run may write, in a folder
// that exists. Empty when refused: elsewhere, another system's drive path, or a folder.
std::string WritableFilePath(const std::string& path);
// Closes the first open document of the kind (dt::OpenDocuments) whose file is the path; nothing
// when none.
void CloseOpenDocument(const std::string& path, int kind = 0);

struct CreatedDetail {
  dt::reference document = 0;
  bool smallFormat = false;
  std::string path;  // the file the document is saved as
};
// Creates the sheet of one detail (hidden when the record says so) named after `name` (NoName1, ...
// when empty); a document of the same file still open is closed first.
CreatedDetail CreateDetailDocument(dt::DocumentRecord& record, int holes, const std::string& name);
// The sheet for its views: A2 with three, A3 otherwise; landscape when `landscape`.
bool SetDetailSheetFormat(dt::reference document, int views, bool landscape);
// Puts view `index` at its origin for a sheet of `views` views.
void MoveViewOrigin(int index, int views);
// Creates view `index` at its origin and makes it current.
dt::reference AddDetailSheetView(int index, int views);

// The title block and the CNC export attributes; false without girdex.lat.
bool WriteStamp(const StampText& stamp, const std::string& name);
// The requirements with the marking (when given) and the hole legend of the non-zero diameters.
void WriteTechRequirements(const std::vector<float>& diameters, const std::string* marking);
// Breaks the requirements into texts and puts the hole symbol of each diameter beside its legend line
// (a line with three blanks); empties the list.
void PlaceHoleLegend(std::vector<float>& diameters);
// The lines of the requirements, as WriteTechRequirements makes them (for a sheet's legend).
std::vector<std::string> TechRequirementLines(const std::vector<float>& diameters, const std::string* marking);
// Clears the title block, the requirements and the system view.
void ClearStampAndViews();

// Diameters of `source` not yet within 0.001 of one of `target`, appended to it.
void MergeHoleDiameters(std::vector<float>& target, const std::vector<float>& source);

}  // namespace girdex
