/*
 * Turns one element record into the texts of its specification row. Sizes are first put in a fixed
 * order, then a switch on the element type composes the name, and in form 1 the material is added
 * to the name or to the second text. SpecRows merges rows by these texts, so a change in wording
 * or number format also changes which elements are counted together.
 */
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "vediruvavor/base/format_amount.h"
#include "vediruvavor/documents/doc_vent.h"
#include "vediruvavor/documents/document_helpers.h"
#include "vediruvavor/documents/document_ids.h"
#include "vediruvavor/documents/vent_specification.h"
#include "vediruvavor/elements/cut_code.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "platform/codepage.h"
#include "vediruvavor/base/resource_ids.h"

namespace vent {
namespace {

constexpr double kRoundLimit = 0.1;     // a height B up to this is a round section
constexpr double kSameSize = 0.1;       // sizes closer than this are equal
constexpr double kSheetPresent = 0.001; // sheet values above this describe a sheet
constexpr int kHalfTurn = 180;
constexpr int kSymmetricVariant = 3;

// The result is cut at 1023 characters, the buffer less its terminator.
std::string Printf(const char* pattern, auto... values) {
  char buffer[1024];
  std::snprintf(buffer, sizeof buffer, pattern, values...);
  return buffer;
}

// A bend's variant above 180 is the same bend turned over: its angle less 180, its sides swapped.
void TurnedOver(CElemData& d, double& a1, double& b1) {
  // Exactly 180 is left alone. A variant of 270 with sides 500 and 300 becomes 90 with 300 and
  // 500.
  if (d.variant > kHalfTurn) {
    d.variant = static_cast<std::int16_t>(d.variant - kHalfTurn);
    std::swap(a1, b1);
  }
}

}  // namespace

// The record comes by value, so the changes made to it below stay in here. The name is set for
// every type, but `second` is written only in form 1 once a material is found; otherwise the
// caller's string stays as it was.
void SpecRowTexts(CDocVent& c, int type, CElemData d, std::string& name, std::string& second, int form) {
  double a1 = d.conn1.width, b1 = d.conn1.height;
  double a2 = d.conn2.width, b2 = d.conn2.height;
  const double a3 = d.conn3.width, b3 = d.conn3.height;
  // The larger side goes first, so 300 x 500 and 500 x 300 give one text. A round second
  // connection has a height near zero and is not swapped. The third connection keeps the record's
  // order.
  if (b1 > kRoundLimit) {
    if (a1 < b1) std::swap(a1, b1);
    if (a2 < b2) std::swap(a2, b2);
  }
  const std::string suffix = form == kSpecificationForm0 ? ", l=1м.п." : "";
  // Catalogue texts stay in Windows-1251 in the record.
  const std::string mark = platform::FromCp1251(docs::FieldText(d.text1, sizeof d.text1));
  auto t = [&c](int id) { return c.Text(id); };
  // Form 0 has one column for everything: the kind of element leads the mark there.
  auto leading = [&](int id) { return form == kSpecificationForm0 ? t(id) : std::string(); };
  switch (type) {
    case types::kRectDuct:
      name = Printf("%s %.0f x %.0f%s", t(docs::kDuct).c_str(), a1, b1, suffix.c_str());
      break;
    case types::kRectBend90:
    case types::kRectBend45:
      // This has to follow the ordering above: the swap puts the smaller side first, and ordering
      // afterwards would lose the difference between a bend and its turned-over twin.
      TurnedOver(d, a1, b1);
      name = Printf("%s%i@1 %.0f x %.0f", t(docs::kBend).c_str(), static_cast<int>(d.variant), a1, b1);
      break;
    case types::kRectTee: {
      const char* pattern = "%s %.0f x %.0f / %.0f x %.0f";
      const std::string tee = t(docs::kTee);
      // With both sections square the order of sides makes no difference, so the variant is not
      // looked at.
      if (std::fabs(a1 - b1) < kSameSize && std::fabs(a2 - b2) < kSameSize) {
        name = Printf(pattern, tee.c_str(), a1, b1, a2, b2);
      } else if (d.variant == 0 || d.variant == 20) {
        // A side common to both sections is written second in each. 500 x 300 with 400 x 300 stays
        // as it is, while 500 x 300 with 300 x 200 reads 500 x 300 / 200 x 300.
        if (std::fabs(b1 - b2) < kSameSize) name = Printf(pattern, tee.c_str(), a1, b1, a2, b2);
        else name = Printf(pattern, tee.c_str(), a1, b1, b2, a2);
      } else {
        // Here the larger side of the first section goes second, and the other section follows it:
        // 500 x 300 with 500 x 200 reads 300 x 500 / 200 x 500, and with 800 x 500 it reads 300 x
        // 500 / 800 x 500.
        if (std::fabs(a1 - a2) < kSameSize) name = Printf(pattern, tee.c_str(), b1, a1, b2, a2);
        else name = Printf(pattern, tee.c_str(), b1, a1, a2, b2);
      }
      break;
    }
    case types::kRectTransition:
      // Variants count from 0 in the record and from 1 in the text.
      name = Printf("%s %.0f x %.0f / %.0f x %.0f %s%i", t(docs::kTransition).c_str(), a1, b1, a2, b2,
                    t(docs::kVersion).c_str(), d.variant + 1);
      break;
    case types::kCirRectTransition:
      name = Printf("%s %.0f x %.0f / @2~%.0f %s%i", t(docs::kTransition).c_str(), a1, b1, a2,
                    t(docs::kVersion).c_str(), d.variant + 1);
      break;
    case types::kRoundDuct:
      name = Printf("%s @2~%.0f%s", t(docs::kDuct).c_str(), a1, suffix.c_str());
      break;
    case types::kRoundBend90:
    case types::kRoundBend45: {
      // A variant of 0 states no angle, so the type supplies it.
      const int angle = d.variant != 0 ? d.variant : (type == types::kRoundBend90 ? 90 : 45);
      name = Printf("%s%i@1 @2~%.0f", t(docs::kBend).c_str(), angle, a1);
      break;
    }
    case types::kRoundTee:
      name = Printf("%s @2~%.0f / @2~%.0f", t(docs::kTee).c_str(), a1, a2);
      break;
    case types::kCirCirTransition:
      name = Printf("%s %s @2~%.0f / @2~%.0f", t(docs::kTransition).c_str(),
                    t(d.variant == kSymmetricVariant ? docs::kSymmetric : docs::kAsymmetric).c_str(), a1, a2);
      break;
    case types::kDiffuser:
      name = Printf("%s %s", leading(docs::kDiffuser).c_str(), mark.c_str());
      break;
    case types::kRectDamper:
    case types::kRoundDamper:
      name = Printf("%s %s", leading(docs::kDamper).c_str(), mark.c_str());
      break;
    case types::kFlexRect:
      name = Printf("%s, %.0f x %.0f %s", t(docs::kInsert).c_str(), a1, b1, mark.c_str());
      break;
    case types::kFlexRound:
      name = Printf("%s @2~%.0f %s", t(docs::kInsert).c_str(), a1, mark.c_str());
      break;
    // The branch is the third connection, written height first: width 200 and height 300 give 300
    // x 200. A round branch has its diameter in the width.
    case types::kRectCutIn:
    case types::kRoundCutIn: {
      // The hundreds of the cut code mark a rectangular branch.
      const std::string branch = fit::DecodeCutCode(d.variant).mounting != 0 ? Printf("%.0f x %.0f", b3, a3) : Printf("@2~%.0f", a3);
      name = type == types::kRectCutIn ? Printf("%s %.0f x %.0f / %s", t(docs::kCutIn).c_str(), a1, b1, branch.c_str())
                                       : Printf("%s @2~%.0f / %s", t(docs::kCutIn).c_str(), a1, branch.c_str());
      break;
    }
    case types::kSBend:
      TurnedOver(d, a1, b1);
      name = Printf("%s %.0f x %.0f", t(docs::kSBend).c_str(), a1, b1);
      break;
    case types::kGrille:
      d.density = d.thickness = 0;
      name = Printf("%s %s", leading(docs::kGrille).c_str(), mark.c_str());
      break;
    case types::kChamber:
      d.density = d.thickness = 0;
      name = Printf("%s %s", leading(docs::kChamber).c_str(), mark.c_str());
      // Form 1 puts the chamber's kind in `second` instead, further down.
      if (form == kSpecificationForm0) name += "\r\n" + c.ChamberKindText(d.variant);
      break;
    case types::kRectFireDamper:
    case types::kRoundFireDamper:
      name = (form == kSpecificationForm0 ? t(docs::kFireDamper) + "\r\n" : std::string()) + mark;
      break;
    case types::kRectSilencer:
    case types::kRoundSilencer:
      name = (form == kSpecificationForm0 ? t(docs::kSilencer) + "\r\n" : std::string()) + mark;
      break;
    default:
      // Types without a case share this name of one space, so in form 0 they all fall into one
      // row.
      name = " ";
      break;
  }
  // The range test needs the fire damper and silencer type numbers to stay consecutive.
  const bool noMaterial = type == types::kDiffuser || type == types::kRectDamper || type == types::kRoundDamper ||
                          (type >= types::kRectFireDamper && type <= types::kRoundSilencer);
  if (form != kSpecificationForm1 || noMaterial || d.materialIndex == 0) return;
  // The record's material index is looked up here, and the result is a position in `materials`,
  // negative when there is none.
  const int m = c.FindMaterial(d.materialIndex);
  if (m < 0) return;
  const CParamMat& material = c.materials[static_cast<std::size_t>(m)];
  const std::string materialName = docs::FieldText(material.name, sizeof material.name);
  // The second text starts one line down. It stays just this line break when the last branch below
  // is taken.
  second = "\r\n";
  if (type == types::kGrille) {
    second = "\r\n" + materialName;
  } else if (type == types::kChamber) {
    // The kind is appended to the line break already there, and the material takes the line below
    // it.
    second += c.ChamberKindText(d.variant) + "\r\n" + materialName;
  } else if (d.density > kSheetPresent && d.thickness > kSheetPresent) {
    // Outside the ventilation library two decimals are always written, so 0.5 reads 0.50.
    const std::string thickness = c.StyleLibraryIsVentilation() ? FormatAmount(d.thickness) : Printf("%.2f", d.thickness);
    // Material and thickness become part of the name, so the same duct in two thicknesses makes
    // two rows.
    name += "\r\n" + materialName + ", " + t(docs::kSheetThickness) + " " + thickness + " " + t(ids::kMillimetres);
    second = docs::FieldText(material.secondName, sizeof material.secondName);
  } else {
    name += "\r\n" + materialName;
  }
}

}  // namespace vent
