/*
 * Fills a popup list according to editor.popupKind and turns the chosen line into the value its
 * opener receives. The lines come from the calculator's variables, from a folder beside the
 * catalogue or from the specification word list. Within the word list each choice is remembered in
 * the editor state and narrows the next list, so library, specification and section must be chosen
 * in that order. The form ties listing and choosing together and delivers the value after it has
 * unloaded.
 */
#include "qvbedit/perpem.h"

#include <filesystem>

#include "platform/paths.h"
#include "qvb/text_routines.h"
#include "qvbcalc/numbers.h"
#include "qvbedit/text_lists.h"

namespace qvbedit {

using namespace ui;
using namespace ui::frt;

namespace {

// The dot and the lower case matter: FolderFiles compares these with a lowered extension, and
// std::filesystem returns extensions with their dot.
const char* FilePattern(int kind) {
  switch (kind) {
    case kPopupModels: return ".hpt";
    case kPopupPictures: return ".jpg";
    default: return ".pdf";
  }
}

const char* FileFolder(int kind) {
  switch (kind) {
    case kPopupModels: return "HPT";
    case kPopupPictures: return "JPG";
    default: return "PDF";
  }
}

// Only ASCII capitals change, so the bytes of Cyrillic letters pass through untouched.
std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// For pictures and a catalogue "base/house.qvb" the folder looked up is "base/JPG". Subfolders are
// not entered, and names are returned without their folder.
std::vector<std::string> FolderFiles(int kind, const std::string& catalogueFile) {
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  const std::string normal = platform::NormalizePath(catalogueFile);
  const std::size_t slash = normal.find_last_of('/');
  const std::string folder =
      platform::ResolvePath((slash == std::string::npos ? std::string() : normal.substr(0, slash)) + "/" + FileFolder(kind));
  if (folder.empty()) return files;
  // With an error code, a folder that cannot be opened gives an empty range instead of an
  // exception.
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file(error) && Lower(entry.path().extension().string()) == FilePattern(kind))
      files.push_back(name);
  }
  return files;
}

bool StartsWith(const std::string& text, std::string_view marker) { return text.rfind(marker, 0) == 0; }

// Index of the first entry equal to `line` from `from` on; -1 when none.
int FindLine(const std::vector<std::string>& words, int from, const std::string& line) {
  // An empty entry ends the word list, whatever follows it.
  for (int i = from; i < static_cast<int>(words.size()) && !words[static_cast<std::size_t>(i)].empty(); ++i)
    if (words[static_cast<std::size_t>(i)] == line) return i;
  return -1;
}

// The text after a marker (repeated markers skipped) up to the next ":" or the end.
std::string AfterMarker(const std::string& item, std::string_view marker) {
  // For "№№Beams::12" and the marker "№" both markers are skipped and the text stops at the first
  // colon, giving "Beams". A missing marker gives "".
  std::size_t at = item.find(marker);
  if (at == std::string::npos) return {};
  while (item.compare(at, marker.size(), marker) == 0) at += marker.size();
  const std::size_t colon = item.find(':', at);
  return item.substr(at, colon == std::string::npos ? std::string::npos : colon - at);
}

}  // namespace

