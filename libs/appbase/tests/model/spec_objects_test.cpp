/*
 * Runs specification objects and documents against the host and reads the outcome back through
 * host::inspect. A writer derived from CSpecObj supplies column values while CreateInDocSpec or
 * CreateInSpecDocument makes the object. The fixture opens a sheet and attaches it first, because
 * the tests draw on it and fetch it with GetDocument2D. Formula expansion is tested apart from
 * that, over a plain field source and over a host array. The last test takes one specification
 * document from creation to closing, each step relying on the one before.
 */
#include "appbase/host/spec_objects.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "appbase_test_support.h"
#include "appbase/files/catalog_objects.h"
#include "appbase/files/qvb_file.h"
#include "host/inspect.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"

namespace appbase {
namespace {

// A lamp's specification line: its designation, name and count.
class LampSpec final : public CSpecObj {
 public:
  LampSpec() : CSpecObj(3, testing::InstalledRoot() + "/sys/graphic.lyt", 1) {}
  // Columns count from 1 here but from 0 in the stored data, so column 1 ends up in columns[0].
  // Any column other than 2 and 3 falls through to the text at the end.
  bool GetColumnValue(int column, dt::automation::IParamStruct& item, int& kind) override {
    if (column == 2) return false;  // left as the host makes it
    if (column == 3) {
      // The integer travels in property 4 and the text below in property 2; kind has to name the
      // form that was filled.
      item.SetProperty(4, std::int32_t{4});
      kind = dt::automation::kSpcKindInteger;
      return true;
    }
    item.SetProperty(2, std::string("ЛПО-36"));
    kind = dt::automation::kSpcKindText;
    return true;
  }
};

// Null both for a reference the host doesn't know and for an object of another kind. The pointer
// leads into the host's own object, so it must not outlive it.
const host::SpcObjectData* SpcData(dt::reference ref) {
  const auto* o = host::inspect::FindObject(ref);
  return o ? std::get_if<host::SpcObjectData>(&o->data) : nullptr;
}

class SpecObjectsTest : public testing::AppbaseTest {
 protected:
  void SetUp() override {
    AppbaseTest::SetUp();
    NewSheet();
    // A fatal failure here keeps the test body from running without a document.
    ASSERT_TRUE(AttachActiveDocument());
  }
};

TEST_F(SpecObjectsTest, AWriterFillsItsColumnsAndLinksTheObject) {
  const dt::reference lamp = dt::Circle(0, 0, 5, 1);
  LampSpec spec;
  const dt::reference made = spec.CreateInDocSpec(GetDocument2D(), lamp, 0, 0);
  ASSERT_NE(made, 0);
  const auto* data = SpcData(made);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->section, kDefaultSpcSection);
  // The size is asserted first because the indexing below is unchecked.
  ASSERT_GE(data->columns.size(), 3u);
  EXPECT_EQ(data->columns[0].items.at(0).text, "ЛПО-36");
  // A refused column may hold no item or one with empty text; both count as left alone.
  EXPECT_TRUE(data->columns[1].items.empty() || data->columns[1].items[0].text.empty());
  EXPECT_EQ(data->columns[2].items.at(0).text, "4");
  ASSERT_EQ(data->geometry.size(), 1u);
  EXPECT_EQ(data->geometry[0].value(), lamp);

