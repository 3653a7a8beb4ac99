/*
 * Finds, reads and applies the translation dictionary. Fetching a string, a component or a whole
 * menu first makes sure the file was tried once, then leaves texts as they are when no entries
 * were read. Components and menus are walked recursively, parents before children.
 */
#include "vediruvavor_editor/texts/dic.h"

#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "vediruvavor_editor/data/program_folder.h"
#include "vediruvavor_editor/texts/string_table.h"
#include "ui/control.h"
#include "ui/menu.h"

namespace vedit {
namespace {

constexpr std::size_t kMaxCaption = 254;

}  // namespace

void CDic::Load() {
  std::string path = ProgramFilePath(kDictionaryFile);
  if (!platform::FileExists(path)) path = ProgramFilePath(std::string("Dic/") + kDictionaryFile);
  std::string bytes;
  // Old pairs go before the file test, so a reload that finds no file ends with loaded_ false.
  ClearPairs();
  if (platform::FileExists(path) && platform::ReadFile(path, bytes)) ReadText(platform::FromCp1251(bytes));
  loaded_ = HasEntries();
}

void CDic::EnsureLoaded() {
  if (loadTried_) return;
  // Set before loading, so a missing file is not searched for again with every text.
  loadTried_ = true;
  Load();
}

std::string CDic::GetString(int id) {
  EnsureLoaded();
  std::string text = OwnText(id);
  if (loaded_ && !text.empty()) Translate(text);
  return text;
}

void CDic::TranslateText(std::string& text) {
  EnsureLoaded();
  if (loaded_) Translate(text);
}

void CDic::TranslateComponent(ui::TComponent* component) {
  EnsureLoaded();
  if (!loaded_ || component == nullptr) return;
  if (auto* control = dynamic_cast<ui::TControl*>(component)) {
    std::string value;
    if (!control->Hint().empty() && Find(control->Hint(), value)) control->SetHint(value);
    // The limit counts code points, not bytes: 200 Cyrillic letters take 400 bytes in UTF-8 and
    // are still looked up.
    if (!control->Caption().empty() && platform::Utf8ToCodePoints(control->Caption()).size() <= kMaxCaption &&
        Find(control->Caption(), value))
      control->SetCaption(value);
  }
  for (int i = 0; i < component->ComponentCount(); ++i) TranslateComponent(component->Components(i));
}

void CDic::TranslateMenu(ui::TMainMenu* menu) {
  EnsureLoaded();
  if (!loaded_ || menu == nullptr) return;
  TranslateMenuItem(&menu->Items());
}

// Checks neither loaded_ nor null; TranslateMenu does that before it passes the root.
void CDic::TranslateMenuItem(ui::TMenuItem* item) {
  std::string value;
  if (!item->Caption().empty() && Find(item->Caption(), value)) item->SetCaption(value);
  for (int i = 0; i < item->Count(); ++i) TranslateMenuItem(item->Items(i));
}

CDic& Dic() {
  static CDic dic;
  return dic;
}

std::string Str(int id) { return Dic().GetString(id); }

}  // namespace vedit
