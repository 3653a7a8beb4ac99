#pragma once

#include "utilnet/settings/lib_param.h"
#include "utilnet/forms/settings/prop_dialog.h"

// The folders pane of the library page (15001): the folder of the element libraries and the two
// style library files. Only the "..." buttons change them (typed paths are shown, not taken); a new
// library folder tests every section's libraries again under it.

namespace utilnet {

class CLocationDlg : public CPropDialog {
 public:
  static constexpr int kDialogId = 15001, kFolderId = 15019, kLineStylesId = 15020, kSpecStylesId = 15021,
                       kBrowseFolderId = 15023, kBrowseLineStylesId = 15024, kBrowseSpecStylesId = 15025;
  static constexpr int kHelpTopic = 1002;

  explicit CLocationDlg(CLibParam& root);
  int HelpTopic() const override { return kHelpTopic; }

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 private:
  void OnBrowseFolder();
  void BrowseFile(std::string& path, const char* filter);
  CLibParam& root_;
};

}  // namespace utilnet
