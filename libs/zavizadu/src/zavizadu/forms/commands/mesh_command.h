#pragma once

#include <memory>

#include "zavizadu/forms/command_frame.h"
#include "zavizadu/forms/dlg_base_lib.h"
#include "zavizadu/forms/preview_page.h"
#include "zavizadu/base/element_records.h"

namespace zavizadu {

class CDlgChPrmForm;
class CDlgChSetArm;
class CDlgChProtect2;
class CDlgChSetupExtra;
class CDlgChSldToCad;

// Command 101: the mesh dialog, two families of bars at right angles in a formwork outline.
class CDlgGrid : public CDlgBaseLib, public IPreviewDrawing {
 public:
  static constexpr int kTemplateId = 9035;
  static constexpr int kExit = kCommandExit, kHelp = kCommandHelp;
  static constexpr int kCommand = 101;

  CDlgGrid();
  ~CDlgGrid() override;

  void StoreParams(dt::reference object) override;
  void LoadEditedParams() override;
  bool NeedsRebuild() override;
  void EnableChildren(bool enable, int mode) override;
  bool CanClose(bool ok) override;
  // The mesh plan in the top view, its section in the front and side views, each with its chains; the
  // counts and lengths drawn go back into the record.
  void DrawView(CDlgChShowSld& preview, CFormworkEntry& entry, int view) override;
  // Also while the bars are drawn with their specification data, or when none is to be made.
  bool RedrawForSpec(const CDlgChShowSld& preview) const override;

  // The bar pages and the cover page into the record.
  void ReadPages();
  CGridParam& Record() { return record_; }
  const CGridParam& Initial() const { return initial_; }
  CDlgChSetArm* FirstBars() const { return first_.get(); }
  CDlgChSetArm* SecondBars() const { return second_.get(); }
  CDlgChProtect2* Cover() const { return cover_.get(); }
  CDlgChShowSld* Preview() const { return preview_.get(); }
  CDlgChSetupExtra* Options() const { return options_.get(); }

 protected:
  bool OnInitDialog() override;

 private:
  std::unique_ptr<CDlgChPrmForm> formwork_;
  std::unique_ptr<CDlgChSetArm> first_;
  std::unique_ptr<CDlgChSetArm> second_;
  std::unique_ptr<CDlgChProtect2> cover_;
  std::unique_ptr<CDlgChShowSld> preview_;
  std::unique_ptr<CDlgChSetupExtra> options_;
  std::unique_ptr<CDlgChSldToCad> modes_;
  CGridParam record_;
  CGridParam initial_;
};

// Whether two mesh records build the same mesh (view index and catalogue texts aside).
bool SameMesh(const CGridParam& a, const CGridParam& b);

// The catalogue lines of the bar's class, each followed by a line break; false (text untouched) for a
// class the catalogue has not.
bool FillCatalogueText(const std::string& className, std::string& text);
// A stored catalogue text gives the bar its class back (field 16).
void RestoreClassFromCatalogueText(CArmItem& bar, const std::string& text);

bool RunMeshCommand();

}  // namespace zavizadu
