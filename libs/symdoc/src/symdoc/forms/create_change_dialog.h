#pragma once

#include <cstdint>

#include "symdoc/forms/names_grid.h"
#include "symdoc/forms/symdoc_dialog.h"

namespace symdoc {

// "Создать/Изменить": edits the document's assemblies (kind 0) or the material groups (kind 1) in a
// one-column grid; the caller keeps a copy and puts it back on Cancel.
class CDialogCreateChange final : public CSymdocDialog {
 public:
  // Kind 1 edits `groups`.
  CDialogCreateChange(std::int32_t kind, MaterialTableList* groups);
  CGridDB* Grid() const { return grid_; }

  std::int32_t kind;

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;

 private:
  MaterialTableList* groups_;
  CGridDB* grid_ = nullptr;
};

}  // namespace symdoc
