#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vent {

// The user-interface dictionary: every text the library shows passes through it, so a text file
// of "key" = "value" lines translates or renames them. Keys match whatever their letter case;
// without a dictionary the library's own texts are shown.
class Dictionary {
 public:
  // Reads Vediruvavor\Vediruvavor.dic, else Vediruvavor\Dic\Vediruvavor.dic, of the host's
  // libraries folder. No file leaves the dictionary empty.
  virtual ~Dictionary() = default;
  virtual void Load();
  // Replaces the entries with those of the file; false when it does not exist.
  bool ReadFile(std::string_view path);
  // Replaces the entries with those of a file's contents.
  void ReadText(std::string_view text);
  // Adds the key and value of one line (state 0-3 over the double quotes).
  void ParseLine(std::string_view line);

  bool Find(std::string_view text, std::string& value) const;
  void Translate(std::string& text) const;
  // The text of a string id, translated; loads the dictionary on first use.
  std::string GetString(int id);

  bool HasEntries() const { return !keys_.empty(); }
  std::size_t Count() const { return keys_.size(); }
  const std::string& File() const { return file_; }

 private:
  std::vector<std::string> keys_;
  std::vector<std::string> folded_;  // keys in small letters, for matching
  std::vector<std::string> values_;
  std::string file_;
  bool loadAttempted_ = false;
};

}  // namespace vent
