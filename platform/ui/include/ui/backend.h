#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/export.h"
#include "ui/requests.h"

namespace ui {

class TForm;

// What shows forms, message boxes and every other question to someone. The form model, the host and
// the libraries know only this interface: the headless driver is the back end now, one that shows
// windows to a person can come later without touching a form or a library. A call that asks returns
// the answer, or nothing when the person cancels (ui/requests.h lists the requests).
class UI_API Backend {
 public:
  virtual ~Backend();
  // Feeds input to a modal form until form.ModalDone() says the run is over.
  virtual void RunModal(TForm& form) = 0;
  virtual void FormShown(TForm& form, bool modal) = 0;
  virtual void FormHidden(TForm& form) = 0;
  virtual void Beeped() = 0;
  // Something shown that asks nothing (a drawing put into a dialog's window).
  virtual void Notice(const std::string& what) = 0;

  virtual int ShowMessage(const MessageRequest& request) = 0;
  virtual std::optional<std::string> AskText(const TextRequest& request) = 0;
  virtual std::optional<std::string> AskInput(const InputRequest& request) = 0;
  virtual std::optional<DensityAnswer> AskDensity(const DensityRequest& request) = 0;
  virtual std::optional<MaterialAnswer> AskMaterial(const MaterialRequest& request) = 0;
  virtual std::optional<SheetFormatAnswer> AskSheetFormat(const SheetFormatRequest& request) = 0;
  // Cancel is an answer of its own kind (Esc).
  virtual PointAnswer AskPoint(const PointRequest& request) = 0;
  virtual std::optional<FileAnswer> AskFile(const FileRequest& request) = 0;
  virtual std::optional<std::string> AskStockref(const StockrefRequest& request) = 0;
  virtual std::optional<std::string> AskDtobject(const DtobjectRequest& request) = 0;
  // Requests a back end may leave alone: it then cancels them.
  virtual std::optional<SpecificationAnswer> AskSpecification(const SpecificationRequest& request);
  virtual std::optional<double> AskAttrType(const AttrTypeRequest& request);
  virtual std::optional<std::uint32_t> AskColor(const ColorRequest& request);
};

// The back end in use: the one set, else the driver.
UI_API Backend& CurrentBackend();
UI_API void SetBackend(Backend* backend);

}  // namespace ui
