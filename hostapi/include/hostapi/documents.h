#pragma once

#include <string>
#include <vector>

#include "hostapi/export.h"
#include "hostapi/records.h"

// Documents, views, title block and technical requirements.

namespace dt {

DT_API reference ActiveDocument();
// Creates a document from the record (hidden when byte 0 is 1) and makes it active; 0 on failure.
DT_API reference CreateDocument(const DocumentRecord& record);
DT_API reference OpenDocument(const std::string& path, bool hidden);
DT_API bool SaveDocument(reference document, const std::string& path);
DT_API bool CloseDocument(reference document);
DT_API bool SetActiveDocument(reference document);
DT_API int DocumentType(reference document);  // 0 when there is no such document
// Screen refresh; request 2 refreshes the active document. Returns the request's result.
DT_API int RefreshDocument(int request);
// The update lock around a library's many changes: 0 takes it, 1 releases one taking (takings nest;
// a release without one does nothing). The depth held now; 0 when the screen follows again.
inline constexpr int kUpdateLock = 0;
inline constexpr int kUpdateRelease = 1;
DT_API void UpdateLock(int mode);
DT_API int UpdateLockDepth();

// Settings queries. kind 1: DimensionSettings; kind 3: SheetParam of the active sheet (returns the sheet
// type 1 or 2, 0 when none); kind 4: NewSheetParam. Returns 0 on failure.
DT_API int GetSettings(int kind, void* buffer, int size);
// The host's system options: kind 1 is a record of kSystemOptionsSize bytes. The read fills at most
// `size` bytes; the write takes exactly that record. Both return 0 on a wrong kind or size.
inline constexpr int kSystemOptionsSize = 22;
DT_API int GetSysOptions(int kind, void* buffer, int size);
DT_API int SetSysOptions(int kind, const void* buffer, int size);
DT_API bool GetTextStyle(int number, TextItemFont& font);

// Sheet views. A view is created and made current; 0 on failure.
DT_API reference CreateSheetView(const ViewRecord& record, int* number = nullptr);
DT_API reference CurrentView();
DT_API bool MakeViewCurrent(reference view);
DT_API int ViewNumber(reference view);
DT_API reference ViewByNumber(int number);
DT_API bool GetViewParam(reference view, ViewRecord& record);
DT_API bool SetViewParam(reference view, const ViewRecord& record);
// A point of view `from` in the numbers of view `into`, where it stands on the sheet (0 for either:
// the sheet itself; the system view is the sheet). What a command adds to an element goes into the
// element's view (ObjectView, then MakeViewCurrent for the drawing and back): a point the person
// picked in the current view is carried there by this. False, the point as it was, when the active
// document lacks a view named.
DT_API bool PointInView(reference from, reference into, double& x, double& y);
// A fragment's stand-in for a view: a stored group made from a temporary group, placed and scaled.
DT_API reference MakeViewObject(reference group, double x, double y, double x0, double y0, double scale,
                                double angle);

// Title block of the active sheet or specification. OpenStamp refuses (false) without one.
DT_API bool OpenStamp();
DT_API bool StampColumn(int cell);
DT_API bool StampText(const std::string& text);
DT_API bool CloseStamp();
DT_API std::string GetStampCell(reference document, int cell);
// Empties every cell of the document's title block (0: the active sheet); false without one.
DT_API bool ClearStamp(reference document);

// The active sheet's roughness sign of the surfaces not marked otherwise, in the frame's upper right
// corner: kind 1 material removed, 2 any method, 3 material kept; `bracketed` adds "(√)"; a value
// above 0 is written before it. False without a sheet or for another kind.
DT_API bool SpecRough(int kind, int bracketed, int value);
// The active sheet's sign as set; false when it has none.
DT_API bool GetSpecRough(int& kind, int& bracketed, int& value);

// Technical requirements of the active sheet. placement: a host array of rectangles (two MathPoint each)
// or 0 for the host's own place.
DT_API reference TechnicalDemand();  // the existing object, 0 when none
DT_API bool PrepareTechnicalDemandRemoval(int argument);
DT_API bool OpenTechnicalDemand(reference placement);
DT_API bool AddTechnicalDemandLine(const std::string& text, int flags);
DT_API reference CloseTechnicalDemand();
// Breaks the active sheet's technical requirements up into plain texts of the system view, one a line,
// where they were drawn (sheet mm, the base line's left end); the requirements object goes. Empty
// when the sheet has none.
struct DecomposedLine {
  reference text;
  double x, y, height;
  std::string content;
};
DT_API std::vector<DecomposedLine> DecomposeTechnicalDemand();

}  // namespace dt
