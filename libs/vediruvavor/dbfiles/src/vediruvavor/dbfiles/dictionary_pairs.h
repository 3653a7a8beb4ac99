#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vent::files {

// The pairs of a dictionary file ("source" = "translation" lines): the library's and the database
// editor's dictionaries read the same format. Sources match whatever their letter case.
class DictionaryPairs {
 public:
  // Replaces the pairs with those of a text (UTF-8); lines are cut at 1019 bytes.
  void ReadText(std::string_view text);
  // Adds the pair of one line: the text between the first two double quotes, and the text after the
  // third up to the fourth (or the line's end). A line with fewer than three quotes adds nothing.
  void ParseLine(std::string_view line);
  void ClearPairs();

  // The translation of a text; false (value emptied) when the text is no source.
  bool Find(std::string_view text, std::string& value) const;
  void Translate(std::string& text) const;
  bool HasEntries() const { return !keys_.empty(); }
  std::size_t Count() const { return keys_.size(); }

 private:
  std::vector<std::string> keys_;
  std::vector<std::string> folded_;  // keys in small letters, for matching
  std::vector<std::string> values_;
};

}  // namespace vent::files
