#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/mfc/dialog.h"

namespace roda {

class CBrowser;
struct LibrarySettings;

// The buttons beside a dialog's list of drawing styles (1040): "Создать...", "Изменить...", "Удалить"
// and "Организатор..." on the controller's style operations of one kind, as the styles, wall, column
// and stair dialogs share them. After each change the dialog's style-selection step runs (`chosen`);
// after an edit `edited` too, when given. The organizer shows the help of the dialog's settings.
class StyleListButtons {
 public:
  StyleListButtons(ui::mfc::CDialog& dialog, const LibrarySettings& settings, int kind, std::function<void()> chosen,
                   std::function<void()> edited = {})
      : dialog_(dialog),
        settings_(settings),
        kind_(kind),
        chosen_(std::move(chosen)),
        edited_(std::move(edited)) {}

  // The list with the preview beside it (up to `previewRight`) and the four buttons under the list, as
  // the wall, column and stair dialogs place them.
  static void AddLayout(std::vector<ui::mfc::LayoutItem>& items, int previewRight);

  // Handles the four buttons; false for another control.
  bool OnCommand(CBrowser& controller, int id);
  // "Удалить" is enabled exactly when the list holds more than one line.
  void EnableDelete();
  // Fills both name arrays of the kind, puts the drawing's names into the list and selects `select`,
  // or the first line when the list has not that name.
  void FillList(CBrowser& controller, const std::string& select);
  // After the dialog's data is read: the line chosen becomes `styleName`, drawn into the preview
  // window and named in the caption after the kind's text (`kindText`). False, and nothing changed,
  // with no line chosen or no preview picture.
  bool ShowChosen(CBrowser& controller, std::int32_t preview, std::string& styleName, int kindText);

 private:
  void Create(CBrowser& controller);
  void Edit(CBrowser& controller);
  void Delete(CBrowser& controller);
  void Organize(CBrowser& controller);

  ui::mfc::CDialog& dialog_;
  const LibrarySettings& settings_;
  int kind_;
  std::function<void()> chosen_;
  std::function<void()> edited_;
  std::vector<std::string> documentNames_, commonNames_;
};

}  // namespace roda
