#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "appbase/binding/lib_strings.h"
#include "zavizadu/forms/dlg_base_lib.h"
#include "zavizadu/forms/page_layout.h"
#include "zavizadu/forms/preview_page.h"
#include "zavizadu/forms/setup_extra_page.h"
#include "zavizadu/forms/sld_preview.h"
#include "zavizadu/base/element_records.h"
#include "zavizadu/base/lib_strings.h"

namespace zavizadu {

class CDlgChPrmForm;
class CDlgChProtect;
class CDlgChSldToCad;

// What a view's drawing is made in: the slide's bar rows and chains, the scratch drawing, the options
// page and the view's size.
struct ElementView {
  CSldPreview& slide;
  appbase::DocumentDriver document;
  CDlgChSetupExtra& options;
  double w = 0, h = 0;
};

// The frame an element command shares with its kin (the cage, the opening): the preview drawing the
// element over its formwork, the options page, the insertion modes, the cover page, and the record
// stored in the inserted object.
class CElementCommand : public CDlgBaseLib, public IPreviewDrawing {
 public:
  explicit CElementCommand(const ui::mfc::DialogTemplate& layout);
  ~CElementCommand() override;

 protected:
  // The preview at (5, y): no connect button, step buttons on the record's left and right flags.
  PixelRect CreatePreview(int y, std::int32_t* stepFlags);
  void CreateOptions(DlgSetupParam* setup);
  // Once every page is made: an edited element opens in the view its object was inserted as.
  void FinishInit(CDlgChPrmForm& formwork);
  // The options and cover pages, and in mode 2 the preview and the formwork sizes; true in mode 2.
  bool EnableFramePages(bool enable, int mode, CDlgChPrmForm* formwork);
  // The view's reinforcement and dimensions cleared and its size taken (with the options page made).
  ElementView BeginView(CDlgChShowSld& preview, CFormworkEntry& entry, int view);

  // The options every view's bars are drawn with.
  template <class Input>
  static void TakeBarOptions(Input& in, const ElementView& v, const CStepOrigin& origin, bool createSpec) {
    in.fromLeft = origin.nLR != 0, in.fromRight = origin.nRL != 0;
    in.simplified = v.options.ShowLight() != 0;
    in.createSpec = v.options.CreateSpc() != 0 && createSpec;
    in.inserting = v.slide.inserting;
    in.lineStyle = v.options.ThickBars() * 6 + 1;
  }

  // The record keeps the view the preview shows.
  template <class Record>
  void KeepView(Record& record) const {
    if (preview_) record.nView = preview_->GetView();
  }
  // The record into the object under the command's number and the library's title.
  template <class Writer>
  static void WriteToObject(Writer& writer, dt::reference object, int command, const std::string& library) {
    const std::string title = appbase::LoadLibString(kStrFormworkTitle);
    writer.WriteToMacro(appbase::GetDocument2D(), object, command, library.c_str(), title.c_str(), true, false,
                        false);
  }

  std::unique_ptr<CDlgChShowSld> preview_;
  std::unique_ptr<CDlgChSetupExtra> options_;
  std::unique_ptr<CDlgChSldToCad> modes_;
  std::unique_ptr<CDlgChProtect> cover_;
};

// A bar's catalogue text anew (empty for a class the catalogue has not).
void RefreshCatalogueText(const std::string& className, std::string& text);

}  // namespace zavizadu