  CSpecObj empty(0, spec.library, 1);  // no columns set, still made
  EXPECT_NE(empty.CreateInDocSpec(GetDocument2D(), 0, 30, 0), 0);
  CSpecObj unknown(1, spec.library, 999);
  EXPECT_EQ(unknown.CreateInDocSpec(GetDocument2D(), 0, 0, 0), 0) << "a style the library lacks";
}

TEST_F(SpecObjectsTest, DeleteSpecObjectsRemovesWhatAnElementGot) {
  const dt::reference lamp = dt::Circle(0, 0, 5, 1);
  const dt::reference bare = dt::Circle(20, 0, 5, 1);
  LampSpec spec;
  const dt::reference first = spec.CreateInDocSpec(GetDocument2D(), lamp, 0, 0);
  const dt::reference second = spec.CreateInDocSpec(GetDocument2D(), lamp, 0, 0);
  const dt::reference other = spec.CreateInDocSpec(GetDocument2D(), bare, 0, 0);
  CTextList definition;
  definition.libName = spec.library;
  definition.number = 1;
  const auto specification = GetDocument2D()->Specification();
  // One call removes both objects linked to the lamp. The third has the same library and style but
  // another circle, so the geometry is part of the match.
  DeleteSpecObjects(specification, lamp, {definition});
  EXPECT_FALSE(dt::ExistObj(first));
  EXPECT_FALSE(dt::ExistObj(second));
  EXPECT_TRUE(dt::ExistObj(other));
  DeleteSpecObjects(specification, dt::Circle(40, 0, 5, 1), {definition});  // none: nothing goes
  EXPECT_TRUE(dt::ExistObj(other));
}

// Field sources over plain texts.
class Fields final : public CFieldSource {
 public:
  // The range test runs before the indexing, so a number outside 0 to 3 gives an empty text.
  std::string Field(int n) override { return n >= 0 && n < 4 ? std::vector<std::string>{"", "ЛПО", "x", "36"}[n] : ""; }
};

TEST_F(SpecObjectsTest, FormulasExpandFieldsAndDropQuotesAndPluses) {
  Fields fields;
  std::string out;
  struct Case {
    const char* formula;
    const char* text;
  };
  // A1A3 shows that fields may touch without a plus, and A7 that a field the source lacks adds
  // nothing.
  for (const Case& c : {Case{"A1+\" \"+A3", "ЛПО 36"}, Case{"\"Светильник\"+\"-2\"", "Светильник-2"},
                        Case{"A7", ""}, Case{"A1A3", "ЛПО36"}, Case{"Ax", ""}, Case{"A03", "363"}}) {
    EXPECT_EQ(ExpandTemplate(out, c.formula, fields), c.text) << c.formula;
  }
  // The parameter source reads the texts of a host array by index.
  const auto array = GetDraftonObject()->NewArray(dt::automation::kValueItemArray);
  const auto item = GetDraftonObject()->NewParamStruct(dt::automation::param::kVariant);
  for (const char* t : {"a", "b"}) {
    item->Init();
    item->SetProperty(2, std::string(t));
    // Index -1 appends, so "a" lands at 0 and "b" at 1 although one struct is refilled for both.
    array->Add(-1, *item);
  }
  // A1 gives "b", the quoted slash stays, A0 gives "a" and A5 lies past the end and adds nothing.
  EXPECT_EQ(ExpandTemplateFromParams(out, "A1+\"/\"+A0+A5", array), "b/a");
  EXPECT_EQ(ExpandTemplateFromParams(out, "A1", nullptr), "");
}

TEST_F(SpecObjectsTest, SpecificationDocumentsAreMadeFoundSavedAndClosed) {
  const std::string file = (folder_ / "lamps.hsp").string();
  SpecDocumentDriver document;
  ASSERT_TRUE(CreateSpecDocument(document, "Автор", "Светильники", file, true, false, false,
                                 testing::InstalledRoot() + "/sys/graphic.lyt", 1));
  ASSERT_TRUE(document);
  const dt::reference ref = document->Reference();
  EXPECT_EQ(dt::DocumentType(ref), dt::kDocSpecification);
  LampSpec spec;
  const dt::reference line = spec.CreateInSpecDocument(document, 0, 0);
  ASSERT_NE(line, 0);
  bool inDocument = false;
  for (const auto& o : host::inspect::FindDocument(ref)->objects) inDocument = inDocument || o.ref.value() == line;
  EXPECT_TRUE(inDocument);

  EXPECT_EQ(FindOpenSpecDocument(file, false), ref);
  EXPECT_EQ(FindOpenSpecDocument(file + "x", false), 0);
  // With true the call saves and closes the document and answers 2 instead of a reference; the two
  // checks after it show the file on disk and the document no longer open.
  EXPECT_EQ(FindOpenSpecDocument(file, true), 2);
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(FindOpenSpecDocument(file, false), 0) << "closed";
}

}  // namespace
}  // namespace appbase
