/*
 * Keeps the sinks that callers advise and passes events on to them. AdviseNotify files a sink
 * under a new cookie in one shared map, and UnadviseNotify takes it out again. The Notify
 * functions of the host namespace pick the sinks of one kind from a copy of that map, check the
 * live map before each call, and return how many sinks were called. Object events are matched
 * against the active document and the object's type, file and 2D document events against the
 * document given, and application events against no document.
 */
#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "host/api_model.h"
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
    // Counts from F6, so F1 gives kKeyF6 - 5 and F12 gives kKeyF6 + 6; F13 falls outside the range
    // and gives 0.
    if (n >= 1 && n <= 12) return kKeyF6 - 6 + n;
  }
  return 0;
}

struct NotifySink {
  NotifyAdviseRecord record;
  void* sink;
};

// Ordered by cookie, so sinks are told in the order they were advised.
std::map<std::uint32_t, NotifySink>& NotifySinks() {
  static std::map<std::uint32_t, NotifySink> sinks;
  return sinks;
}

}  // namespace

std::uint32_t AdviseNotify(const NotifyAdviseRecord& record, void* sink) {
  // Raised before use, so the first cookie is 1 and 0 can mean a refusal.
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
  // A sink advised with document 0 hears of every document. A call for document 0, as
  // NotifyApplication makes, finds only sinks advised with 0.
  for (const auto& [cookie, s] : dt::NotifySinks())
    if (s.record.sinkKind == kind && (s.record.document == 0 || s.record.document == document)) out.emplace(cookie, s);
  return out;
}

// Tells every sink of the kind the filter takes; a sink an earlier one unadvised is not told.
template <class Sink, class Accept, class Call>
int TellSinks(std::int32_t kind, dt::reference document, const char* what, Accept accept, Call call) {
  int told = 0;
  for (const auto& [cookie, s] : SinksOf(kind, document)) {
    if (!accept(s.record) || !dt::NotifySinks().count(cookie)) continue;
    auto* sink = static_cast<Sink*>(s.sink);
    dt::Guarded(what, false, [&] { return call(*sink); });
    // The sink's own answer is dropped: this counts calls, not agreement.
    ++told;
  }
  return told;
}

constexpr auto kNotifyEverySink = [](const dt::NotifyAdviseRecord&) { return true; };

}  // namespace

// A reference that stands for nothing has type 0, so then only sinks advised for every type hear
// of it.
int NotifyObject2D(dt::reference object, const dt::Object2DNotifyResult& result) {
  return NotifyObject2DOfType(object, dt::ObjectType(object), result);
}

int NotifyObject2DOfType(dt::reference object, int type, const dt::Object2DNotifyResult& result) {
  return TellSinks<dt::IObject2DNotify>(
      dt::kNotifyObject2D, dt::ActiveDocument(), "IObject2DNotify",
      [type](const dt::NotifyAdviseRecord& r) { return r.objectType == 0 || r.objectType == type; },
      [&](dt::IObject2DNotify& sink) { return sink.Notify(object, result); });
}

int NotifyObject2DOnce(const std::vector<dt::reference>& objects, const dt::Object2DNotifyResult& result) {
  if (objects.empty()) return 0;
  std::vector<int> types;
  // Kept in step with objects, index for index. With objects of types 1, 3 and 3, a sink for type
  // 3 gets the second object, one for every type gets the first, and one for type 7 is not told.
  for (const dt::reference o : objects) types.push_back(dt::ObjectType(o));
  // A sink of one type hears it on the first object of that type: one of another type would pass it by.
  const auto objectFor = [&](const dt::NotifyAdviseRecord& r) -> dt::reference {
    if (r.objectType == 0) return objects.front();
    const auto at = std::find(types.begin(), types.end(), r.objectType);
    return at == types.end() ? 0 : objects[static_cast<std::size_t>(at - types.begin())];
  };
  int told = 0;
  for (const auto& [cookie, s] : SinksOf(dt::kNotifyObject2D, dt::ActiveDocument())) {
    const dt::reference object = objectFor(s.record);
    if (object == 0 || !dt::NotifySinks().count(cookie)) continue;
    auto* sink = static_cast<dt::IObject2DNotify*>(s.sink);
    dt::Guarded("IObject2DNotify", false, [&] { return sink->Notify(object, result); });
    ++told;
  }
  return told;
}

int NotifyApplication(int type, int value) {
  return TellSinks<dt::IDraftonObjectNotify>(dt::kNotifyApplication, 0, "IDraftonObjectNotify", kNotifyEverySink,
                                             [&](dt::IDraftonObjectNotify& sink) { return sink.Notify(type, value); });
}

int NotifyDocumentFile(int type, dt::reference document) {
  return TellSinks<dt::IDocumentFileNotify>(dt::kNotifyDocumentFile, document, "IDocumentFileNotify", kNotifyEverySink,
                                            [&](dt::IDocumentFileNotify& sink) { return sink.Notify(type, document); });
}

int NotifyDocument2D(int type, dt::reference document) {
  return TellSinks<dt::IDocument2DNotify>(dt::kNotifyDocument2D, document, "IDocument2DNotify", kNotifyEverySink,
                                          [&](dt::IDocument2DNotify& sink) { return sink.Notify(type, document); });
}

}  // namespace host