std::vector<std::string> PopupItems(EditorState& editor, const std::string& catalogueFile) {
  std::vector<std::string> items;
  const int kind = editor.popupKind;
  const auto& words = editor.specificationWords;
  const auto word = [&words](int i) -> const std::string& { return words[static_cast<std::size_t>(i)]; };
  const int count = static_cast<int>(words.size());
  switch (kind) {
    case kPopupVariables: {
      qvbcalc::VariablesTable* table = editor.calculator != nullptr ? editor.calculator->Variables() : nullptr;
      // Rows count from 1, and the first row without a name ends the table.
      for (int k = 1; table != nullptr && !table->Row(k).name.empty(); ++k) {
        // The type found is written back to the table, so listing the variables changes it. The
        // row is fetched again afterwards so that the label shows the new type.
        if (table->Row(k).type.empty()) table->SetType(k, qvbcalc::TypeOfText(table->Row(k).value));
        const qvbcalc::Variable& v = table->Row(k);
        const char* type = v.type == qvbcalc::kTypeInteger ? " (Integer)"
                           : v.type == qvbcalc::kTypeReal  ? " (Float)"
                           : v.type == qvbcalc::kTypeText  ? " (String)"
                                                           : " (Null)";
        items.push_back(v.name + " = " + v.value + type);
      }
      break;
    }
    case kPopupModels:
    case kPopupPictures:
    case kPopupDocuments: items = FolderFiles(kind, catalogueFile); break;
    case kPopupLibraries:
      for (int i = 0; i < count && !word(i).empty(); ++i)
        if (StartsWith(word(i), "*")) items.push_back(word(i));
      break;
    case kPopupSpecifications:
    case kPopupSections:
    case kPopupSubsections: {
      // Each level is searched from the line of the level above, so an equal line under an earlier
      // library is passed over. A level that is not found leaves the list empty.
      int at = FindLine(words, 0, editor.chosenLibrary);
      if (at >= 0 && kind >= kPopupSections) at = FindLine(words, at, editor.chosenSpecification);
      if (at >= 0 && kind >= kPopupSubsections) at = FindLine(words, at, editor.chosenSection);
      if (at < 0) break;
      // Lines of the wanted level are taken until the level above begins again. With "*A", "№1",
      // "#x", "№2", "*B" and "*A" chosen, kind 11 gives "№1" and "№2", skipping "#x" and stopping
      // at "*B".
      const char* stop = kind == kPopupSpecifications ? "*" : kind == kPopupSections ? "№" : "#";
      const char* take = kind == kPopupSpecifications ? "№" : kind == kPopupSections ? "#" : "~";
      for (int i = at + 1; i < count && !word(i).empty() && !StartsWith(word(i), stop); ++i)
        if (StartsWith(word(i), take)) items.push_back(word(i));
      break;
    }
    default: break;
  }
  return items;
}

std::string ChoosePopupItem(EditorState& editor, const std::string& item) {
  switch (editor.popupKind) {
    case kPopupVariables: {
      const std::size_t start = item.find_first_not_of(' ');
      // From "width = 120 (Integer)" only "width" is used; the value comes from the table, so the
      // type suffix never reaches the opener.
      const std::size_t end = item.find(" =");
      const std::string name = start == std::string::npos ? std::string() : item.substr(start, end - start);
      qvbcalc::VariablesTable* table = editor.calculator != nullptr ? editor.calculator->Variables() : nullptr;
      if (table == nullptr) return {};
      return table->Row(table->Lookup(name)).value;
    }
    case kPopupModels:
    case kPopupPictures:
    case kPopupDocuments: return item;
    case kPopupLibraries: editor.chosenLibrary = item; return AfterMarker(item, "*");
    case kPopupSpecifications: {
      editor.chosenSpecification = item;
      const std::size_t count = item.find("::");
      // "№Beams::12" sets 12 rows; a line without "::" sets 0.
      editor.specRowCount = count == std::string::npos ? 0 : static_cast<int>(qvb::LeadingNumber(item.substr(count + 2)));
      return AfterMarker(item, "№");
    }
    case kPopupSections: editor.chosenSection = item; return AfterMarker(item, "#");
    case kPopupSubsections: return AfterMarker(item, "~");
    default: return {};
  }
}

Perpem::Perpem(EditorState& editor, const std::string& catalogueFile, std::function<void(const std::string&)> deliver)
    : Form(nullptr), editor_(editor), deliver_(std::move(deliver)) {
  SetName("Perpem");
  SetCaption("");
  SetBorderStyle(bsNone);
  MoveTwips(0, 0, 1935, 1980);
  Combo2 = NewControl<ListBox>(this, this, "Combo2", {0, 0, Pixels(1935), Pixels(1980)});
  Combo2->SetSorted(true);
  // Cleared first, so that leaving the list without a choice leaves "" behind.
  editor_.chosenValue.clear();
  for (const std::string& item : PopupItems(editor_, catalogueFile)) Combo2->AddItem(item);
  Combo2->OnClick = [this](TObject*) { ChooseEntry(); };
  Combo2->LostFocus = [this](TObject*) {
    if (!done_) Unload();
  };
}

void Perpem::ChooseEntry() {
  const int index = Combo2->ListIndex();
  if (done_ || index < 0) return;
  // Raised before Unload, so that the list losing the focus during unloading does not unload the
  // form a second time. It also makes a second click do nothing.
  done_ = true;
  editor_.chosenValue = ChoosePopupItem(editor_, Combo2->Items()[index]);
  const std::string value = editor_.chosenValue;
  // The callback and the value are copied to locals, so nothing after Unload touches the form's
  // members.
  auto deliver = deliver_;
  Unload();
  // The value goes straight into the opener's box rather than being typed into whatever has the focus.
  if (deliver) deliver(value);
}

}  // namespace qvbedit
