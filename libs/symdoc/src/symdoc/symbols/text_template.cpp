/*
 * Turns a two-level text template into one host text in three steps. Parse builds a tree of
 * cExpression nodes by recursion, RenderNode walks that tree depth first into a flat list of
 * items, and DrawTextObject sends the list to the host between BeginText and EndText. The steps
 * share nothing but the tree and the list. A parse failure travels up as the node text "ERROR", so
 * it can be tested on the root.
 */
#include "symdoc/symbols/text_template.h"

#include "appbase/binding/host_binding.h"
#include "symdoc/base/host_texts.h"

namespace symdoc {
namespace {

namespace param = dt::automation::param;
// The item's font (its 5) carries the item's kind in its 5.
constexpr int kItemFontPart = 5, kItemKindProperty = 5, kItemTextProperty = 2;
constexpr std::int16_t kTextSettingFirst = 1;

}  // namespace

cExpression::cExpression(const std::string& s) { Parse(s); }

cExpression::~cExpression() = default;

// Parses a part into a new last child; false (this node made "ERROR") when the part failed.
bool cExpression::Append(const std::string& part) {
  // std::make_unique cannot reach the private default constructor, so the node is made with new
  // here.
  auto child = std::unique_ptr<cExpression>(new cExpression());
  child->Parse(part);
  const bool failed = child->text == kErrorText;
  if (!failed) children.push_back(std::move(child));
  if (failed) text = kErrorText;
  return !failed;
}

void cExpression::Parse(const std::string& s) {
  if (s.empty()) return;
  // Text without special characters stays in this node as a leaf. RenderNode counts on a leaf
  // having text and no children.
  if (s.find_first_of("{}|") == std::string::npos) {
    text = s;
    return;
  }
  // What the scan gathers holds no '{' or '|': a part made of it is a literal, whatever '}' it holds,
  // so that the parse always ends.
  const auto literal = [this](const std::string& part) {
    auto child = std::unique_ptr<cExpression>(new cExpression());
    child->text = part;
    children.push_back(std::move(child));
  };
  std::string buffer;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '{') {
      if (!buffer.empty()) literal(buffer);
      buffer.clear();
      // The index is relative to i. In "a{bc}d" i is 1 and close is 3, so the part is the 2
      // characters "bc", and i moves to 4, the closing brace, which the loop's increment then
      // passes.
      const int close = MatchingBrace(s.substr(i));
      if (close < 0) {
        text = kErrorText;
        return;
      }
      if (!Append(s.substr(i + 1, static_cast<std::size_t>(close) - 1))) return;
      i += static_cast<std::size_t>(close);
    } else if (c == '|') {
      // The first '|' at this depth takes the entire rest as the lower level, so a further one
      // nests there: "a|b|c" is a over the pair of b and c.
      const std::string rest = s.substr(i + 1);
      if (!buffer.empty()) {
        cExpression lower;
        lower.Parse(rest);
        if (lower.text == kErrorText) {
          text = kErrorText;
          return;
        }
        children.clear();
        auto up = std::unique_ptr<cExpression>(new cExpression());
        up->text = buffer;
        auto down = std::unique_ptr<cExpression>(new cExpression());
        down->text = std::move(lower.text);
        down->children = std::move(lower.children);
        children.push_back(std::move(up));
        children.push_back(std::move(down));
        text = kPairText;
        return;
      }
      // With no loose text before the '|', the groups already parsed stay as children and the rest
      // is added after them: "{a}|b" gives the children a and b.
      text = kPairText;
      if (!Append(rest)) return;
      return;
    } else {
      buffer += c;
    }
  }
  if (!buffer.empty()) literal(buffer);
}

bool IsPair(const cExpression& node) { return node.text == kPairText; }

// A pair or an error node has text and so does not count as empty, even when its levels are.
bool IsEmpty(const cExpression& node) {
  if (!node.text.empty()) return false;
  for (const auto& child : node.children) {
    if (!IsEmpty(*child)) return false;
  }
  return true;
}

