#pragma once

#include <array>
#include <vector>

#include "rizizi/base/draft.h"

namespace rizizi {

// The documents of a form that draws each part of a development into a document of its own. Slot 0 is
// the document that was active when the form opened; the others are sheets the form creates when a
// part first needs one. Each slot keeps the view handles drawn into it: a view reference names a view
// of any open document, so a drawing run in one document must not erase the views of another.
class PartDocuments {
 public:
  enum class NewSheet {
    kLikeCommand,    // the configured format, else A3 completed from the host's current sheet settings
    kConfiguredOrA3  // the configured format, else a plain A3 sheet
  };

  PartDocuments(CDraft& copy, int slots, NewSheet kind);

  int Current() const { return current_; }
  dt::reference Document(int slot) const { return slots_[Index(slot)].document; }
  bool Created(int slot) const { return slots_[Index(slot)].created; }
  bool HasDrawing(int slot) const;

  // Makes the slot's document active, creating it when the slot has none yet, and gives the working
  // copy the views drawn there. False, with nothing changed, when there is no document to draw into.
  bool Activate(int slot);

  // Cancel: erases what was drawn in the form's first document and closes the documents it created.
  // Leaves the first document active.
  void Discard();
  // Closes the documents the form created in which nothing was drawn.
  void CloseUnused();
  // Closes one created document; true when it is gone (or there was none).
  bool Close(int slot);

 private:
  struct Slot {
    dt::reference document = 0;
    bool created = false;
    std::array<dt::reference, kViewCount> views{};
  };
  std::size_t Index(int slot) const { return static_cast<std::size_t>(slot); }
  void KeepViews();
  dt::reference CreateSheet();

  CDraft& copy_;
  NewSheet kind_;
  std::vector<Slot> slots_;
  int current_ = 0;
};

}  // namespace rizizi
