#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "hostapi/macro_frame.h"
#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/shared_functions.h"

namespace symdoc {

// Layer states the library knows: the current layer, and the two a symbol is never rebuilt on.
inline constexpr std::int16_t kLayerOrdinary = 0, kLayerHidden = 1, kLayerLocked = 2, kLayerCurrent = 3;

// Opens every hidden layer (state 1 to 0), remembering each in `saved` when given (emptied first).
void SaveLayerStates(std::vector<SavedLayerState>* saved);
// Gives each remembered layer its state back, then empties the list; an empty list walks nothing.
void RestoreLayerStates(std::vector<SavedLayerState>& saved);
// Puts every layer in state 1; false when the document has none.
bool LockAllLayers();
// The name of the first layer in state 3 and that state; "" when none is.
std::string CurrentLayerName(std::string& name, std::int16_t& state);
// Makes a layer of that name current (state 3): the first existing one of the name, or, when not
// `existing`, a new one at the first free number up to 255. False when there is none to take.
bool SetCurrentLayerByName(const std::string& name, bool existing);

// The objects of that type in the owner (0: the document), gathered before anything changes them.
std::vector<std::int32_t> ObjectsIn(int type, std::int32_t owner);

// Deletes every object of the document; the first macro whose parameter block has that size.
void DeleteAllObjects();
void DeleteFirstMacroOfSize(int size);
// The same within one view of the document (its reference): a view is emptied without touching the
// drawing around it.
void DeleteViewObjects(std::int32_t view);
void DeleteFirstMacroOfSizeInView(int size, std::int32_t view);

// A rectangle given by its four values r0..r3: corners (r0, r3) and (r2, r1).
struct RegionRecord {
  double r0 = 0, r1 = 0, r2 = 0, r3 = 0;
};
// Copies the rectangle's objects into the host's exchange buffer, without the library's symbols other
// than break lines; unless quiet the layers are opened first (into the application's savedLayers) and
// a failure shows string `messageId`.
bool CopyRegion(const RegionRecord& region, int messageId, bool quiet);
// Pastes the exchange buffer moved by the offset as a stored group, every macro in it dissolved into its
// parts at its own placement; the group, 0 when nothing was pasted.
std::int32_t PasteRegion(Vec2 offset);
// Moves a pasted group's parts into a new macro (in `macro`, 0 when none could be begun) and answers
// the stored group that holds it; the pasted group itself while there is no macro. The macro is
// recorded at `frame` (its parts stay where they lie): the next re-placement reads it back.
std::int32_t HoldPastedAsMacro(std::int32_t pasted, std::int32_t& macro, const dt::MacroFrame& frame = {});
// Where the host's steps took a view's content since it was filled: the frame of the macro that holds
// its pasted region (laid out unmoved and unturned, the host keeps its placement up to date); the
// view's own frame when there is none or the host mirrored it.
dt::MacroFrame ViewContentFrame(std::int32_t view);
// That macro (no library's block); 0 when the view has none.
std::int32_t ViewContentHolder(std::int32_t view);
// Keeps of the holder only what the outline drawn by `drawOutline` encloses; the outline goes, and the
// rest of the drawing is never touched.
void TrimToOutline(std::int32_t holder, const std::function<void()>& drawOutline);
// Puts copies of the macro's parts into the group, then deletes the macro. The host keeps parts where
// they are drawn, so the copies stay there; the placement (x, y, angle) is the macro's own.
void ExplodeMacro(double x, double y, double angle, std::int32_t macro, std::int32_t group);

// A new view at (x, y) times the current view's scale, of that scale and name, turned on the sheet by
// `degrees`; its number, -1 refused.
int CreateView(double x, double y, double scale, const std::string& name, double degrees = 0);
bool GetCurrentViewOrigin(Vec2* origin);
// Where a point of the current view stands on the sheet (its origin, turn and scale); false when the
// view's origin cannot be read.
bool PointOnSheet(Vec2 point, Vec2* sheet);
bool SetViewScale(double scale, std::int32_t view);
// Makes the document of a reference the working one (made active as well when asked).
bool ActivateDocument(std::int32_t document, bool activate);

}  // namespace symdoc
