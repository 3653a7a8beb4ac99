#pragma once

#include <cstdint>
#include <istream>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

// Ini-style texts (the QVB catalogue databases among them) read into sections of keys and field
// descriptors. The reader works on the Windows-1251 bytes, so positions count characters; every text
// it keeps is UTF-8.

namespace utilnet {

// A section or a key that a lookup did not find; the text names it.
class IniLookupError : public std::runtime_error {
 public:
  IniLookupError(std::string section, std::string key);
  const std::string& Section() const { return section_; }
  const std::string& Key() const { return key_; }  // empty when the section is missing

 private:
  std::string section_;
  std::string key_;
};

struct IniParam {
  std::string value;
  std::string name;
};

struct IniDescriptor {
  std::string caption;
  std::string choices;  // the text between "P[" and "]"
  std::int32_t markG = -1;
  std::int32_t markL = -1;
};

class IniSection {
 public:
  explicit IniSection(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }
  const std::vector<IniParam>& Params() const { return params_; }
  const std::map<std::int32_t, IniDescriptor>& Descriptors() const { return descriptors_; }
  // The value of the key of exactly that name; throws IniLookupError when there is none.
  const std::string& GetParam(const std::string& name) const;
  bool HasParam(const std::string& name) const { return index_.contains(name); }

  // The first value of a key wins, and the first descriptor of a number.
  void AddParam(std::string name, std::string value);
  void AddDescriptor(std::int32_t number, IniDescriptor descriptor);

 private:
  std::string name_;
  std::vector<IniParam> params_;
  std::unordered_map<std::string, std::size_t> index_;
  std::map<std::int32_t, IniDescriptor> descriptors_;
};

class IniReader {
 public:
  // Reads the stream to its end and adds to the sections; a failing stream ends the reading quietly.
  void Read(std::istream& in);
  const std::vector<IniSection>& Sections() const { return sections_; }
  // The section of exactly that name; throws IniLookupError when there is none.
  const IniSection& FindSection(const std::string& name) const;
  // Copies of the sections whose names begin with the prefix, in order.
  std::vector<IniSection> CollectSections(const std::string& prefix) const;

 private:
  void ReadLine(std::string line);
  std::string StripComments(const std::string& line);
  bool inComment_ = false;
  std::vector<IniSection> sections_;
  std::unordered_map<std::string, std::size_t> index_;
  static constexpr std::size_t kNoSection = static_cast<std::size_t>(-1);
  std::size_t current_ = kNoSection;
};

// Text helpers of the catalogue reader (on the texts as they stand).
void TrimLeft(std::string& text);
// The number written right after the first occurrence of the letter; the text loses everything up
// to and including the character after the number. -1 (text unchanged) when the letter is missing or
// stands inside the first bracket pair.
int TakeNumberAfter(std::string& text, char letter);
// The part between the first pair of double quotes; the text keeps what follows the closing one.
std::string TakeQuoted(std::string& text);
int ToInt(const std::string& text);
// The numbers of an expression A<n>+A<m>+...
std::vector<int> NumberList(std::string text);

}  // namespace utilnet
