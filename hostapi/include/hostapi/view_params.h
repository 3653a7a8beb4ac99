#pragma once

#include <cstddef>
#include <cstdint>

#include "hostapi/export.h"
#include "hostapi/types.h"

namespace dt {

// A view's state word, as libraries write it. Every state is drawn; the state says which of the host's
// tools reach the view's objects beside the current view's.
inline constexpr int kViewActive = 0;      // picks at the current view's placement, whole-view selections
inline constexpr int kViewBeside = 1;      // whole-view selections (a floor's other views, a development's)
inline constexpr int kViewSetAside = 2;    // none (views of other floors and planes)
inline constexpr int kViewCurrent = 3;     // the current view, as libraries mark it

// A view's state, colour and name as libraries keep them (134 bytes, name in Windows-1251).
#pragma pack(push, 1)
struct ViewStateParam {
  std::int16_t state;   // kViewActive ... kViewCurrent
  std::int32_t colour;  // 0x00BBGGRR; 0 none
  char name[128];
};
#pragma pack(pop)
static_assert(sizeof(ViewStateParam) == 134);
static_assert(offsetof(ViewStateParam, colour) == 2);
static_assert(offsetof(ViewStateParam, name) == 6);

DT_API bool GetViewStateParam(reference view, ViewStateParam& param);
// Sets the state, colour and name; false for no such view.
DT_API bool SetViewStateParam(reference view, const ViewStateParam& param);
// A view of the active sheet with the wanted number (1 or more) at the sheet's origin, full size,
// made current; 0 when the number is taken or there is no sheet.
DT_API reference CreateViewNumbered(int number, const char* name);
// Makes the view with the number current, creating it (named by its number) when the sheet has
// none of that number; 0 when neither can be done.
DT_API reference MakeViewNumberCurrent(int number);
// The views of the active document, in its order: how many, and the number of one.
DT_API int ViewCount();
DT_API int ViewNumberAt(int index);
// The host's redraw of the active document after libraries changed view states (traced).
DT_API void RefreshDocument();

}  // namespace dt
