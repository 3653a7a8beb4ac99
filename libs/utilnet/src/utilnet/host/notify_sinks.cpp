#include "utilnet/host/notify_sinks.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "utilnet/elements/element.h"
#include "utilnet/host/library_state.h"
#include "utilnet/host/object_events.h"
#include "hostapi/documents.h"
#include "hostapi/host.h"
#include "hostapi/object_notify.h"
#include "hostapi/open_documents.h"
#include "utilnet/settings/lib_param.h"

namespace utilnet {

namespace {

// One advice with the host: its record (kind, container document, object type) and connection.
class NotifySink {
 public:
  NotifySink(std::int32_t kind, dt::reference container, std::int32_t objectType) {
    record_.sinkKind = kind;
    record_.document = container;
    record_.objectType = objectType;
  }
  NotifySink(const NotifySink&) = delete;
  NotifySink& operator=(const NotifySink&) = delete;
  virtual ~NotifySink() { Disconnect(); }

  bool Connect() {
    if (connection_ != 0 || record_.sinkKind == 0) return connection_ != 0;
    if (dt::ResultCode() != 0) dt::ResetResultCode();
    connection_ = dt::AdviseNotify(record_, Interface());
    return connection_ != 0;
  }
  void Disconnect() {
    if (connection_ == 0) return;
    dt::UnadviseNotify(connection_);
    connection_ = 0;
  }
  bool Matches(std::int32_t kind, dt::reference container, std::int32_t objectType) const {
    return (kind == 0 || record_.sinkKind == kind) && (container == 0 || record_.document == container) &&
           (objectType == -1 || record_.objectType == objectType);
  }
  bool Same(std::int32_t kind, dt::reference container, std::int32_t objectType) const {
    return record_.sinkKind == kind && record_.document == container && record_.objectType == objectType;
  }
  dt::reference Container() const { return record_.document; }

 protected:
  virtual void* Interface() = 0;

 private:
  dt::NotifyAdviseRecord record_{};
  std::uint32_t connection_ = 0;
};

std::vector<std::unique_ptr<NotifySink>>& Registry() {
  static std::vector<std::unique_ptr<NotifySink>> sinks;
  return sinks;
}

NotifySink* FindSink(std::int32_t kind, dt::reference container, std::int32_t objectType) {
  auto& sinks = Registry();
  for (auto it = sinks.rbegin(); it != sinks.rend(); ++it)
    if ((*it)->Same(kind, container, objectType)) return it->get();
  return nullptr;
}

// A made sink joins the registry once the host took it; one the host refused is gone at once.
NotifySink* Register(std::unique_ptr<NotifySink> sink) {
  if (!sink->Connect()) return nullptr;
  Registry().push_back(std::move(sink));
  return Registry().back().get();
}

bool ServedDocument(dt::reference document) {
  const int type = dt::DocumentType(document);
  return type == dt::kDocSheetStandard || type == dt::kDocSheetUser || type == dt::kDocFragment;
}

// Documents opened or made connect their sinks; the end of the session drops every sink; F6 acts on
// the element being placed alone.
class ApplicationSink final : public NotifySink, public dt::IDraftonObjectNotify {
 public:
  ApplicationSink() : NotifySink(dt::kNotifyApplication, 0, 0) {}
  bool Notify(int type, int value) override {
    switch (type) {
      case dt::kAppNotifyDocumentOpened:
      case dt::kAppNotifyDocumentCreated:
        ConnectDocumentSinks(value);
        break;
      case dt::kAppNotifyClosing:
        // Drops this sink too: nothing of it is touched afterwards.
        UnadviseNotifySinks();
        break;
      case dt::kAppNotifyKey:
        if (value != dt::kKeyF6) break;
        if (auto* element = dynamic_cast<CElement*>(Library().currentItem)) element->NextBasePoint();
        break;
      default:
        break;
    }
    return true;
  }

