/*
 * Checks ComPtr's error rules and its reference counting against a fake object. Answering returns
 * a chosen result from each query and counts references in a public field, which the tests compare
 * before, during and after the life of the holders.
 */
#include "libkit/com_ptr.h"

#include <gtest/gtest.h>

namespace libkit {
namespace {

namespace app7 = dt::app7;
namespace com = dt::com;

// An object whose query answers as it is told, counting its references.
class Answering : public com::IUnknown {
 public:
  explicit Answering(com::HResult answer) : answer_(answer) {}
  com::HResult QueryInterface(com::Iid, void** out) override {
    *out = nullptr;
    // A failed query leaves a null pointer and takes no reference, so the count moves only on
    // success.
    if (answer_ != com::S_OK) return answer_;
    AddRef();
    *out = this;
    return com::S_OK;
  }
  std::uint32_t AddRef() override { return ++refs; }
  // Reaching zero deletes nothing: the objects live on the test's stack, and refs stays readable
  // after the holders are gone.
  std::uint32_t Release() override { return --refs; }
  int refs = 1;

 private:
  com::HResult answer_;
};

TEST(ComPtrTest, AQueryLackingTheInterfaceLeavesItEmptyAndAnyOtherFailureRaises) {
  Answering lacking(com::E_NOINTERFACE);
  EXPECT_FALSE(ComPtr<app7::IApplication>::From(&lacking));
  EXPECT_FALSE(ComPtr<app7::IApplication>::From(nullptr));

  Answering failing(com::E_FAIL);
  try {
    ComPtr<app7::IApplication>::From(&failing);
    FAIL() << "no error raised";
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.InterfaceId(), app7::kIidApplication);
    EXPECT_EQ(e.Code(), com::E_FAIL);
  }
  EXPECT_EQ(failing.refs, 1);

  // Calling through an empty holder must raise E_POINTER, naming the holder's interface.
  const ComPtr<app7::IPage> empty;
  try {
    empty->SetActive(1);
    FAIL() << "no error raised";
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.InterfaceId(), app7::kIidPage);
    EXPECT_EQ(e.Code(), com::E_POINTER);
  }
}

TEST(ComPtrTest, EveryHolderKeepsOneReference) {
  Answering object(com::S_OK);
  {
    const auto first = ComPtr<com::IUnknown>::From(&object);
    EXPECT_EQ(object.refs, 2);
    auto second = first;
    EXPECT_EQ(object.refs, 3);
    const auto moved = std::move(second);
    EXPECT_EQ(object.refs, 3);
    EXPECT_FALSE(second);  // NOLINT: the moved-from holder is empty
    const auto queried = first.Query<app7::IControl>();
    // The test's own reference plus first, moved and queried make 4.
    EXPECT_EQ(object.refs, 4);
  }
  EXPECT_EQ(object.refs, 1);
}

}  // namespace
}  // namespace libkit
