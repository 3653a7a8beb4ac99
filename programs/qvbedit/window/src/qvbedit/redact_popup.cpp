// Opening the popup value list for the main window's boxes and for F8.
#include "qvbedit/perpem.h"
#include "qvbedit/redact.h"
#include "ui/application.h"

namespace qvbedit {

using namespace ui;
using namespace ui::frt;

namespace {

constexpr int kBelowPointer = 200;  // twips
constexpr int kWiderBy = 2000;      // twips

}  // namespace

void Redact::OpenPopup(int kind, bool below, bool wider, TextBox* target) {
  editor_.popupKind = kind;
  const TPoint pointer = Mouse().CursorPos();
  // Every opening builds a new list.
  if (popup.Loaded()) popup.Get()->Unload();
  Perpem& list = popup.Load(editor_, Document().fileName, [target](const std::string& value) {
    if (target != nullptr) target->SetSelText(value);
  });
  const int extra = wider ? kWiderBy : 0;
  list.MoveTwips(Twips(pointer.X), Twips(pointer.Y) + (below ? kBelowPointer : 0), 1935 + extra, 1980);
  list.Combo2->SetBounds(0, 0, Pixels(1935 + extra), Pixels(1980));
  list.ShowForm(vbModeless);
}

}  // namespace qvbedit
