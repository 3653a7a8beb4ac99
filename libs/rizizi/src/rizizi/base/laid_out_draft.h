#pragma once

#include "rizizi/base/draft.h"

namespace rizizi {

// A draft whose views are its main view, its top view and its development, each drawn by its own
// routine; a further view (the second cylinder type's view A) goes to DrawOtherView. `Base` is the
// draft class it extends (`CDraft` or a `CParamsDraft`).
template <class Base>
class TLaidOutViews : public Base {
 public:
  void DrawView(int view) override {
    switch (view) {
      case kMainView:
        DrawMainView();
        break;
      case kTopView:
        DrawTopView();
        break;
      case kDevelopmentView:
        DrawDevelopment();
        break;
      default:
        DrawOtherView(view);
        break;
    }
  }

 protected:
  virtual void DrawMainView() = 0;
  virtual void DrawTopView() = 0;
  virtual void DrawDevelopment() = 0;
  virtual void DrawOtherView(int) {}
};

}  // namespace rizizi
