#include "symdoc/symbols/text_template.h"

#include <gtest/gtest.h>

namespace symdoc {
namespace {

// The tree as a short text: literals as they are, seq(...), pair(...), ERROR(...).
std::string Shape(const cExpression& node) {
  if (node.children.empty()) return node.text.empty() ? "''" : node.text;
  std::string out = node.text == kPairText ? "pair(" : node.text == kErrorText ? "ERROR(" : "seq(";
  for (std::size_t i = 0; i < node.children.size(); ++i) out += (i ? ", " : "") + Shape(*node.children[i]);
  return out + ")";
}

// What is drawn: literals, and [ / ] around a two-level group split by /.
std::string Drawn(const std::string& text) {
  std::vector<TemplateItem> items;
  RenderNode(cExpression(text), items);
  std::string out;
  for (const TemplateItem& item : items) {
    out += item.kind == kItemOpenLevels ? "[" : item.kind == kItemLowerLevel ? "/" : item.kind == kItemCloseLevels ? "]" : item.text;
  }
  return out;
}

TEST(TextTemplateTest, TemplatesParseIntoTheirTrees) {
  struct Case {
    const char* text;
    const char* shape;
    const char* drawn;
  } cases[] = {
      {"x{a|b}y", "seq(x, pair(a, b), y)", "x[a/b]y"},
      {"a|b|c", "pair(a, pair(b, c))", "[a/[b/c]]"},
      {"{a}|b", "pair(a, b)", "[a/b]"},
      {"x{a}y|z", "pair(y, z)", "[y/z]"},
      {"{|b}", "seq(pair(b))", "b"},
      {"{a|}", "seq(pair(a, ''))", "a"},
      {"a{b", "ERROR(a)", "a"},
      {"{{a}}", "seq(seq(a))", "a"},
      {"plain text", "plain text", "plain text"},
      {"a}b", "seq(a}b)", "a}b"},  // a '}' that closes nothing is a character
      {"}|x", "pair(}, x)", "[}/x]"},
      {"{", "ERROR", "ERROR"},
      {"", "''", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Shape(cExpression(c.text)), c.shape) << c.text;
    EXPECT_EQ(Drawn(c.text), c.drawn) << c.text;
  }
}

TEST(TextTemplateTest, BracesMatchByNesting) {
  EXPECT_EQ(MatchingBrace("x{a{b}c}d"), 7);
  EXPECT_EQ(MatchingBrace("{a"), -1);
  EXPECT_EQ(MatchingBrace("}{a}"), -1);  // the stray brace lowers the count first
  EXPECT_TRUE(IsEmpty(cExpression("{}")));
  EXPECT_FALSE(IsEmpty(cExpression("{a}")));
}

}  // namespace
}  // namespace symdoc
