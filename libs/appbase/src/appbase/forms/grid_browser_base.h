#pragma once

#include <string>

#include "ui/mfc/dialog.h"
#include "ui/mfc/grid_ctrl.h"

namespace appbase {

// A browser grid: header texts from the string table, cells that can be committed as records (each
// commit counted, as the browser's update is the record's store), an arrow row header.
class CGridBrowserBase : public ui::mfc::CGridCtrl {
 public:
  explicit CGridBrowserBase(ui::TComponent* owner);

  virtual bool Attach(int placeholderId, ui::mfc::CDialog* dialog, int columns);
  virtual void InitGrid();
  virtual void SetCellText(int row, int col, const std::string& text, bool commit);
  virtual void SetCellTextId(int row, int col, int stringId, bool commit);
  virtual void SetColumnHeaderId(int col, int width, int stringId);
  virtual void SetColumnHeader(int col, int width, const std::string& text);
  void FilterCellNumber(std::string& text, int row, int col, bool minusAllowed, bool fractionAllowed,
                        const std::string& minText, const std::string& maxText, bool clamp);

  int Commits() const { return commits_; }

 private:
  int commits_ = 0;
};

// The colour a check-box cell is drawn in: white stays white on paper and becomes the window colour on
// screen; any other colour is used as it is.
ui::TColor CheckBoxColour(ui::TColor colour, bool printing);

}  // namespace appbase
