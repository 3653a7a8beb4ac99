#pragma once

#include <functional>
#include <vector>

#include "hostapi/types.h"

namespace dadezuvo {

// All library objects of the drawing (every carrier of an object record) in one temporary group, marked
// with the library-group attribute, while the board composition runs. Library-wide: made by the
// preparation, by the first add or remove, and gone with the completion.
class CLibraryObjects {
 public:
  // Whether the user wants the cables outside the calculation deleted (question 9338).
  using AskDelete = std::function<bool()>;

  // Gathers the objects into the group (the collection).
  void Collect(const AskDelete& askDelete);
  void Add(dt::reference object);
  void Remove(dt::reference object);
  // Forgets the group; its objects stay.
  void Dissolve();

  dt::reference Group() const { return group_; }
  dt::reference OutsideGroup() const { return outside_; }

 private:
  void CheckRecordNumbers();
  void MarkGroup();

  dt::reference group_ = 0;
  dt::reference outside_ = 0;
};

// The collector; none outside the board command.
CLibraryObjects* LibraryObjects();

// Before the board dialog: makes and fills the collector; nothing when it exists.
void PrepareLibraryObjects(const CLibraryObjects::AskDelete& askDelete = {});
// After the board dialog: the group dissolved and the collector gone.
void CompleteLibraryObjects();
// A single object placed or deleted meanwhile.
void AddLibraryObject(dt::reference object);
void RemoveLibraryObject(dt::reference object);

}  // namespace dadezuvo
