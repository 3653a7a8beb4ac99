#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/form.h"
#include "ui/label.h"
#include "ui/types.h"

// The library's own message dialog: a borderless rounded window without caption, with a nose that
// points at the control a message concerns. Every message of the fastener and manhole libraries
// goes through it.

namespace boltset {

enum THSMsgType { hmtWarning = 0, hmtError = 1, hmtInformation = 2, hmtConfirmation = 3, hmtCustom = 4 };

// Buttons, as bits of a button set, in the order they are laid out.
enum THSButton : int {
  hbYes, hbNo, hbOK, hbCancel, hbAbort, hbRetry, hbIgnore, hbAll, hbNoToAll, hbYesToAll, hbHelp, hbCount
};
constexpr std::uint16_t ButtonBit(THSButton b) { return static_cast<std::uint16_t>(1u << b); }

struct HSButtonInfo {
  const char* name;  // the control's name, which scripts click
  int result;        // modal result
};
extern const std::array<HSButtonInfo, hbCount> kHSButtons;

// Shape of the window.
inline constexpr int kCornerRadius = 20;
inline constexpr int kNoseWidth = 10;
inline constexpr int kNoseLength = 20;
inline constexpr int kNoseOffset = 40;

// The nose's three corners for a position 1-8 around a body (L, T, R, B).
std::array<ui::TPoint, 3> NoseTriangle(int position, const ui::TRect& body);
// The dialog's colour: a palette display gets a paler yellow.
ui::TColor DialogBackColor(bool paletteDisplay);

class TfRgnDialog : public ui::TForm {
 public:
  TfRgnDialog(ui::TComponent* owner, const std::string& text, THSMsgType type, std::uint16_t buttons);

  // Places the dialog: centred without an anchor, else above the control (nose at the bottom) or,
  // without room above, below it (nose on top), the nose's tip dx right of the control's left edge.
  void PlaceAtAnchor(const ui::TControl* anchor, int dx, int dy);

  int NosePosition() const { return nose_; }
  ui::TLabel* Message() const { return message_; }
  // The window's outline: the rounded body less the nose's side, and the nose's triangle.
  ui::TRect Body() const;
  // Makes the window region from the body and the nose (at every activation).
  void BuildRegion();

 private:
  void SetNose(int position);

  ui::TLabel* message_ = nullptr;
  int nose_ = 0;
  int dx_ = 0;
  int dy_ = 0;
};

// Shows the dialog modally and returns its modal result.
int HSMessageDlg(const std::string& text, THSMsgType type, std::uint16_t buttons, int helpContext,
                 const ui::TControl* anchor, int dx, int dy);
// An error with one OK button.
void ShowErrorMessage(const std::string& text, const ui::TControl* anchor, int dx, int dy);
// A question with "Да" and "Нет"; true for "Да".
bool AskYesNo(const std::string& text, const ui::TControl* anchor, int dx, int dy);

}  // namespace boltset
