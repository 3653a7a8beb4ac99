#pragma once

#include <cstdint>

#include "vediruvavor/base/records.h"

namespace vent {

class Dictionary;

// What the read reports about a view's record.
inline constexpr int kNoRow = -1;      // no row existed; one was added
inline constexpr int kNoSystem = 0;    // a row without system
inline constexpr int kWithSystem = 1;  // a row with a system

// Reads or writes the record of a view in the view-records attribute, identified by (sheet
// reference, view number). Writing renames the host view with the record's title and stores
// `extra` in its parameters; reading answers their old value. -1 without a document, view
// parameters or attribute; else 1.
int ViewRecordIO(int view, int& state, ViewRecord& record, bool read, std::int32_t& extra);
bool CreateViewAttr(Dictionary& dic);
// ViewRecordIO, creating the attribute on demand.
int ReadViewRecord(int view, int& state, ViewRecord& record, Dictionary& dic);
int WriteViewRecord(int view, int state, ViewRecord& record, Dictionary& dic);
// The record of a view; a view without system reads with kind -1.
void GetViewRecord(int view, ViewRecord& record, Dictionary& dic);
// What a view shows: 0 no system (the view number kept), 1 a plan (flag 1), 2 a section (flag 0,
// its coefficient in `second`); the view number becomes the record's base view.
int GetViewKind(int& view, int& flag, double& first, double& second, Dictionary& dic);
// Gives every view a state in its host parameters (2 other, 1 of the plane, 3 the reference, which
// also becomes current) after the reference view's record.
void MarkViews(int referenceView, int mode, const ViewRecord& reference, Dictionary& dic);
// MarkViews for the plane of the current view: a plan's base view, or the section itself.
void MarkViewsOfPlane(Dictionary& dic);
void SetViewState(int view, std::int16_t state);
// Whether the active view is a section view (false outside a loaded library).
bool ActiveViewIsSection();
// Whether a section view's x runs against its angle's direction: it does in every section command
// 106 makes, the viewer's right being the angle turned half round whichever side is looked from.
// Only a view of direction 1 stored below 90 (made from an angle read unreduced) runs along it, and
// keeps doing so, so that its elements go back to the plan where they came from.
bool SectionXReversed(double storedAngle, std::int32_t direction);
// A section view's record made from its base view's, the section flag toggled.
void SetSectionRecord(int view, int baseView, double first, double second, float a, float b, std::int32_t section,
                      Dictionary& dic);

}  // namespace vent
