#include "vediruvavor/aerocalc/cut_in_join.h"

#include <cmath>
#include <cstdint>
#include <set>
#include <utility>

#include "vediruvavor/dbfiles/element_types.h"
#include "libkit/plane_geometry.h"

namespace vent::aero {
namespace {

constexpr double kTolerance = 5.0;       // positions closer than this on each axis meet
constexpr double kOnDuct = kTolerance / 2;
constexpr double kAtEnd = 0.1;           // a cut-in this close to a duct's end stands at that end

using Key = std::pair<std::int32_t, std::int32_t>;  // number and part

bool IsStraightDuct(int type) { return type == types::kRectDuct || type == types::kRoundDuct; }

struct Slots {
  std::int32_t* numbers;
  std::int32_t* parts;
  std::int32_t* farEnds;
  std::int32_t& count;
};

Slots EndSlots(Section& s, int end) {
  if (end == 1) return {s.LinkNumber1, s.LinkPart1, s.LinkFarEnd1, s.LinkCount1};
  return {s.LinkNumber2, s.LinkPart2, s.LinkFarEnd2, s.LinkCount2};
}

void Put(Slots slots, int slot, std::int32_t number, std::int32_t part, std::int32_t farEnd) {
  slots.numbers[slot] = number;
  slots.parts[slot] = part;
  slots.farEnds[slot] = farEnd;
}

// The first empty slot of an end takes the link and the end's count becomes its place; -1 when all
// three are taken (nothing added).
int PutInFirstEmpty(Slots slots, std::int32_t number, std::int32_t part, std::int32_t farEnd) {
  for (int slot = 0; slot < 3; ++slot) {
    if (slots.numbers[slot] != 0) continue;
    Put(slots, slot, number, part, farEnd);
    slots.count = slot + 1;
    return slot;
  }
  return -1;
}

Section* FindSection(std::vector<Section>& sections, std::int32_t number, std::int32_t part) {
  for (Section& s : sections)
    if (s.Number == number && s.Part == part) return &s;
  return nullptr;
}

// The duct is cut at the cut-in's point: it ends there, the new piece goes on to its old end.
void Split(std::vector<Section>& sections, std::size_t b, Section a, std::set<Key>& used,
           const std::function<void(const Section&)>& split) {
  Section duct = sections[b];
  Section piece = duct;
  int j = 1;
  while (used.contains({duct.Number, duct.Part + j})) ++j;
  piece.Part = duct.Part + j;
  used.insert({piece.Number, piece.Part});

  duct.X2 = a.X1, duct.Y2 = a.Y1, duct.Z2 = a.Z1;
  duct.LinkCount2 = 2;
  Put(EndSlots(duct, 2), 0, duct.Number, piece.Part, 2);
  Put(EndSlots(duct, 2), 1, a.Number, a.Part, 2);
  Put(EndSlots(duct, 2), 2, 0, 0, 0);

  piece.X1 = a.X1, piece.Y1 = a.Y1, piece.Z1 = a.Z1;
  piece.LinkCount1 = 2;
  Put(EndSlots(piece, 1), 0, duct.Number, duct.Part, 1);
  Put(EndSlots(piece, 1), 1, a.Number, a.Part, 2);
  piece.LinkNumber1[2] = 0;

  a.LinkCount1 = 2;
  Put(EndSlots(a, 1), 0, duct.Number, duct.Part, 1);
  Put(EndSlots(a, 1), 1, duct.Number, piece.Part, 2);

  sections[b] = duct;
  sections.push_back(piece);
  split(piece);
  sections.push_back(a);
}

// The cut-in stands at the duct's end `end`: it joins the duct and the neighbours the duct had there.
void Attach(std::vector<Section>& sections, std::size_t b, Section a, int end) {
  Section duct = sections[b];
  Slots ductEnd = EndSlots(duct, end);
  const int slot = PutInFirstEmpty(ductEnd, a.Number, a.Part, 2);
  const int neighbours = slot < 0 ? 3 : slot;
  struct Link {
    std::int32_t number, part, farEnd;
  };
  std::vector<Link> old;
  for (int k = 0; k < neighbours; ++k) old.push_back({ductEnd.numbers[k], ductEnd.parts[k], ductEnd.farEnds[k]});
  PutInFirstEmpty(EndSlots(a, 1), duct.Number, duct.Part, OtherEnd(end));
  sections[b] = duct;
  for (const Link& link : old) {
    Section* c = FindSection(sections, link.number, link.part);
    if (c == nullptr) continue;
    AddSectionLink(a, 1, link.number, link.part, link.farEnd);
    const int touching = OtherEnd(link.farEnd);
    AddSectionLink(*c, touching, duct.Number, duct.Part, OtherEnd(end));
    AddSectionLink(*c, touching, a.Number, a.Part, 2);
  }
  sections.push_back(a);
}

}  // namespace

void JoinCutIns(std::vector<Section>& sections, const std::vector<Section>& cutIns,
                const std::function<void(const Section&)>& split) {
  std::set<Key> used;
  for (const Section& a : cutIns) {
    // Sections appended while joining are scanned too.
    for (std::size_t b = 0; b < sections.size(); ++b) {
      const Section& duct = sections[b];
      if (duct.Number == a.Number || !IsStraightDuct(duct.Type)) continue;
      used.insert({duct.Number, duct.Part});
      const double d1 = libkit::Distance3D(duct.X1, duct.Y1, duct.Z1, a.X1, a.Y1, a.Z1);
      const double d2 = libkit::Distance3D(a.X1, a.Y1, a.Z1, duct.X2, duct.Y2, duct.Z2);
      const double d3 = libkit::Distance3D(duct.X1, duct.Y1, duct.Z1, duct.X2, duct.Y2, duct.Z2);
      if (!(std::fabs(d1 + d2 - d3) < kOnDuct)) continue;
      if (d1 >= kAtEnd && d2 >= kAtEnd) {
        Split(sections, b, a, used, split);
      } else {
        Attach(sections, b, a, d2 < kAtEnd ? 2 : 1);
      }
      break;
    }
  }
}

}  // namespace vent::aero
