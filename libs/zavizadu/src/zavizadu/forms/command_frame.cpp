/*
 * Builds the dialog template the command dialogs start from: a row of evenly spaced buttons, and a
 * hidden static control whose text carries the help topic.
 */
#include "zavizadu/forms/command_frame.h"

#include "zavizadu/forms/dlg_base_lib.h"

namespace zavizadu {
namespace {

constexpr int kFrameButtonWidth = 66, kFrameButtonPitch = 72, kFrameButtonHeight = 26;

}  // namespace

ui::mfc::DialogTemplate CommandDialogFrame(const CommandFrame& frame) {
  using ui::mfc::Kind;
  const auto button = [&frame](int id, int index, const char* text) {
    // The pitch exceeds the width by 6, the gap between buttons: with firstButtonLeft 512 they
    // start at 512, 584 and 656, the last ending at 722.
    const int left = frame.firstButtonLeft + index * kFrameButtonPitch;
    return ui::mfc::LayoutItem{
        id, Kind::Button,
        ui::Rect(left, frame.buttonTop, left + kFrameButtonWidth, frame.buttonTop + kFrameButtonHeight), text, 0};
  };
  return {frame.templateId,
          frame.caption,
          frame.width,
          frame.height,
          {
              button(CDlgBaseLib::kCommandOk, 0, "OK"),
              button(kCommandExit, 1, "Выход"),
              button(kCommandHelp, 2, "Справка"),
              {appbase::CDlgBase::kHelpTopicControl, Kind::Static, ui::Rect(0, 0, 0, 0), frame.helpTopic,
               ui::mfc::kHidden},
          }};
}

}  // namespace zavizadu
