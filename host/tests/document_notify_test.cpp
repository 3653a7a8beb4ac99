// The 2D document notifications: a sink hears the rebuild of its own document, before and after.
#include <gtest/gtest.h>

#include <vector>

#include "host/inspect.h"
#include "host/object_notices.h"
#include "hostapi/documents.h"
#include "hostapi/object_notify.h"
#include "hostapi/records.h"

namespace {

// Keeps the notification types in the order they arrive, so a test can compare both the set and
// the sequence. The reference passed along is ignored.
struct DocNotifyHeard : dt::IDocument2DNotify {
  std::vector<int> types;
  bool Notify(int type, dt::reference) override {
    types.push_back(type);
    return true;
  }
};

dt::reference DocNotifyNewDocument(int type) {
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = type;
  return dt::CreateDocument(r);
}

// Returns the cookie that UnadviseNotify takes later, or 0 when the host refuses the registration.
std::uint32_t DocNotifyAdvise(std::int32_t kind, dt::reference document, void* sink) {
  dt::NotifyAdviseRecord record{};
  record.sinkKind = kind;
  record.document = document;
  return dt::AdviseNotify(record, sink);
}

TEST(Document2DNotify, ASinkHearsItsOwnDocumentsRebuildOnly) {
  host::inspect::Reset();
  const dt::reference a = DocNotifyNewDocument(dt::kDocSheetStandard);
  const dt::reference b = DocNotifyNewDocument(dt::kDocFragment);
  DocNotifyHeard ofA, ofB;
  const std::uint32_t ca = DocNotifyAdvise(dt::kNotifyDocument2D, a, &ofA);
  const std::uint32_t cb = DocNotifyAdvise(dt::kNotifyDocument2D, b, &ofB);
  ASSERT_NE(ca, 0u);
  ASSERT_NE(cb, 0u);
  // Document b was created last, so a is made active first: RefreshDocument(0) rebuilds the active
  // document.
  ASSERT_TRUE(dt::SetActiveDocument(a));
  EXPECT_EQ(dt::RefreshDocument(0), 1);
  // One rebuild sends exactly two notices, before and after, and only to the sink registered for
  // a.
  EXPECT_EQ(ofA.types, (std::vector<int>{dt::kDocument2DBeforeRebuild, dt::kDocument2DRebuilt}));
  EXPECT_TRUE(ofB.types.empty());

  EXPECT_TRUE(dt::UnadviseNotify(ca));
  EXPECT_EQ(dt::RefreshDocument(0), 1);
  // The count stays at the two notices of the first rebuild, although the document was rebuilt
  // again.
  EXPECT_EQ(ofA.types.size(), 2u) << "an unadvised sink hears nothing";
  EXPECT_TRUE(dt::UnadviseNotify(cb));
}

TEST(Document2DNotify, AnUnknownKindOrANullSinkIsRefused) {
  DocNotifyHeard sink;
  // The sink is valid here, so only the kind, 3 or 0, can cause the refusal. The last check turns
  // this round with a known kind and a null sink.
  EXPECT_EQ(DocNotifyAdvise(3, 0, &sink), 0u);
  EXPECT_EQ(DocNotifyAdvise(0, 0, &sink), 0u);
  EXPECT_EQ(DocNotifyAdvise(dt::kNotifyDocument2D, 0, nullptr), 0u);
}

}  // namespace
