/*
 * Shows a message in a borderless balloon window with a row of flat buttons and a pointed nose
 * that can aim at a control. HSMessageDlg drives it: the constructor measures the text and lays
 * out label and buttons, PlaceAtAnchor picks a nose and a screen position, and ShowModal runs the
 * window and gives back the pressed button's result. The window's outline is made in BuildRegion
 * when the form is shown, so nose and size must be settled before that. NoseTriangle, Body and
 * SetNose share the position codes 0 to 8 and must agree on them.
 */
#include "boltset/forms/message_dialog.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "boltset/forms/flat_button.h"
#include "boltset/forms/library_strings.h"
#include "boltset/core/resource_ids.h"
#include "ui/application.h"
#include "ui/form_kit.h"

namespace boltset {

// Indexed by THSButton, so the rows must keep that enum's order; the same index is added to
// ids::kFirstButtonCaption to find the caption. The second value becomes the button's modal
// result, and AskYesNo depends on Yes being 6. Help carries 0 because its click opens a help topic
// and is not an answer.
const std::array<HSButtonInfo, hbCount> kHSButtons = {{
    {"Yes", 6}, {"No", 7}, {"OK", 1}, {"Cancel", 2}, {"Abort", 3}, {"Retry", 4}, {"Ignore", 5},
    {"All", 8}, {"NoToAll", 9}, {"YesToAll", 10}, {"Help", 0},
}};

namespace {

constexpr int kIconSize = 32;

// Word-wrapped lines of a text in a width, tabs expanded.
std::vector<std::string> WrapText(const ui::TCanvas& canvas, const std::string& text, int width) {
  std::vector<std::string> lines;
  std::string expanded;
  for (char c : text) expanded += c == '\t' ? std::string(8, ' ') : std::string(1, c);
  std::istringstream paragraphs(expanded);
  std::string paragraph;
  while (std::getline(paragraphs, paragraph)) {
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
    std::istringstream words(paragraph);
    std::string word, line;
    while (words >> word) {
      const std::string candidate = line.empty() ? word : line + " " + word;
      // The check for an empty line lets a single word wider than the limit stand on a line of its
      // own; without it an empty line would be pushed in front of that word.
      if (!line.empty() && canvas.TextWidth(candidate) > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
    }
    // Runs for empty paragraphs too, so blank lines survive: "a\n\nb" gives "a", "" and "b". An
    // empty text has no paragraphs and gives no lines.
    lines.push_back(line);
  }
  return lines;
}

// Where a control lies on the screen: its own place plus its parents' client origins.
ui::TPoint ScreenOrigin(const ui::TControl& control) {
  // For a control without a parent the loop does not run and its own Left and Top are the result.
  ui::TPoint p{control.Left(), control.Top()};
  for (const ui::TWinControl* parent = control.Parent(); parent != nullptr; parent = parent->Parent()) {
    p.X += parent->Left();
    p.Y += parent->Top();
    // Children are placed relative to the client area, which in a bordered top-level form starts
    // below the caption bar and inside the frame. Both are therefore added once, at the outermost
    // parent.
    if (parent->Parent() == nullptr && dynamic_cast<const ui::TForm*>(parent) != nullptr &&
        static_cast<const ui::TForm*>(parent)->BorderStyle() != ui::bsNone) {
      p.X += ui::TForm::kFrameBorder;
      p.Y += ui::TForm::kFrameBorder + ui::TForm::kCaptionBar;
    }
  }
  return p;
}

}  // namespace

// Positions go by side: 1 and 2 left, 3 and 4 top, 5 and 6 right, 7 and 8 bottom. Odd ones are
// measured from the left or top corner, even ones from the right or bottom. The points are a root,
// the tip straight out from that root, and the second root kNoseWidth further along the edge.
// PlaceAtAnchor relies on the tip sharing the first root's coordinate. Other positions give three
// zero points.
std::array<ui::TPoint, 3> NoseTriangle(int position, const ui::TRect& b) {
  const int L = b.Left, T = b.Top, R = b.Right, B = b.Bottom;
  const int o = kNoseOffset, n = kNoseLength, w = kNoseWidth;
  switch (position) {
    case 1: return {{{L, T + o}, {L - n, T + o}, {L, T + o + w}}};
    case 2: return {{{L, B - o}, {L - n, B - o}, {L, B - o - w}}};
    case 3: return {{{L + o, T}, {L + o, T - n}, {L + o + w, T}}};
    case 4: return {{{R - o, T}, {R - o, T - n}, {R - o - w, T}}};
    // Right and Bottom lie one past the last pixel, so noses on those sides start at R - 1 or B -
    // 1 to touch the body.
    case 5: return {{{R - 1, T + o}, {R + n - 1, T + o}, {R - 1, T + o + w}}};
    case 6: return {{{R - 1, B - o}, {R + n - 1, B - o}, {R - 1, B - o - w}}};
    case 7: return {{{L + o, B - 1}, {L + o, B + n - 1}, {L + o + w, B - 1}}};
    case 8: return {{{R - o, B - 1}, {R - o, B + n - 1}, {R - o - w, B - 1}}};
    default: return {};
  }
}

ui::TColor DialogBackColor(bool paletteDisplay) { return paletteDisplay ? 0xF0FBFF : 0xCCFFFF; }

TfRgnDialog::TfRgnDialog(ui::TComponent* owner, const std::string& text, THSMsgType type, std::uint16_t buttons)
    : ui::TForm(owner) {
  SetBorderStyle(ui::bsNone);
  SetCaption(text);  // no caption bar shows it; the trace and scripts know the dialog by it
  SetColor(DialogBackColor(false));
  SetKeyPreview(true);
  // Put off until the form is shown, because SetNose may still change the size and the nose after
  // construction.
  OnShow = [this](ui::TObject*) { BuildRegion(); };
  ui::TCanvas& canvas = Canvas();
  // The average letter width and the text height serve as dialog units: horizontal measures are
  // counted in quarters of w, vertical ones in eighths of h, with integer division. With w = 6 and
  // h = 13 the margins are 12 and 13, the spacings 15 and 16, and a button is at least 75 wide and
  // 22 high.
  const int w = canvas.TextWidth("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 52;
  const int h = std::max(1, canvas.TextHeight("A"));
  const int marginX = 8 * w / 4, marginY = 8 * h / 8;
  const int spacingX = 10 * w / 4, spacingY = 10 * h / 8;
  const int buttonHeight = 14 * h / 8, buttonSpacing = 4 * w / 4;
  int buttonWidth = 50 * w / 4;
  int buttonCount = 0;
  // The buttons share one width, that of the widest caption plus 8, but not less than the default.
  // The captions are therefore measured before anything is placed.
  for (int b = 0; b < hbCount; ++b) {
    if ((buttons & ButtonBit(static_cast<THSButton>(b))) == 0) continue;
    ++buttonCount;
    buttonWidth = std::max(buttonWidth, canvas.TextWidth(LoadStr(ids::kFirstButtonCaption + b)) + 8);
  }

  const std::vector<std::string> lines = WrapText(canvas, text, ui::Screen().Width() / 2);
  int textWidth = 0;
  for (const std::string& line : lines) textWidth = std::max(textWidth, canvas.TextWidth(line));
  int textHeight = h * static_cast<int>(lines.size());
  // Types other than hmtCustom reserve a square of kIconSize to the left of the text, which widens
  // the text block and sets a minimum height.
  const bool icon = type != hmtCustom;
  int textLeft = marginX;
  if (icon) {
    textWidth += spacingX + kIconSize;
    textHeight = std::max(textHeight, kIconSize);
    textLeft += kIconSize + spacingX;
  }
  // There is one gap fewer than there are buttons: two buttons of 75 with a gap of 6 take 156. The
  // max keeps the gap count from going negative when no button is asked for.
  const int rowWidth = buttonCount * buttonWidth + std::max(0, buttonCount - 1) * buttonSpacing;
  SetClientWidth(std::max(textWidth, rowWidth) + 2 * marginX);
  SetClientHeight(textHeight + spacingY + buttonHeight + 2 * marginY);
  SetLeft((ui::Screen().Width() - Width()) / 2);
  SetTop((ui::Screen().Height() - Height()) / 2);

  std::string joined;
  // The label gets the breaks found by WrapText, since the height was computed from that number of
  // lines.
  for (std::size_t i = 0; i < lines.size(); ++i) joined += (i ? "\n" : "") + lines[i];
  message_ = ui::NewControl<ui::TLabel>(this, this, "Message", joined.c_str(),
                                        {textLeft, marginY, textWidth - (icon ? spacingX + kIconSize : 0), textHeight});
  message_->SetWordWrap(true);

  const auto present = [&](THSButton b) { return (buttons & ButtonBit(b)) != 0; };
  // With Yes and No, Yes becomes the default button and No the cancel button; with OK alone, OK is
  // both. If the last choice of a chain is not among the buttons, the comparison in the loop below
  // matches none and that role stays unassigned.
  const THSButton defaultButton = present(hbOK) ? hbOK : present(hbYes) ? hbYes : hbRetry;
  const THSButton cancelButton = present(hbCancel) ? hbCancel : present(hbNo) ? hbNo : hbOK;
  int x = (ClientWidth() - rowWidth) / 2;
  const int y = textHeight + spacingY + marginY;
  for (int b = 0; b < hbCount; ++b) {
    const auto which = static_cast<THSButton>(b);
    if (!present(which)) continue;
    auto* button = ui::NewControl<THSFlatButton>(this, this, kHSButtons[b].name,
                                                 LoadStr(ids::kFirstButtonCaption + b).c_str(),
                                                 {x, y, buttonWidth, buttonHeight});
    button->SetModalResult(kHSButtons[b].result);
    button->SetShape(hbsRoundRect);
    button->SetColor(Color());
    button->SetDownColor(Color());
    button->SetFocusRectColor(ui::clBlack);
    button->SetBorderColor(button->Color() == ui::clBtnFace ? ui::clBlack : ui::clBtnFace);
    button->SetDefault(which == defaultButton);
    button->SetCancel(which == cancelButton);
    // The context is read at the click, so the value HSMessageDlg sets after construction is the
    // one used.
    if (which == hbHelp) button->OnClick = [this](ui::TObject*) { ui::Application().HelpContext(HelpContext()); };
    x += buttonWidth + buttonSpacing;
  }
}

// The client area without the strip that SetNose added for the nose. NoseTriangle draws from this
// rectangle's edge into that strip.
ui::TRect TfRgnDialog::Body() const {
  ui::TRect body = ClientRect();
  switch (nose_) {
    case 1: case 2: body.Left += kNoseLength; break;
    case 3: case 4: body.Top += kNoseLength; break;
    case 5: case 6: body.Right -= kNoseLength; break;
    case 7: case 8: body.Bottom -= kNoseLength; break;
    default: break;
  }
  return body;
}

void TfRgnDialog::BuildRegion() {
  ui::TWindowRegion region{Body(), kCornerRadius, {}};
  if (nose_ != 0) {
    const auto nose = NoseTriangle(nose_, region.body);
    region.polygon.assign(nose.begin(), nose.end());
  }
  SetWindowRegion(std::move(region));
}

void TfRgnDialog::SetNose(int position) {
  // Keeps a repeated call with the same position from growing the form a second time. The growth
  // is added to the current size, so the method counts on starting without a nose.
  if (position == nose_) return;
  const int half = kNoseLength / 2;
  if (position == 1 || position == 2 || position == 5 || position == 6) {
    SetClientWidth(ClientWidth() + kNoseLength);
    for (int i = 0; i < ControlCount(); ++i) {
      ui::TControl* c = Controls(i);
      c->SetLeft(c->Left() + (position <= 2 ? half : -half));
    }
  } else if (position >= 3 && position <= 8) {
    SetClientHeight(ClientHeight() + kNoseLength);
    // A top nose takes its strip above the contents, so the controls move down by its full length.
    // For a bottom nose the strip lies below them and they stay where they are.
    if (position <= 4) {
      for (int i = 0; i < ControlCount(); ++i) Controls(i)->SetTop(Controls(i)->Top() + kNoseLength);
    }
  }
  nose_ = position;
}

// Without an anchor the dialog is centred and keeps no nose. Otherwise it goes above the anchor if
// there is room, with the nose pointing down, or else below it with the nose pointing up.
void TfRgnDialog::PlaceAtAnchor(const ui::TControl* anchor, int dx, int dy) {
  dx_ = dx;
  dy_ = dy;
  if (anchor == nullptr) {
    SetLeft((ui::Screen().Width() - Width()) / 2);
    SetTop((ui::Screen().Height() - Height()) / 2);
    return;
  }
  const ui::TPoint p = boltset::ScreenOrigin(*anchor);
  const int x = p.X + dx;
  if (2 * ui::TForm::kCaptionBar + Height() + 20 < p.Y) {
    // SetNose must come before SetTop, because it increases the Height() used there. With p.Y =
    // 400, dy = 0 and a grown height of 120, Top is 281 and the last pixel row, where the tip
    // lies, is 400.
    SetNose(7);
    SetTop(p.Y - dy - Height() + 1);
  } else {
    SetNose(3);
    SetTop(p.Y + anchor->Height() + dy - 1);
  }
  // Both noses used here have their tip kNoseOffset from the left edge, so this puts the tip at x.
  SetLeft(x - kNoseOffset);
}

int HSMessageDlg(const std::string& text, THSMsgType type, std::uint16_t buttons, int helpContext,
                 const ui::TControl* anchor, int dx, int dy) {
  auto* dialog = new TfRgnDialog(&ui::Application(), text, type, buttons);
  dialog->SetHelpContext(helpContext);
  // Has to precede ShowModal, which triggers the building of the region from the nose chosen here.
  dialog->PlaceAtAnchor(anchor, dx, dy);
  const int result = dialog->ShowModal();
  delete dialog;
  return result;
}

void ShowErrorMessage(const std::string& text, const ui::TControl* anchor, int dx, int dy) {
  HSMessageDlg(text, hmtError, ButtonBit(hbOK), 0, anchor, dx, dy);
}

bool AskYesNo(const std::string& text, const ui::TControl* anchor, int dx, int dy) {
  // 6 is the result of Yes in kHSButtons; No gives 7 and so false.
  return HSMessageDlg(text, hmtConfirmation, ButtonBit(hbYes) | ButtonBit(hbNo), 0, anchor, dx, dy) == 6;
}

}  // namespace boltset
