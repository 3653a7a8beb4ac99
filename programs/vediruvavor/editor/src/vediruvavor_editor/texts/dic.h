#pragma once

#include <string>

#include "vediruvavor/dbfiles/dictionary_pairs.h"

namespace ui {
class TComponent;
class TMainMenu;
class TMenuItem;
}  // namespace ui

namespace vedit {

inline constexpr const char* kDictionaryFile = "ventBD.dic";

// The program's dictionary: every text it shows is fetched by string id through it, and every form
// and menu is translated by it. "ventBD.dic" (Windows-1251) is read from the program folder, else
// from its "Dic" subfolder, on the first request.
class CDic : public vent::files::DictionaryPairs {
 public:
  void Load();
  void EnsureLoaded();
  bool Loaded() const { return loaded_; }
  // The string table's text of the id, translated when the dictionary holds it.
  std::string GetString(int id);
  std::string GetString2(int id) { return GetString(id); }
  void TranslateText(std::string& text);
  // Hints and captions of a component and, recursively, of every component it owns.
  void TranslateComponent(ui::TComponent* component);
  void TranslateMenu(ui::TMainMenu* menu);
  void TranslateMenuItem(ui::TMenuItem* item);

 private:
  bool loaded_ = false;
  bool loadTried_ = false;
};

// The one dictionary of the program.
CDic& Dic();
// The dictionary text of a string id (Dic().GetString).
std::string Str(int id);

}  // namespace vedit
