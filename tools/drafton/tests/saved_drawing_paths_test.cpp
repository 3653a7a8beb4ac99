// What the examples saved names no folder of the machine they ran on: neither the installation nor
// the run's output folder, in any spelling the documents use (the JSON text itself, and the bytes of
// every record kept as hex, decoded: UTF-8 or Windows-1251 alike for these folders, and UTF-16), with
// either separator. A drawing must open on another machine and tell nothing of the folders it was
// made in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace saved_drawing_paths {
namespace {

namespace fs = std::filesystem;

// Libraries whose records still keep a folder the user chose (here the run's own), as given, each
// with what it keeps; an entry none of whose examples keeps one any more fails, so the list only
// shrinks. No record keeps the installation's folders.
const std::map<std::string, const char*> kStillKeepingFolders = {
    {"vediruvavor-", "the project folder the user picked, as given, in the document's project record"},
    {"girdex-", "the output folder of the working documentation, absolute, in its settings record"},
};

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Hex(const std::string& bytes, bool upper) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string out;
  for (const unsigned char c : bytes) {
    out.push_back(digits[c >> 4]);
    out.push_back(digits[c & 15]);
  }
  return out;
}

std::string Utf16(const std::string& ascii) {
  std::string out;
  for (const char c : ascii) {
    out.push_back(c);
    out.push_back('\0');
  }
  return out;
}

// The spellings of a folder a saved document could hold.
std::vector<std::pair<std::string, std::string>> Spellings(const std::string& folder) {
  std::string windows = folder, json = folder;
  for (char& c : windows)
    if (c == '/') c = '\\';
  json.clear();
  for (const char c : windows) json += c == '\\' ? std::string("\\\\") : std::string(1, c);
  std::vector<std::pair<std::string, std::string>> out = {{"as text", folder}, {"with \\ as text", json}};
  for (const auto& [what, form] : {std::pair<std::string, std::string>{"", folder}, {" with \\", windows}}) {
    for (const bool upper : {false, true}) {
      out.emplace_back("as hex" + what, Hex(form, upper));
      out.emplace_back("as UTF-16 hex" + what, Hex(Utf16(form), upper));
    }
  }
  return out;
}

// The bytes of every record a document keeps as hex (attribute rows, macro blocks, raw attributes).
void AddRecordBytes(const nlohmann::json& value, std::string& out) {
  if (value.is_object() || value.is_array()) {
    for (const auto& item : value) AddRecordBytes(item, out);
    return;
  }
  if (!value.is_string()) return;
  const std::string& text = value.get_ref<const std::string&>();
  if (text.size() < 4 || text.size() % 2 != 0 ||
      text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
    return;
  for (std::size_t i = 0; i < text.size(); i += 2) out.push_back(static_cast<char>(std::stoi(text.substr(i, 2), nullptr, 16)));
  out.push_back('\0');
}

// The spellings of a folder a record's bytes could hold.
std::vector<std::pair<std::string, std::string>> ByteSpellings(const std::string& folder) {
  std::string windows = folder;
  for (char& c : windows)
    if (c == '/') c = '\\';
  return {{"in a record", folder}, {"in a record with \\", windows}, {"in a record as UTF-16", Utf16(folder)},
          {"in a record as UTF-16 with \\", Utf16(windows)}};
}

bool IsDocument(const fs::path& file) {
  static const std::set<std::string> kExtensions = {".hdw", ".hfr", ".hsp", ".hpt"};
  return kExtensions.count(file.extension().string()) != 0;
}

TEST(SavedDrawingPaths, NameNoFolderOfTheMachine) {
  const char* root = std::getenv("DRAFTON_ROOT");
  ASSERT_NE(root, nullptr);
  std::set<std::string> roots = {fs::absolute(root).lexically_normal().string(), fs::canonical(root).string()};
  std::set<std::string> stillKeeping;
  int documents = 0;
  for (const auto& run : fs::directory_iterator(EXAMPLE_RUNS_DIR)) {
    const std::string name = run.path().filename().string();
    if (!run.is_directory() || name.rfind("example.", 0) != 0) continue;
    const std::string example = name.substr(std::string("example.").size());
    const std::set<std::string> runFolders = {run.path().string(), fs::canonical(run.path()).string()};
    for (const auto& entry : fs::recursive_directory_iterator(run.path())) {
      if (!entry.is_regular_file() || !IsDocument(entry.path())) continue;
      ++documents;
      const std::string text = Bytes(entry.path());
      std::string records;
      AddRecordBytes(nlohmann::json::parse(text, nullptr, false), records);
      const auto holds = [&](const std::set<std::string>& folders) {
        std::string found;
        for (const std::string& folder : folders) {
          for (const auto& [how, form] : Spellings(folder))
            if (found.empty() && text.find(form) != std::string::npos) found = folder + " " + how;
          for (const auto& [how, form] : ByteSpellings(folder))
            if (found.empty() && records.find(form) != std::string::npos) found = folder + " " + how;
        }
        return found;
      };
      if (const std::string installation = holds(roots); !installation.empty()) {
        ADD_FAILURE() << entry.path() << " holds " << installation;
        continue;
      }
      std::string found = holds(runFolders);
      // A folder of any machine, the one an example's own drawing was made on among them.
      if (const auto at = text.find("\": \"/"); found.empty() && at != std::string::npos)
        found = text.substr(at + 4, text.find('"', at + 4) - at - 4) + " as text";
      if (found.empty()) continue;
      const auto kept = std::find_if(kStillKeepingFolders.begin(), kStillKeepingFolders.end(),
                                     [&](const auto& k) { return example.rfind(k.first, 0) == 0; });
      if (kept != kStillKeepingFolders.end()) {
        stillKeeping.insert(kept->first);
        continue;
      }
      ADD_FAILURE() << entry.path() << " holds " << found;
    }
  }
  EXPECT_GT(documents, 0) << "the examples saved nothing";
  for (const auto& [prefix, what] : kStillKeepingFolders)
    EXPECT_EQ(stillKeeping.count(prefix), 1u) << prefix << " keeps no folder any more (" << what << "): drop its entry";
}

}  // namespace
}  // namespace saved_drawing_paths
