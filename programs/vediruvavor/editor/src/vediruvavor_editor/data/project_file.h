#pragma once

#include <array>
#include <functional>
#include <string>

namespace vedit {

// The maker's particulars of a database, in the order of the project file's lines: company, address,
// contact person, telephone, fax, e-mail, web site.
struct CInform {
  static constexpr int kCount = 7;
  static constexpr std::size_t kMaxText = 254;
  std::array<std::string, kCount> texts;
  void Clear() { texts.fill(std::string()); }
};

inline constexpr std::size_t kProjectLabelWidth = 22;
inline constexpr std::size_t kProjectValueMax = 79;

// The project file's text (UTF-8, LF line ends): each label (the caller's dictionary texts) padded or
// cut to 22 characters, then the value (at most 79 characters).
std::string ProjectFileText(const CInform& inform, const std::function<std::string(int line)>& label);
// Writes "<projectPath>.pbd"; false when it could not be written.
bool SaveProject(const std::string& projectPath, const CInform& inform,
                 const std::function<std::string(int line)>& label);
// Empties the record, then reads "<projectPath>.pbd" when it exists: a line's value is what follows
// its 22nd character; an eighth line is ignored.
void LoadProject(const std::string& projectPath, CInform& inform);

}  // namespace vedit
