#include "dadezuvo/boards/breaker_catalog.h"

#include "appbase/files/qvb_file.h"
#include "platform/paths.h"
#include "platform/codepage.h"
#include "appbase/text/number_text.h"
#include "appbase/text/text_lines.h"

namespace dadezuvo {

namespace {

class CBreakerCatalog final : public appbase::CQvbFile {
 public:
  CBreakerCatalog(bool singlePhase, CProtectiveDevices& devices) : singlePhase_(singlePhase), devices_(devices) {
    AddSectionName(kSinglePhaseBreakers, true);
    AddSectionName(kThreePhaseBreakers, false);
    AddSectionName(kRcdSection, false);
  }
  bool StopAtSectionEnd() override { return false; }

  void OnDataRow(const std::string& line) override {
    const std::string& section = SectionName();
    const std::string breakers = std::string("[") + (singlePhase_ ? kSinglePhaseBreakers : kThreePhaseBreakers) + "]";
    if (section == breakers) {
      const auto fields = Fields(line, kBreakerTripColumn);
      devices_.breakers.push_back({fields[kBreakerTypeColumn], fields[kBreakerTripColumn]});
    } else if (section == std::string("[") + kRcdSection + "]") {
      const auto fields = Fields(line, kRcdLeakageColumn);
      devices_.rcds.push_back(
          {fields[kRcdTypeColumn], appbase::StrToReal(fields[kRcdRatedColumn]), fields[kRcdLeakageColumn]});
    }
  }

 private:
  // Fields 0..last of a record; missing ones are empty.
  std::vector<std::string> Fields(const std::string& line, int last) {
    std::vector<std::string> fields(static_cast<std::size_t>(last) + 1);
    std::string copy = line, token;
    int length = static_cast<int>(copy.size());
    for (int i = 0; i <= last && GetToken(token, copy, length, i, true); ++i) fields[static_cast<std::size_t>(i)] = token;
    return fields;
  }

  bool singlePhase_;
  CProtectiveDevices& devices_;
};

// A type line followed, before the section's "[END]", by a record line; blank and comment lines are none.
bool HasRecordAfter(const std::vector<std::string>& lines, const char* types) {
  bool after = false;
  for (const std::string& line : lines) {
    if (!after) {
      after = appbase::Contains(line, types);
      continue;
    }
    if (appbase::Contains(line, "[END]")) {
      after = false;
      continue;
    }
    if (!appbase::IsBlankLine(line) && !appbase::IsSlashComment(line)) return true;
  }
  return false;
}

}  // namespace

bool LoadBreakerCatalog(const std::string& databasePath, bool singlePhase, CProtectiveDevices& devices) {
  if (!platform::FileExists(databasePath)) return false;
  CProtectiveDevices read;
  CBreakerCatalog reader(singlePhase, read);
  if (!reader.ReadData(databasePath)) return false;
  devices = std::move(read);
  return true;
}

bool IsBreakerLibrary(const std::string& libraryPath, std::string& database) {
  if (!appbase::Contains(platform::ToLowerUtf8(libraryPath), ".lfr")) return false;
  std::string folder, path;
  if (!appbase::GetQvbPaths(libraryPath, folder, path) || !platform::FileExists(path)) return false;
  const auto lines = appbase::ReadTextLines(path);
  if (!lines || !HasRecordAfter(*lines, kBreakerRecordTypes) || !HasRecordAfter(*lines, kRcdRecordTypes)) return false;
  database = path;
  return true;
}

}  // namespace dadezuvo
