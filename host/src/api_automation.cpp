/*
 * Implements the automation interfaces as thin objects over the host's own model and geometry
 * calls. A library starts from the root object, which hands out the active 2D document and the
 * mathematics helper as new shared objects on each call. Some of the root's calls are also counted
 * in the session under their numbers.
 */
#include <cmath>

#include "api_model.h"
#include "hostapi/automation.h"
#include "hostapi/objects.h"
#include "hostapi/point_geometry.h"
#include "platform/paths.h"

namespace dt::automation {

IMathematic2D::~IMathematic2D() = default;
IDocument2D::~IDocument2D() = default;
IDraftonRoot::~IDraftonRoot() = default;

namespace {

class Mathematic2D final : public IMathematic2D {
 public:
  // Rotate turns a point in place, so the outputs are loaded with the input first. The inputs are
  // passed by value, so a caller may name the same variables for both.
  bool RotatePoint(double x, double y, double cx, double cy, double angle, double& outX, double& outY) override {
    // The same turn as the geometry API's Rotate.
    outX = x;
    outY = y;
    dt::Rotate(outX, outY, cx, cy, angle);
    return true;
  }
};

// Holds the document's reference number, not the document, so the wrapper does not keep it open.
class Document2D final : public IDocument2D {
 public:
  explicit Document2D(reference document) : document_(document) {}
  reference Reference() const override { return document_; }
  bool SetMacroPlacement(reference macro, double x, double y, double angle, int mode) override {
    return dt::SetMacroPlacement(macro, x, y, angle, mode);
  }

 private:
  reference document_;
};

class Root final : public IDraftonRoot {
 public:
  std::shared_ptr<IDocument2D> ActiveDocument2D() override {
    const host::Document* doc = api::Docs().Active();
    // A specification or a 3D part gives null, just as no active document does.
    if (!doc || doc->type == kDocSpecification || doc->type == kDocPart3D) return nullptr;
    return std::make_shared<Document2D>(doc->ref.value());
  }
  // The word `class` is needed: within Root this method's name hides the class of the same name.
  std::shared_ptr<IMathematic2D> Mathematic2D() override { return std::make_shared<class Mathematic2D>(); }
  void ResetResult() override {
    Record(16);
    api::Session().resultCode = 0;
  }
  std::string Call20() override {
    Record(20);
    return {};
  }
  void Call44() override { Record(44); }
  // Kinds 1 and 2 are the libraries and the templates, 0 and 3 both the system folder; other kinds
  // give an empty text. An empty name gives the folder itself with a slash at its end.
  std::string FullPathInFolder(const std::string& name, int kind) override {
    // The system folder is the one a run works on a copy of: what a library adds there stays the run's.
    static constexpr int kFolderOfKind[] = {platform::kSysFolder, platform::kLibsFolder, platform::kTemplatesFolder,
                                            platform::kSysFolder};
    if (kind < 0 || kind > 3) return {};
    const std::string folder = platform::Folder(kFolderOfKind[kind]);
    if (name.empty()) return folder + "/";
    return platform::FullPath(kFolderOfKind[kind], name);
  }

 private:
  static void Record(int id) { ++api::Session().automationCalls[id]; }
};

}  // namespace

std::shared_ptr<IDraftonRoot> CreateDraftonObject() { return std::make_shared<Root>(); }

}  // namespace dt::automation
