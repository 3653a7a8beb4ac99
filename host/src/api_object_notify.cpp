#include <cstdlib>
#include <map>
#include <string>

#include "api_model.h"
#include "host/object_notices.h"
#include "hostapi/boundary.h"
#include "hostapi/object_notify.h"
#include "hostapi/documents.h"
#include "hostapi/objects.h"
#include "ui/driver.h"

namespace dt {
namespace {

// The virtual key code of a key's name ("F1" ... "F12"); 0 for another.
int KeyCodeOf(const std::string& name) {
  if (name.size() >= 2 && name[0] == 'F') {
    const int n = std::atoi(name.c_str() + 1);
    if (n >= 1 && n <= 12) return kKeyF6 - 6 + n;
  }
  return 0;
}

struct NotifySink {
  NotifyAdviseRecord record;
  void* sink;
};

std::map<std::uint32_t, NotifySink>& NotifySinks() {
  static std::map<std::uint32_t, NotifySink> sinks;
  return sinks;
}

}  // namespace

std::uint32_t AdviseNotify(const NotifyAdviseRecord& record, void* sink) {
  static std::uint32_t last = 0;
  const bool known = record.sinkKind == kNotifyApplication || record.sinkKind == kNotifyDocumentFile ||
                     record.sinkKind == kNotifyDocument2D || record.sinkKind == kNotifyObject2D;
  if (!sink || !known) return 0;
  if (record.sinkKind == kNotifyApplication)
    ui::TheDriver().OnHostKeyPress([](const std::string& key) { host::NotifyApplication(kAppNotifyKey, KeyCodeOf(key)); });
  NotifySinks()[++last] = {record, sink};
  return last;
}

bool UnadviseNotify(std::uint32_t cookie) { return NotifySinks().erase(cookie) > 0; }

}  // namespace dt

namespace host {

namespace {

// The sinks of a kind advised for the document (or every one); a copy, so a sink may unadvise.
std::map<std::uint32_t, dt::NotifySink> SinksOf(std::int32_t kind, dt::reference document) {
  std::map<std::uint32_t, dt::NotifySink> out;
  for (const auto& [cookie, s] : dt::NotifySinks())
    if (s.record.sinkKind == kind && (s.record.document == 0 || s.record.document == document)) out.emplace(cookie, s);
  return out;
}

}  // namespace

int NotifyObject2D(dt::reference object, const dt::Object2DNotifyResult& result) {
  const dt::reference document = dt::ActiveDocument();
  const int type = dt::ObjectType(object);
  int told = 0;
  for (const auto& [cookie, s] : SinksOf(dt::kNotifyObject2D, document)) {
    if (s.record.objectType != 0 && s.record.objectType != type) continue;
    if (!dt::NotifySinks().count(cookie)) continue;
    auto* sink = static_cast<dt::IObject2DNotify*>(s.sink);
    dt::Guarded("IObject2DNotify", false, [&] { return sink->Notify(object, result); });
    ++told;
  }
  return told;
}

int NotifyApplication(int type, int value) {
  int told = 0;
  for (const auto& [cookie, s] : SinksOf(dt::kNotifyApplication, 0)) {
    if (!dt::NotifySinks().count(cookie)) continue;
    auto* sink = static_cast<dt::IDraftonObjectNotify*>(s.sink);
    dt::Guarded("IDraftonObjectNotify", false, [&] { return sink->Notify(type, value); });
    ++told;
  }
  return told;
}

int NotifyDocumentFile(int type, dt::reference document) {
  int told = 0;
  for (const auto& [cookie, s] : SinksOf(dt::kNotifyDocumentFile, document)) {
    if (!dt::NotifySinks().count(cookie)) continue;
    auto* sink = static_cast<dt::IDocumentFileNotify*>(s.sink);
    dt::Guarded("IDocumentFileNotify", false, [&] { return sink->Notify(type, document); });
    ++told;
  }
  return told;
}

int NotifyDocument2D(int type, dt::reference document) {
  int told = 0;
  for (const auto& [cookie, s] : SinksOf(dt::kNotifyDocument2D, document)) {
    if (!dt::NotifySinks().count(cookie)) continue;
    auto* sink = static_cast<dt::IDocument2DNotify*>(s.sink);
    dt::Guarded("IDocument2DNotify", false, [&] { return sink->Notify(type, document); });
    ++told;
  }
  return told;
}

}  // namespace host
