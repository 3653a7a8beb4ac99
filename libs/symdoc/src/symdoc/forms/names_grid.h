#pragma once

#include <cstdint>
#include <string>

#include "symdoc/msk/msk_records.h"
#include "ui/mfc/grid_ctrl.h"

namespace symdoc {

class CMskStyleStore;

// The one-column list of names of the list editor: the document's assemblies (kind 0) or the material
// groups (kind 1); each action changes the list at once. Its rows follow the names (at least one).
class CGridDB : public ui::mfc::CGridCtrl {
 public:
  enum Kind : std::int32_t { kAssemblies = 0, kMaterialGroups = 1 };
  enum EditState : std::int32_t { kEditNone = 0, kEditAdding = 1, kEditExisting = 2 };

  explicit CGridDB(ui::TComponent* owner);
  void Setup(std::int32_t gridKind, CMskStyleStore* store);
  // The names of the list into rows 1..n.
  void Fill();
  void AddRow();
  // The row removed, 0 when none was.
  int DeleteRow();
  int MoveRowUp();
  int MoveRowDown();

  MaterialTableList* list = nullptr;
  std::int32_t rowCount = 0;
  std::int32_t kind = kAssemblies;
  std::int32_t editState = kEditNone;
  std::string savedName;
  std::int32_t nameCounter = 1;

 private:
  void SetNameRows(int count);
  bool EndEditing(int row, const std::string& text);
  CMskStyleStore* store_ = nullptr;
};

}  // namespace symdoc
