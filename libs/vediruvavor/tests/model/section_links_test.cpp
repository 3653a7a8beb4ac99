/*
 * Tests how duct sections learn their neighbours, first by adding single links and then by
 * comparing end positions within a tolerance. Each section keeps a short list of links per end,
 * and a link names the neighbour's number, its part and which of its ends is met. Linking changes
 * the sections in place. The last test holds the grid search against the plain scan of all pairs
 * on crowded random data.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "vediruvavor/aerocalc/section_links.h"

namespace {

using vent::aero::Section;

Section MakeSection(int number, int part, float x1, float y1, float z1, float x2, float y2, float z2) {
  Section s;
  s.Number = number;
  s.Part = part;
  s.X1 = x1, s.Y1 = y1, s.Z1 = z1, s.X2 = x2, s.Y2 = y2, s.Z2 = z2;
  return s;
}

bool SameLinks(const Section& a, const Section& b) {
  // Compares whole sections byte by byte, so a difference in any other field counts as well as one
  // in the links.
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(SectionLinks, AddSectionLinkKeepsHeldLinksAndOverwritesTheThirdWhenFull) {
  Section s;
  vent::aero::AddSectionLink(s, 2, 7, 1, 1);
  // Same number and part but another far end: the link counts as held, and the far end stays 1.
  // Then 8 and 9 fill the three places, and 10 replaces 9 at index 2 while the count stays at 3.
  vent::aero::AddSectionLink(s, 2, 7, 1, 2);  // held already: no change
  EXPECT_EQ(s.LinkFarEnd2[0], 1);
  vent::aero::AddSectionLink(s, 2, 8, 1, 2);
  vent::aero::AddSectionLink(s, 2, 9, 1, 2);
  EXPECT_EQ(s.LinkCount2, 3);
  vent::aero::AddSectionLink(s, 2, 10, 4, 1);
  EXPECT_EQ(s.LinkNumber2[2], 10);
  EXPECT_EQ(s.LinkPart2[2], 4);
  EXPECT_EQ(s.LinkCount2, 3);
  EXPECT_FALSE(vent::aero::IsSectionComplete(s));  // end 1 announces one link and holds none
  vent::aero::AddSectionLink(s, 1, 3, 1, 1);
  EXPECT_TRUE(vent::aero::IsSectionComplete(s));
}

TEST(SectionLinks, EndsLessThanTheToleranceApartOnEveryAxisAreLinked) {
  struct Case {
    float gap;
    bool linked;
  };
  for (const Case c : {Case{4.9f, true}, Case{5.0f, false}}) {
    std::vector<Section> s = {MakeSection(1, 1, 0, 0, 0, 100, 0, 0),
                              MakeSection(2, 1, 100 + c.gap, c.gap, c.gap, 300, 0, 0)};
    vent::aero::LinkByPosition(s, 5.0);
    EXPECT_EQ(s[0].LinkNumber2[0] == 2, c.linked) << c.gap;
    if (!c.linked) continue;
    EXPECT_EQ(s[0].LinkFarEnd2[0], 2);
    EXPECT_EQ(s[1].LinkNumber1[0], 1);
    EXPECT_EQ(s[1].LinkFarEnd1[0], 1);
  }
}

TEST(SectionLinks, SectionsOfOneElementAreNeverLinkedByPosition) {
  // The ends meet exactly at x = 100, so only the shared number 1 prevents the link.
  std::vector<Section> s = {MakeSection(1, 1, 0, 0, 0, 100, 0, 0), MakeSection(1, 2, 100, 0, 0, 200, 0, 0)};
  vent::aero::LinkByPosition(s, 5.0);
  EXPECT_EQ(s[0].LinkNumber2[0], 0);
  EXPECT_EQ(s[1].LinkNumber1[0], 0);
}

// Crowded ends (several sections meeting at one node, ends on cell borders) link as the scan of
// every pair links them.
TEST(SectionLinks, TheGridMakesThePairwiseScansLinks) {
  // The fixed seed repeats the same sections on every run with the same standard library, so a
  // failing index can be looked up again.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> node(0, 12);
  std::uniform_real_distribution<float> jitter(-3.0f, 3.0f);
  std::vector<Section> sections;
  for (int k = 0; k < 400; ++k) {
    const float x1 = node(random) * 10.0f + jitter(random), y1 = node(random) * 5.0f, z1 = 0;
    const float x2 = node(random) * 10.0f, y2 = node(random) * 5.0f + jitter(random), z2 = jitter(random);
    // Three sections in a row share a number: k = 0 to 2 are parts 1 to 3 of element 1, and k =
    // 399 is part 1 of element 134. The data thus also contains pairs that must not be linked.
    sections.push_back(MakeSection(k / 3 + 1, k % 3 + 1, x1, y1, z1, x2, y2, z2));
  }
  // Copied before either search runs, since both write into the sections they are given.
  std::vector<Section> pairwise = sections;
  vent::aero::LinkByPositionPairwise(pairwise, 5.0);
  vent::aero::LinkByPosition(sections, 5.0);
  for (std::size_t k = 0; k < sections.size(); ++k) EXPECT_TRUE(SameLinks(sections[k], pairwise[k])) << k;
}

}  // namespace
