#include <gtest/gtest.h>

#include "appbase_test_support.h"
#include "appbase/files/catalog_objects.h"
#include "appbase/host/lib_attr.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"

namespace appbase {
namespace {

class ObjectLibPathTest : public testing::AppbaseTest {
 protected:
  void SetUp() override {
    AppbaseTest::SetUp();
    NewSheet();
    ASSERT_TRUE(AttachActiveDocument());
  }
  dt::reference Element(const char* libraryText) {
    const dt::reference e = dt::Circle(0, 0, 1, 1);
    CLibAttr attr(kObjectLibAttrType);
    int a = 0;
    EXPECT_TRUE(attr.SetTextAt(e, a, libraryText, lat_.c_str(), 0, false, ""));
    return e;
  }
  const std::string lat_ = std::string(APPBASE_TEST_DATA) + "/typed_attrs.lat";
};

TEST_F(ObjectLibPathTest, TheLibraryPathComesFromTheElementsAttribute) {
  struct Case {
    const char* stored;
    const char* path;
  };
  for (const Case& c : {Case{"02 Объекты 3D\\Светильники.lfr|ЛПО", "F\\Object Library\\02 Объекты 3D\\Светильники.lfr"},
                        Case{"Щиты\\ЩР.lfr", "F\\ЭО\\Щиты\\ЩР.lfr"},
                        Case{"C:\\Библиотеки\\ЩР.lfr|x", "C:\\Библиотеки\\ЩР.lfr"},
                        Case{"|ЛПО", "F\\ЭО\\"}}) {
    std::string path;
    ReadObjectLibPath(Element(c.stored), "F\\", path);
    EXPECT_EQ(path, c.path) << c.stored;
  }
  std::string path;
  ReadObjectLibPath(dt::Circle(5, 5, 1, 1), "F\\", path);
  EXPECT_EQ(path, std::string("F\\ЭО\\") + kNoAttrText) << "no attribute: no library";
}

TEST_F(ObjectLibPathTest, SpecDefinitionsAreReadOnlyWhenTheLibraryChanged) {
  const dt::reference element = Element("Щиты\\ЩР.lfr");
  std::vector<CTextList> definitions(1);
  definitions[0].number = 7;
  std::string library = "F\\ЭО\\Щиты\\ЩР.lfr";
  EXPECT_TRUE(ReadDtobjectSpecs(GetDocument2D(), element, "F\\", library, true, "[DATA_X]", definitions));
  ASSERT_EQ(definitions.size(), 1u);
  EXPECT_EQ(definitions[0].number, 7) << "the definitions read before still apply";
  library = "other";
  EXPECT_FALSE(ReadDtobjectSpecs(GetDocument2D(), element, "F\\", library, true, "[DATA_X]", definitions))
      << "a library that does not exist";
  EXPECT_EQ(library, "F\\ЭО\\Щиты\\ЩР.lfr");
}

}  // namespace
}  // namespace appbase
