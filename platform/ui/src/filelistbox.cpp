#include "ui/filelistbox.h"

#include "platform/filefind.h"

namespace ui {

TFileListBox::TFileListBox(TComponent* AOwner) : TListBox(AOwner) {}

void TFileListBox::SetDirectory(const std::string& folder) {
  directory_ = folder;
  Update();
}

void TFileListBox::SetMask(const std::string& mask) {
  mask_ = mask;
  Update();
}

void TFileListBox::Update() {
  Items().Clear();
  if (directory_.empty()) return;
  for (const std::string& name : platform::FindFiles(directory_, mask_, platform::FindWhat::Files)) Items().Add(name);
}

std::string TFileListBox::FileName() const { return ItemIndex() >= 0 ? Items()[ItemIndex()] : std::string(); }

}  // namespace ui
