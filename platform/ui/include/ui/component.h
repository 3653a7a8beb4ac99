#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ui/export.h"
#include "ui/types.h"

namespace ui {

class UI_API EComponentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the VCL raises for an operation the state forbids (the focus given to a hidden window). Its texts, as
// every text of the toolkit that a user may see, are Russian.
class UI_API EInvalidOperation : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class UI_API TObject {
 public:
  virtual ~TObject();
  // The class name without namespaces ("TButton", "TCutCylDlg"): library code compares it as the VCL's.
  std::string ClassName() const;
};

// A component belongs to its owner, which destroys it; names are unique among one owner's components
// (compared without case, as the VCL does) and are how forms are walked and scripts address controls.
class UI_API TComponent : public TObject {
 public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(const std::string& name);
  TComponent* Owner() const { return owner_; }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const;
  int ComponentIndex() const;
  // An owned component by name; nullptr when none.
  TComponent* FindComponent(std::string_view name) const;
  // The same through the whole tree of owned components, depth first.
  TComponent* FindComponentDeep(std::string_view name) const;
  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);

 protected:
  // Destroys the owned components, the last created first.
  void DestroyComponents();

 private:
  TComponent* owner_ = nullptr;
  std::string name_;
  std::vector<TComponent*> components_;
  int tag_ = 0;
};

// Case-insensitive comparison of names (ASCII and Cyrillic letters).
UI_API bool SameText(std::string_view a, std::string_view b);
// AnsiCompareText: <0, 0, >0 without case; the order sorted lists use.
UI_API int CompareText(std::string_view a, std::string_view b);

}  // namespace ui
