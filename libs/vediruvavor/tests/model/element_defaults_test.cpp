/*
 * Checks the sizes remembered for each element type and offered to the next element of that type.
 * SaveDefaults copies fields of a raw element record into the configuration together with the
 * database name, and GetDefaults writes them into an empty record if the database is the same.
 * Which sizes return depends on the type. Records are byte arrays addressed by offset, so small
 * helpers read and write the typed values.
 */
#include "vediruvavor/base/element_defaults.h"

#include <gtest/gtest.h>

#include <cstring>

#include "fake_host.h"

namespace {

template <typename T>
T At(const vent::ElemData& d, std::size_t offset) {
  // Copying the bytes avoids a misaligned or wrongly typed access, since an offset need not suit
  // the alignment of T.
  T v;
  std::memcpy(&v, d.data() + offset, sizeof v);
  return v;
}
template <typename T>
void Put(vent::ElemData& d, std::size_t offset, T v) {
  std::memcpy(d.data() + offset, &v, sizeof v);
}

vent::ElemData Sized() {
  vent::ElemData d{};
  for (std::size_t at : {vent::elem::kConn1A, vent::elem::kConn2A, vent::elem::kConn3A}) Put(d, at, 500.0);
  for (std::size_t at : {vent::elem::kConn1B, vent::elem::kConn2B, vent::elem::kConn3B}) Put(d, at, 300.0);
  Put(d, vent::elem::kLength, 1200.0);
  return d;
}

TEST(ElementDefaults, SecondSizesComeBackOnlyForTheTypesThatHaveThem) {
  FakeHost host;
  vent::VentConfig config;
  for (int type : {5, 6}) vent::SaveDefaults(config, type, Sized(), "Sample");
  vent::ElemData round{};
  vent::GetDefaults(config, 6, round, "SAMPLE");  // database names compare in any case
  EXPECT_EQ(At<double>(round, vent::elem::kConn1A), 500.0);
  EXPECT_EQ(At<double>(round, vent::elem::kLength), 1200.0);
  // Sized gave all three connections a height of 300; a round duct has none, so they come back as
  // 0.
  EXPECT_EQ(At<double>(round, vent::elem::kConn1B), 0.0);
  EXPECT_EQ(At<double>(round, vent::elem::kConn2B), 0.0);
  EXPECT_EQ(At<double>(round, vent::elem::kConn3B), 0.0);
  // The saved record had 0 here, so the 1 is set by GetDefaults itself.
  EXPECT_EQ(At<std::int16_t>(round, vent::elem::kAnchorEnd), 1);
  vent::ElemData reducer{};
  vent::GetDefaults(config, 5, reducer, "Sample");
  EXPECT_EQ(At<double>(reducer, vent::elem::kConn1B), 300.0);
  // Type 5 gets its heights at connections 1 and 3 but not at 2, although all three were saved.
  EXPECT_EQ(At<double>(reducer, vent::elem::kConn2B), 0.0);
  EXPECT_EQ(At<double>(reducer, vent::elem::kConn3B), 300.0);
}

TEST(ElementDefaults, AnotherDatabaseClearsTheSizesAndAFilledRecordIsLeftAlone) {
  FakeHost host;
  vent::VentConfig config;
  vent::SaveDefaults(config, 1, Sized(), "Sample");
  vent::ElemData other{};
  vent::GetDefaults(config, 1, other, "Other");
  EXPECT_EQ(At<double>(other, vent::elem::kConn1A), 0.0);
  EXPECT_EQ(At<double>(other, vent::elem::kLength), 0.0);
  vent::ElemData filled = Sized();
  // Differs from the saved 500, so an overwrite would show.
  Put(filled, vent::elem::kConn1A, 800.0);
  vent::GetDefaults(config, 1, filled, "Sample");
  EXPECT_EQ(At<double>(filled, vent::elem::kConn1A), 800.0);
}

TEST(ElementDefaults, TheDamperNumberPacksTheWholeAndTheTenth) {
  FakeHost host;
  vent::VentConfig config;
  vent::ElemData d{};
  Put(d, vent::elem::kDamperWhole, 3.0f);
  Put(d, vent::elem::kNumber1061, 2.0f);
  vent::SaveDefaults(config, 27, d, "Sample");
  // 3 + 2 / 10 = 3.2, and the entry for a type is at index type - 1.
  EXPECT_FLOAT_EQ(config.perType[26].number, 3.2f);
  vent::ElemData back{};
  vent::GetDefaults(config, 27, back, "Sample");
  EXPECT_FLOAT_EQ(At<float>(back, vent::elem::kDamperWhole), 3.0f);
  // Splitting 3.2 again brings a float rounding error, hence the tolerance.
  EXPECT_NEAR(At<float>(back, vent::elem::kNumber1061), 2.0f, 1e-5);
  EXPECT_EQ(back[vent::elem::kByte252], 1);  // no size yet: the damper proposes its own
  // Another type keeps the float bit for bit.
  Put(d, vent::elem::kNumber1061, 0.7f);
  vent::SaveDefaults(config, 11, d, "Sample");
  // Packing would have given 3.07, because the record still holds the whole number 3.
  EXPECT_EQ(config.perType[10].number, 0.7f);
}

}  // namespace
