#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vediruvavor/dbfiles/dictionary_pairs.h"

namespace vent {

// The user-interface dictionary: every text the library shows passes through it, so a text file
// of "key" = "value" lines translates or renames them. Keys match whatever their letter case;
// without a dictionary the library's own texts are shown.
class Dictionary : public files::DictionaryPairs {
 public:
  // Reads Vediruvavor\Vediruvavor.dic, else Vediruvavor\Dic\Vediruvavor.dic, of the host's
  // libraries folder. No file leaves the dictionary empty.
  virtual ~Dictionary() = default;
  virtual void Load();
  // Replaces the entries with those of the file; false when it does not exist.
  bool ReadFile(std::string_view path);
  // The text of a string id, translated; loads the dictionary on first use.
  std::string GetString(int id);

  const std::string& File() const { return file_; }

 private:
  std::string file_;
  bool loadAttempted_ = false;
};

}  // namespace vent