int MatchingBrace(const std::string& s) {
  // Inner groups raise the depth, so their closing braces are passed over: "{a{b}c}" gives 6, not
  // 4.
  int depth = 0;
  bool opened = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '{') {
      ++depth;
      opened = true;
    } else if (s[i] == '}') {
      --depth;
      if (opened && depth == 0) return static_cast<int>(i);
    }
  }
  return -1;
}

void RenderNode(const cExpression& node, std::vector<TemplateItem>& out) {
  if (IsPair(node) && node.children.size() >= 2) {
    const cExpression& upper = *node.children[0];
    const cExpression& lower = *node.children[1];
    if (!IsEmpty(upper) && !IsEmpty(lower)) {
      out.push_back({kItemOpenLevels, {}});
      RenderNode(upper, out);
      out.push_back({kItemLowerLevel, {}});
      RenderNode(lower, out);
      out.push_back({kItemCloseLevels, {}});
    } else if (!IsEmpty(upper)) {
      // With nothing in the lower level the group marks are left out: "a|" comes out as the plain
      // literal a.
      RenderNode(upper, out);
    }
    return;
  }
  if (!node.text.empty() && node.children.empty() && !IsPair(node)) {
    out.push_back({kItemLiteral, node.text});
    return;
  }
  // Reached by sequences, by a pair with a single child such as "|b", and by an error node that
  // kept children, which shows those children and not the word ERROR.
  for (const auto& child : node.children) RenderNode(*child, out);
}

std::int32_t DrawTextObject(double x, double y, double angle, const cExpression* root) {
  const auto& host = appbase::GetDraftonObject();
  const auto& doc = appbase::GetDocument2D();
  if (!root || !host || !doc) return 0;
  const auto placement = host->NewParamStruct(param::kTextPlacement);
  if (!placement) return 0;
  InitTextPlacement(*placement, x, y, angle);
  // The lines that open, divide and close a two-level group hold their item; a literal's item goes
  // into the fourth line only while that line is added.
  std::shared_ptr<dt::automation::IParamStruct> lines[4], parts[4];
  // The kinds 0 to 3 double as array indexes. The structs are obtained before BeginText, so a
  // failure here returns without leaving a text open.
  for (int kind = kItemLiteral; kind <= kItemCloseLevels; ++kind) {
    lines[kind] = host->NewParamStruct(param::kLeaderLine);
    parts[kind] = host->NewParamStruct(param::kTextLineItem);
    if (!lines[kind] || !parts[kind] || !lines[kind]->Array(param::kLeaderLineItems)) return 0;
    lines[kind]->Init();
    parts[kind]->Init();
    if (const auto font = parts[kind]->Part(kItemFontPart)) font->SetProperty(kItemKindProperty, std::int32_t{kind});
    if (kind != kItemLiteral) lines[kind]->Array(param::kLeaderLineItems)->Add(-1, *parts[kind]);
  }
  if (!doc->BeginText(*placement)) return 0;
  doc->TextSetting(kTextSettingFirst);
  std::vector<TemplateItem> items;
  RenderNode(*root, items);
  // One line and one item serve all literals, so this list must be cleared after each line, or the
  // next line would carry the earlier text as well.
  const auto literals = lines[kItemLiteral]->Array(param::kLeaderLineItems);
  for (const TemplateItem& piece : items) {
    if (piece.kind != kItemLiteral) {
      doc->AddTextLine(*lines[piece.kind]);
      continue;
    }
    parts[kItemLiteral]->SetProperty(kItemTextProperty, piece.text);
    literals->Add(-1, *parts[kItemLiteral]);
    doc->AddTextLine(*lines[kItemLiteral]);
    literals->Clear();
  }
  return static_cast<std::int32_t>(doc->EndText());
}

}  // namespace symdoc
