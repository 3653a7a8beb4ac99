/*
 * Gives automation callers a 3D part document and the entities and faces in it. The objects hold
 * only a document reference and look the part up again on each call, so they answer null, false or
 * an empty list once it is gone. A document object may start without a document: names set on it
 * then wait until Create hands them over, while Open takes an existing file instead. Its part
 * object then adds entities and lists faces.
 */
#include "host/automation/part_documents.h"

#include <algorithm>

#include "host/api_model.h"
#include "host/automation/part_entities.h"
#include "hostapi/documents.h"
#include "host/part3d/part_geometry.h"

namespace dt::automation {

IPart::~IPart() = default;
IDocument3D::~IDocument3D() = default;

}  // namespace dt::automation

namespace host {
namespace {

using namespace dt::automation;
using part_objects::EntityPlace;
using part_objects::Face;
using part_objects::PartOf;

class Part final : public IPart {
 public:
  explicit Part(dt::reference document) : document_(document) {}
  std::shared_ptr<IEntity> DefaultEntity(int number) override {
    // A default plane is given out only if its number lies within the plane range and the part
    // really holds it.
    Part3D* part = PartOf(document_);
    if (!part || number < part3d::kPlaneXY || number > part3d::kPlaneYZ || !part->Find(number)) return nullptr;
    return part_objects::NewEntity(EntityPlace{document_, number});
  }
  std::shared_ptr<IEntity> NewEntity(int type) override {
    Part3D* part = PartOf(document_);
    if (!part) return nullptr;
    PartEntity e;
    switch (type) {
      case part3d::kSketch:
        e.data = PartSketch{};
        break;
      case part3d::kOffsetPlane:
        e.data = PartPlane{};
        break;
      case part3d::kLoft:
        e.data = PartLoft{};
        break;
      case part3d::kSketchFeature:
        e.data = PartSketchFeature{};
        break;
      case part3d::kSection:
        e.data = PartSection{};
        break;
      default:
        // An unsupported type leaves before anything is appended, so the part stays unchanged.
        return nullptr;
    }
    e.type = type;
    // After the default planes, and after every entity a file brought.
    e.id = std::max(part3d::kPlaneYZ, part->entities.empty() ? 0 : part->entities.back().id) + 1;
    part->entities.push_back(std::move(e));
    // The id is read back from the list because e has been moved from. The entity is addressed by
    // document and id, not by a pointer into the list.
    return part_objects::NewEntity(EntityPlace{document_, part->entities.back().id});
  }
  // Lofts come first and sections after them, whatever their order in the part: a section A, a
  // loft B and a section C give B, A, C. Entities not yet created are passed over. A loft's face
  // carries no edges, and a section without curves gives no face.
  std::vector<std::shared_ptr<IFace>> Faces() override {
    std::vector<std::shared_ptr<IFace>> faces;
    const Part3D* part = PartOf(document_);
    if (!part) return faces;
    for (const PartEntity& e : part->entities) {
      if (e.created && std::holds_alternative<PartLoft>(e.data))
        faces.push_back(std::make_shared<Face>(e.colour, std::vector<SpaceCurve>{}));
    }
    for (const PartEntity& e : part->entities) {
      const auto* section = std::get_if<PartSection>(&e.data);
      if (!e.created || !section) continue;
      std::vector<SpaceCurve> edges = part_geometry::SectionOf(*part, *section);
      if (!edges.empty()) faces.push_back(std::make_shared<Face>(e.colour, std::move(edges)));
    }
    return faces;
  }

 private:
  dt::reference document_;
};

class Document3D final : public IDocument3D {
 public:
  explicit Document3D(dt::reference document) : document_(document) {}
  dt::reference Reference() const override { return document_; }
  bool Create(bool shown, bool /*second*/) override {
    // One object stands for one document, so a second Create or Open is refused until Close
    // succeeds.
    if (PartOf(document_)) return false;
    dt::DocumentRecord record;
    dt::ZeroRecord(record);
    record.type = dt::kDocPart3D;
    record.hidden = shown ? 0 : 1;
    const dt::reference made = dt::CreateDocument(record);
    Document* doc = dt::api::Docs().Find(dt::api::DocumentRef(made));
    if (!doc || !doc->part) return false;
    doc->part->comment = std::move(pending_.comment);
    doc->part->author = std::move(pending_.author);
    doc->path = std::move(pending_.file);
    // The reference is taken over only at the end, so a failed creation leaves the object without
    // a document.
    document_ = made;
    return true;
  }
  bool Open(const std::string& file, bool shown) override {
    if (PartOf(document_)) return false;
    const dt::reference opened = dt::OpenDocument(file, !shown);
    if (opened == 0) return false;
    if (!PartOf(opened)) {
      // Another kind of document is no 3D part.
      dt::CloseDocument(opened);
      return false;
    }
    document_ = opened;
    return true;
  }
  void SetFileName(const std::string& file) override {
    // With a document open, this changes only its path, which the next Save uses.
    if (Document* doc = Doc()) doc->path = file;
    else pending_.file = file;
  }
  std::string FileName() const override {
    const Document* doc = Doc();
    return doc ? doc->path : pending_.file;
  }
  void SetComment(const std::string& comment) override {
    if (Part3D* part = PartOf(document_)) part->comment = comment;
    else pending_.comment = comment;
  }
  void SetAuthor(const std::string& author) override {
    if (Part3D* part = PartOf(document_)) part->author = author;
    else pending_.author = author;
  }
  // The setters write straight into an open document, so nothing is left to store and the answer
  // only says whether there is one.
  bool Apply() override { return Doc() != nullptr; }
  bool Save() override {
    const Document* doc = Doc();
    return doc && !doc->path.empty() && dt::SaveDocument(document_, doc->path);
  }
  bool Close() override {
    Part3D* part = PartOf(document_);
    if (!part) return false;
    // A sketch being edited has a document of its own, which is closed before the part. The loop
    // must come first, since the part pointer cannot be relied on after its document is closed.
    for (const PartEntity& e : part->entities) {
      const auto* sketch = std::get_if<PartSketch>(&e.data);
      if (sketch && sketch->editing != 0) dt::CloseDocument(sketch->editing);
    }
    const bool closed = dt::CloseDocument(document_);
    // The reference is dropped only on success, so a failed close can be tried again. Names set
    // afterwards wait in pending_ once more.
    if (closed) document_ = 0;
    return closed;
  }
  std::shared_ptr<IPart> Part(int which) override {
    // The word class is needed because this method's name hides the class Part inside Document3D.
    return which == part3d::kTopPart && PartOf(document_) ? std::make_shared<class Part>(document_) : nullptr;
  }

 private:
  Document* Doc() const { return PartOf(document_) ? dt::api::Docs().Find(dt::api::DocumentRef(document_)) : nullptr; }
  struct Pending {
    std::string file, comment, author;
  };
  dt::reference document_;
  Pending pending_;
};

}  // namespace

std::shared_ptr<IDocument3D> NewDocument3D(dt::reference document) {
  // A reference of 0 is accepted and gives an object ready for Create or Open; any other must
  // already be a 3D part.
  if (document != 0 && !PartOf(document)) return nullptr;
  return std::make_shared<Document3D>(document);
}

}  // namespace host