 private:
  void* Interface() override { return static_cast<dt::IDraftonObjectNotify*>(this); }
};

// A closing document takes its sinks along (this one with them).
class DocumentFileSink final : public NotifySink, public dt::IDocumentFileNotify {
 public:
  explicit DocumentFileSink(dt::reference document) : NotifySink(dt::kNotifyDocumentFile, document, 0) {}
  bool Notify(int type, dt::reference) override {
    if (type != dt::kFileNotifyClose) return true;
    // Sinks are made for a document only, so the container is never 0 (which would match them all).
    if (const dt::reference document = Container(); document != 0) DisconnectSinks(0, document, -1);
    return true;
  }

 private:
  void* Interface() override { return static_cast<dt::IDocumentFileNotify*>(this); }
};

// A 2D document's own events (1-5) change nothing of the library's objects: each is answered.
class Document2DSink final : public NotifySink, public dt::IDocument2DNotify {
 public:
  explicit Document2DSink(dt::reference document) : NotifySink(dt::kNotifyDocument2D, document, 0) {}
  bool Notify(int, dt::reference) override { return true; }

 private:
  void* Interface() override { return static_cast<dt::IDocument2DNotify*>(this); }
};

// The host's own tools changed objects: the library objects among them follow (host/object_events.h).
class Object2DSink final : public NotifySink, public dt::IObject2DNotify {
 public:
  Object2DSink(dt::reference document, std::int32_t objectType) : NotifySink(dt::kNotifyObject2D, document, objectType) {}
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

 private:
  void* Interface() override { return static_cast<dt::IObject2DNotify*>(this); }
};

NotifySink* ConnectDocumentSink(dt::reference document) {
  if (document == 0 || FindSink(dt::kNotifyDocumentFile, document, 0)) return nullptr;
  return Register(std::make_unique<DocumentFileSink>(document));
}

void ConnectDocument2DSink(dt::reference document) {
  if (document == 0 || FindSink(dt::kNotifyDocument2D, document, 0)) return;
  ConnectDocumentSink(document);
  Register(std::make_unique<Document2DSink>(document));
}

void ConnectObject2DSink(dt::reference document, std::int32_t objectType) {
  if (document == 0 || FindSink(dt::kNotifyObject2D, document, objectType)) return;
  ConnectDocumentSink(document);
  Register(std::make_unique<Object2DSink>(document, objectType));
}

}  // namespace

void ConnectDocumentSinks(dt::reference document) {
  if (document == 0 || !ServedDocument(document)) return;
  if (!ConnectDocumentSink(document)) return;
  ConnectDocument2DSink(document);
  ConnectObject2DSink(document, 0);
}

int DisconnectSinks(std::int32_t kind, dt::reference container, std::int32_t objectType) {
  auto& sinks = Registry();
  int dropped = 0;
  // Last connected first; a sink's going may not disturb the walk.
  for (std::size_t i = sinks.size(); i-- > 0;) {
    if (i >= sinks.size() || !sinks[i]->Matches(kind, container, objectType)) continue;
    std::unique_ptr<NotifySink> gone = std::move(sinks[i]);
    sinks.erase(sinks.begin() + static_cast<std::ptrdiff_t>(i));
    ++dropped;
  }
  return dropped;
}

int CountSinks(std::int32_t kind, dt::reference container, std::int32_t objectType) {
  return static_cast<int>(std::count_if(Registry().begin(), Registry().end(),
                                        [&](const auto& s) { return s->Matches(kind, container, objectType); }));
}

bool AdviseNotifySinks() {
  if (FindSink(dt::kNotifyApplication, 0, 0)) return true;
  const EventsPaused paused;
  if (!Register(std::make_unique<ApplicationSink>())) return false;
  // The settings are read only when there is a document to serve (a failed read says so).
  const std::vector<dt::reference> open = dt::OpenDocuments(dt::kGraphicDocuments);
  if (!open.empty() && Settings().Load())
    for (const dt::reference document : open) ConnectDocumentSinks(document);
  return true;
}

void UnadviseNotifySinks() {
  // First connected first, until none is left.
  auto& sinks = Registry();
  while (!sinks.empty()) {
    std::unique_ptr<NotifySink> gone = std::move(sinks.front());
    sinks.erase(sinks.begin());
  }
}

}  // namespace utilnet
