#pragma once

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "qvb/ports.h"

namespace qvb::test {

// A user who answers from a script and remembers what was asked.
class ScriptedUi : public UiPort {
 public:
  std::deque<std::optional<std::string>> openAnswers;
  std::deque<std::optional<std::string>> saveAnswers;
  std::deque<Answer> questionAnswers;
  std::vector<FileDialog> openDialogs;
  std::vector<FileDialog> saveDialogs;
  std::vector<std::string> questions;  // text, then title
  std::vector<std::string> messages;   // text, then title

  std::optional<std::string> OpenDialog(const FileDialog& dialog) override {
    openDialogs.push_back(dialog);
    return Next(openAnswers);
  }
  std::optional<std::string> SaveDialog(const FileDialog& dialog) override {
    saveDialogs.push_back(dialog);
    return Next(saveAnswers);
  }
  Answer AskYesNoCancel(std::string_view text, std::string_view title) override {
    questions.emplace_back(text);
    questions.emplace_back(title);
    if (questionAnswers.empty()) return Answer::Cancel;
    const Answer a = questionAnswers.front();
    questionAnswers.pop_front();
    return a;
  }
  void ShowMessage(std::string_view text, std::string_view title) override {
    messages.emplace_back(text);
    messages.emplace_back(title);
  }

 private:
  static std::optional<std::string> Next(std::deque<std::optional<std::string>>& q) {
    if (q.empty()) return std::nullopt;
    auto a = q.front();
    q.pop_front();
    return a;
  }
};

class RecordingViews : public ViewsPort {
 public:
  int resets = 0;
  std::vector<LoadedViews> loads;
  std::vector<std::string> saves;

  void Reset() override { ++resets; }
  void Loaded(const LoadedViews& views) override { loads.push_back(views); }
  void Saved(std::string_view caption) override { saves.emplace_back(caption); }
};

// A fresh folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qvb-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

inline std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void Spit(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string Corpus(const std::string& name) { return std::string(QVB_CORPUS_DIR) + "/" + name; }

}  // namespace qvb::test
