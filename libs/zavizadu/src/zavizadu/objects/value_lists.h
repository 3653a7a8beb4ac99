#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace appbase {
class CTextFields;
}

namespace zavizadu {

// "%i" of each value followed by the separator, but after the last one only when asked; the text is
// emptied first when asked.
void JoinInts(std::string& out, const std::vector<std::int32_t>& values, char separator, bool trailing, bool clear);
// The fields of the text at the separator, each as a number (0 when it is none).
void ParseIntList(std::vector<std::int32_t>& out, const std::string& text, char separator,
                  appbase::CTextFields* fields = nullptr);
void ParseRealList(std::vector<double>& out, const std::string& text, char separator,
                   appbase::CTextFields* fields = nullptr);

// Appends a text once per call site round: the n-th call adds its text only while the list holds fewer
// than n texts.
class CTextOnceList {
 public:
  void AddTextOnce(const std::string& text);
  const std::vector<std::string>& Texts() const { return texts_; }

 private:
  std::size_t calls_ = 0;
  std::vector<std::string> texts_;
};

}  // namespace zavizadu
