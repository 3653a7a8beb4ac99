/*
 * Edits one value in a small modal box and hands it back through the shared editor state. Each
 * change of the text is copied to editValue at once, and closing only decides what remains there:
 * confirming keeps it, cancelling empties it. EditOneValue places the box, shows it and returns
 * that value.
 */
#include "qvbedit/znach.h"

#include "qvbedit/program_files.h"
#include "ui/application.h"

namespace qvbedit {

using namespace ui;
using namespace ui::frt;

namespace {

constexpr TColor kLightGreen = 0xC0FFC0;  // red 192, green 255, blue 192
// Colours hold blue in the high byte and red in the low one, so this is blue and not red.
constexpr TColor kDarkBlue = 0xC00000;    // blue 192

}  // namespace

Znach::Znach(EditorState& editor, qvb::DocumentState& document) : Form(nullptr), editor_(editor), document_(document) {
  SetName("Znach");
  SetCaption("Изменение / переименование");
  SetBorderStyle(bsSingle);
  // Lets the form see keys before the text box does, so Escape and F1 work while the person is
  // typing.
  SetKeyPreview(true);
  SetClientSizeTwips(5310, 375);
  ZnText = NewControl<TextBox>(this, this, "ZnText", {0, 0, Pixels(4905), Pixels(380)});
  ZnText->SetColor(kLightGreen);
  ZnText->Font().SetColor(kDarkBlue);
  ZnText->Font().SetName("MS Sans Serif");
  ZnText->Font().SetSize(10);
  ZnText->Font().SetStyle(fsBold);
  Done = NewControl<CommandButton>(this, this, "Done", "ОК", {Pixels(4920), 0, Pixels(375), Pixels(375)});
  Done->SetHint("Подтвердить");

  OnCreate = [this](TObject*) {
    ZnText->SetText(editor_.editValue);
    ZnText->SetSelStart(0);
    ZnText->SelectAll();
  };
  // Confirm reads editValue and not the box, so calculator results and history entries must come
  // through here too.
  ZnText->OnChange = [this](TObject*) { editor_.editValue = ZnText->Text(); };
  ZnText->OnKeyDown = [this](TObject*, WORD& key, TShiftState shift) { TextKeys(key, shift); };
  ZnText->OnKeyPress = [this](TObject*, TChar& key) {
    // Counts printable characters and Backspace; other control characters such as Enter do not set
    // the flag, which is passed to the calculator.
    if (key >= 32 || key == 8) typed_ = true;
  };
  OnKeyDown = [this](TObject*, WORD& key, TShiftState shift) { FormKeys(key, shift); };
  Done->OnClick = [this](TObject*) { Confirm(); };
  // The close box cancels.
  QueryUnload = [this](int&, int mode) {
    // Confirm and Cancel also unload the form, so the mode test is needed to keep a confirmed
    // value from being cleared.
    if (mode == vbFormControlMenu) editor_.editValue.clear();
  };
}

void Znach::TextKeys(WORD& key, TShiftState) {
  CalculatorHook* calc = editor_.calculator;
  switch (key) {
    case VK_F7:
      if (calc != nullptr) ZnText->SetText(calc->Calculate(ZnText->Text(), typed_));
      break;
    case VK_RETURN:
      Confirm();
      break;
    case VK_UP:
      if (calc != nullptr)
        if (auto entry = calc->HistoryUp()) ZnText->SetText(*entry);
      break;
    case VK_DOWN:
      if (calc != nullptr)
        if (auto entry = calc->HistoryDown()) ZnText->SetText(*entry);
      break;
    default:
      break;
  }
}

void Znach::FormKeys(WORD& key, TShiftState) {
  if (key == VK_ESCAPE) Cancel();
  else if (key == VK_F1) ShowHelpTopic(editor_.helpFile, "");
}

void Znach::Confirm() {
  document_.modified = true;
  // Callers take an empty value as cancelled, so a deliberately emptied box must return something
  // else.
  if (editor_.editValue.empty()) editor_.editValue = " ";
  Unload();
}

void Znach::Cancel() {
  editor_.editValue.clear();
  Unload();
}

// The reference points into the editor state and outlives the box, but the next edit overwrites
// the value.
const std::string& EditOneValue(EditorState& editor, qvb::DocumentState& document) {
  FormSlot<Znach> slot;
  Znach& box = slot.Load(editor, document);
  // The keyboard flag serves for one opening and is reset in both branches. A negative left edge
  // means no place is remembered yet, and the mouse pointer is used.
  if (editor.keyboardEdit && editor.editBoxLeft >= 0) {
    editor.keyboardEdit = false;
    box.MoveTwips(editor.editBoxLeft, editor.editBoxTop, Twips(box.Width()), Twips(box.Height()));
  } else {
    editor.keyboardEdit = false;
    const TPoint pointer = Mouse().CursorPos();
    box.MoveTwips(Twips(pointer.X), Twips(pointer.Y), Twips(box.Width()), Twips(box.Height()));
  }
  // Noted before the box is shown, so this is the place where it opened, whatever the person does
  // with it afterwards.
  editor.editBoxLeft = box.LeftTwips();
  editor.editBoxTop = box.TopTwips();
  box.ShowForm(vbModal);
  return editor.editValue;
}

}  // namespace qvbedit
