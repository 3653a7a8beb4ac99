#pragma once

#include <string>

#include "zavizadu/api7/cursor_obj.h"

// The base of the helper's interactive processes: the concrete library's process core with the panel
// controls only the helper builds.
namespace distribu {

// The phantom record's property naming the group it shows, and the kind of a temporary group.
inline constexpr int kPhantomShownGroup = 2;
inline constexpr int kTemporaryGroup = 1;
// How near the cursor an object is taken.
inline constexpr double kPickRadius = 10.0;

class CCursorCom : public api7::CCursorObj {
 public:
  // The cursor callback exported under the class's name: the current process's answer, 0 with none.
  __attribute__((visibility("default"))) static int CallBackP(int command, double* x, double* y,
                                                              api7::IParamStruct* request,
                                                              api7::IParamStruct* phantom, int dynamic);
  // A COM error of the host's newer interface raised by a handler is shown and ends the process.
  int OnCallback(int command, double x, double y, api7::IParamStruct* request, api7::IParamStruct* phantom,
                 int dynamic) override;
  // A button group (kind 9) with its caption, hint and tip from the ids and the module's bitmaps.
  libkit::ComPtr<dt::app7::IButtonControl> AddButtonGroup(int id, int tipId, int style, bool enabled);
  // One button of a group: its bitmap, pressed state and enabled flag; its tip the text of its id.
  void AddGroupButton(dt::app7::IButtonControl& group, int id, int bitmapId, bool pressed, bool enabled);
  // A label (kind 1, style 4) with a text of the table.
  void AddLabel(int textId);
  void AddLabelText(const std::string& text);
  // A check box (kind 8), its value true when ticked.
  libkit::ComPtr<dt::app7::IControl> AddCheckBox(int id, int tipId, bool ticked, bool enabled);
  // A real edit (kind 3): the range only when it spans more than 0.001; the last flag goes to slot 35;
  // always enabled.
  libkit::ComPtr<dt::app7::IListControl> AddRealEdit(int id, int tipId, double value, double minimum, double maximum,
                                                  int last);
  // An integer edit (kind 14).
  libkit::ComPtr<dt::app7::IListControl> AddIntEdit(int id, int tipId, int value, int minimum, int maximum, int last,
                                                 bool enabled);

 private:
  dt::com::IUnknown* NewControl(std::int32_t kind);
  void SetTexts(dt::app7::IControl& control, int id, int tipId, bool enabled);
};

}  // namespace distribu
