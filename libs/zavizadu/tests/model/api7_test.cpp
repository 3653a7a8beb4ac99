/*
 * Checks the texts made from COM error codes, the library's message box and the binding to the
 * host's API-7 application. The task access flag and the bound application are shared by the whole
 * process, so a test first sets the state it relies on, and the binding test releases the
 * application at its end.
 */
#include <gtest/gtest.h>

#include "zavizadu/api7/com_errors.h"
#include "zavizadu/base/lib_strings.h"
#include "hostapi/host.h"
#include "libkit/application7_binding.h"
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

class Api7Test : public testing::ZavizaduTest {};

TEST_F(Api7Test, ComErrorTextsNameTheCodeAndItsFallbackMessage) {
  // 0x80040205 is 5 above 0x80040200, hence "#5"; the base code itself gets the general text.
  const std::string dispatch = api7::ComErrorText(static_cast<dt::com::HResult>(0x80040205u), "", "");
  EXPECT_EQ(dispatch, "Номер ошибки= 80040205\nСообщение:IDispatch error #5\nИсточник:\nОписание ошибки:");
  EXPECT_EQ(api7::SystemMessageOf(static_cast<dt::com::HResult>(0x80040200u)), "Unknown error 0x80040200");
  EXPECT_EQ(api7::SystemMessageOf(dt::com::E_NOINTERFACE), "Unknown error 0x80004002");
}

TEST_F(Api7Test, MessageBoxLeavesTheTaskAccessAsItWas) {
  ASSERT_TRUE(appbase::BindHost());
  api7::SetLibMessageTitle(kLibraryName);
  // An empty text returns 0 and shows no box, so the title is not traced either.
  EXPECT_EQ(api7::LibMessageBox("", 0), 0);
  EXPECT_FALSE(Traced("Библиотека проектирования"));

  // Both states are tried: a box that simply switched access on afterwards would pass only the
  // second.
  dt::EnableTaskAccess(0);
  api7::LibMessageBox("Нет процесса", 0);
  EXPECT_FALSE(dt::TaskAccessEnabled());
  dt::EnableTaskAccess(1);
  api7::LibMessageBox("Нет процесса", 0);
  EXPECT_TRUE(dt::TaskAccessEnabled());
  EXPECT_EQ(CountTraced("Нет процесса"), 2);
}

TEST_F(Api7Test, BindingFindsTheModuleBesideTheHostAndKeepsIt) {
  libkit::ReleaseApplication7();
  NewSheet();
  ASSERT_TRUE(libkit::BindApplication7());
  dt::app7::IApplication* application = libkit::Application7();
  ASSERT_NE(application, nullptr);
  dt::com::IUnknown* sheet = nullptr;
  ASSERT_EQ(application->ActiveSheet(&sheet), dt::com::S_OK);
  // ActiveSheet hands out a reference that the caller has to release.
  sheet->Release();

  // Bound once: a host path without the module no longer matters.
  platform::SetHostExecutablePath((folder_ / "bare" / "drafton").string());
  EXPECT_TRUE(libkit::BindApplication7());
  EXPECT_EQ(libkit::Application7(), application);
  libkit::ReleaseApplication7();
  EXPECT_FALSE(libkit::BindApplication7());
}

}  // namespace
}  // namespace zavizadu
