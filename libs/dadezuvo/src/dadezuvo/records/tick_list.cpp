/*
 * Measures named steps and stores their times in an attribute of the active 2D document. Start
 * records a step's starting tick, Stop turns that tick into a duration, and Save merges the
 * durations with the stored rows through MergeTimingRows and writes them back. Each step therefore
 * has to be stopped before Save, or its raw tick is stored as a time.
 */
#include "dadezuvo/records/tick_list.h"

#include <chrono>

#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_module.h"
#include "appbase/files/host_paths.h"
#include "appbase/host/lib_attr.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "dadezuvo/records/step_timing.h"

namespace dadezuvo {

namespace {


// A steady clock keeps durations unaffected by changes to the system time.
std::int32_t Ticks() {
  using namespace std::chrono;
  return static_cast<std::int32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// The reader's row: text "-", three integers 0, text "+".
void PrepareTimingColumns(appbase::CLibAttr& attr) {
  attr.SetText("-", -1);
  for (int c = 1; c <= 3; ++c) attr.SetInt(0, -1);
  attr.SetText("+", -1);
}

// The column order must match the one Save reads: older name, older time, newer time, difference,
// newer name.
void PutRow(appbase::CLibAttr& attr, const TimingRow& row) {
  attr.SetText(row.olderName.c_str(), 0);
  attr.SetInt(row.olderTime, 1);
  attr.SetInt(row.newerTime, 2);
  attr.SetInt(row.difference, 3);
  attr.SetText(row.newerName.c_str(), 4);
}

}  // namespace

// A path passed in wins; otherwise the host's system folder is tried, then the library's folder.
// If neither has the file, the path stays empty.
CTickList::CTickList(std::string path) : path_(std::move(path)) {
  if (path_.empty()) {
    std::string inHost = kTimingLatFile;
    if (appbase::GetHostPath(inHost, appbase::kHostSystemFolder, true)) {
      path_ = inHost;
    } else {
      const std::string inLib = appbase::GetLibDir() + kTimingLatFile;
      if (platform::FileExists(inLib)) path_ = inLib;
    }
  }
  // Without a host the version stays 0, which counts as older.
  int major = 0, minor = 0, release = 0, build = 0;
  if (const auto& host = appbase::GetDraftonObject()) host->HostVersion(major, minor, release, build);
  olderHost_ = major < kNewerHostVersion;
}

int CTickList::Start(const std::string& name) {
  entries.emplace_back(name, Ticks());
  return static_cast<int>(entries.size()) - 1;
}

// The entry holds its start tick until now, so this runs once per index; an index Start never
// returned makes at() throw.
void CTickList::Stop(int index) {
  auto& entry = entries.at(static_cast<std::size_t>(index));
  entry.second = Ticks() - entry.second;
}

bool CTickList::Save() {
  const auto& host = appbase::GetDraftonObject();
  if (entries.empty()) {
    if (host) host->InfoMessage(kNoTimingData);
    return false;
  }
  const appbase::DocumentDriver& document = appbase::GetDocument2D();
  if (!document) return false;
  const dt::reference owner = document->Reference();
  appbase::CLibAttr attr;
  PrepareTimingColumns(attr);
  int found = attr.Find(owner, kTimingAttrType, 0, 0, 0);
  const int rowCount = found ? attr.GetRowCount(found) : 0;
  // Rows are paired with steps by position, so another count makes the old attribute useless: it
  // is deleted and created anew below.
  if (found && rowCount != static_cast<int>(entries.size())) {
    attr.DeleteAll(owner, kTimingAttrType, 0, 0, 0, "");
    found = 0;
  }
  std::vector<TimingRow> stored;
  std::vector<bool> readable;
  for (int i = 0; found && i < rowCount; ++i) {
    TimingRow row;
    const bool ok = attr.ReadRow(found, i) != 0;
    if (ok) {
      attr.GetText(row.olderName, 0);
      row.olderTime = attr.GetColumnInt(1);
      row.newerTime = attr.GetColumnInt(2);
      row.difference = attr.GetColumnInt(3);
      attr.GetText(row.newerName, 4);
    }
    // An unreadable row is stored too, with its defaults, to keep stored and readable aligned with
    // the row numbers.
    stored.push_back(row);
    readable.push_back(ok);
  }
  const bool created = found == 0;
  if (created) found = attr.Create(owner, path_.c_str(), kTimingAttrType, "", 0, 0, 0);
  if (found == 0) return false;
  const std::vector<TimingRow> rows = MergeTimingRows(stored, entries, olderHost_);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    PutRow(attr, rows[i]);
    // A created attribute has no rows read, so readable is empty and must not be indexed in this
    // branch.
    if (created) {
      // A new attribute comes with its first row.
      if (i == 0) attr.WriteRow(found, 0, "");
      else attr.AppendRow(found, "");
    } else if (readable[i]) {
      // Rows that could not be read are left as they are.
      attr.WriteRow(found, static_cast<int>(i), "");
    }
  }
  return true;
}

}  // namespace dadezuvo
