/*
 * Receives the host's notifications through four sinks, each a single static object, and passes on
 * the two kinds the library acts on: the F6 key and changes to 2D objects. AdviseNotifySinks
 * registers the sinks and stores one cookie for each; UnadviseNotifySinks uses those cookies to
 * withdraw them. Every handler answers true, whether or not it acted.
 */
#include "host/notify_sinks.h"

#include <array>
#include <cstdint>

#include "elements/element.h"
#include "host/library_state.h"
#include "host/object_events.h"
#include "hostapi/object_notify.h"

namespace utilnet {

namespace {

// Key events act on the element being placed alone: F6 puts its next feature point on the cursor.
class ApplicationSink : public dt::IDraftonObjectNotify {
 public:
  bool Notify(int type, int value) override {
    if (type != dt::kAppNotifyKey || value != dt::kKeyF6) return true;
    // The cast gives null when no item is current or the item is not an element, so F6 then does
    // nothing.
    if (auto* element = dynamic_cast<CElement*>(Library().currentItem)) element->NextBasePoint();
    return true;
  }
};

class DocumentFileSink : public dt::IDocumentFileNotify {
 public:
  bool Notify(int, dt::reference) override { return true; }
};

// A 2D document's own events (1-5) change nothing of the library's objects: each is answered.
class Document2DSink : public dt::IDocument2DNotify {
 public:
  bool Notify(int, dt::reference) override { return true; }
};

// The host's own tools changed objects: the library objects among them follow (host/object_events.h).
class Object2DSink : public dt::IObject2DNotify {
 public:
  // Copies the host's record into the library's own notice, so the code behind HandleObjectNotice
  // does not depend on the host's layout.
  bool Notify(dt::reference object, const dt::Object2DNotifyResult& r) override {
    ObjectNotice n;
    n.type = r.type;
    n.angle = r.angle;
    n.newObjects = r.newObjects;
    n.pair = {r.pairX, r.pairY};
    n.point1 = {r.x1, r.y1};
    n.point0 = {r.x0, r.y0};
    n.copy = r.copy;
    HandleObjectNotice(object, n);
    return true;
  }
};

// Static, because the host is given a bare pointer that must stay valid for as long as the sink is
// advised.
ApplicationSink& TheApplicationSink() {
  static ApplicationSink sink;
  return sink;
}
DocumentFileSink& TheDocumentFileSink() {
  static DocumentFileSink sink;
  return sink;
}
Document2DSink& TheDocument2DSink() {
  static Document2DSink sink;
  return sink;
}
Object2DSink& TheObject2DSink() {
  static Object2DSink sink;
  return sink;
}

// Slots follow the order of advising: application, document file, 2D document, 2D object. Zero
// marks a sink that is not advised.
std::array<std::uint32_t, 4>& Cookies() {
  static std::array<std::uint32_t, 4> cookies{};
  return cookies;
}

}  // namespace

bool AdviseNotifySinks() {
  auto& cookies = Cookies();
  const auto advise = [](std::uint32_t& cookie, std::int32_t kind, void* sink) {
    // A sink already advised is skipped, so a repeated call tries only those refused before.
    if (cookie != 0) return true;
    dt::NotifyAdviseRecord record{};
    record.sinkKind = kind;
    cookie = dt::AdviseNotify(record, sink);
    return cookie != 0;
  };
  // The cast to the interface comes first because a void pointer drops the type: the host must get
  // the address of the interface itself.
  bool all = advise(cookies[0], dt::kNotifyApplication, static_cast<dt::IDraftonObjectNotify*>(&TheApplicationSink()));
  // The call stands left of && so that it runs even after a refusal. If the second sink is
  // refused, the third and fourth are still advised and the answer is false.
  all = advise(cookies[1], dt::kNotifyDocumentFile, static_cast<dt::IDocumentFileNotify*>(&TheDocumentFileSink())) && all;
  all = advise(cookies[2], dt::kNotifyDocument2D, static_cast<dt::IDocument2DNotify*>(&TheDocument2DSink())) && all;
  all = advise(cookies[3], dt::kNotifyObject2D, static_cast<dt::IObject2DNotify*>(&TheObject2DSink())) && all;
  return all;
}

void UnadviseNotifySinks() {
  for (std::uint32_t& cookie : Cookies()) {
    if (cookie != 0) dt::UnadviseNotify(cookie);
    // Cleared so that a later AdviseNotifySinks registers the sink anew.
    cookie = 0;
  }
}

}  // namespace utilnet
