#include "ui/frt/loop.h"

#include <cstddef>
#include <exception>
#include <string>

#include "ui/application.h"
#include "ui/driver.h"
#include "ui/form.h"

namespace ui::frt {
namespace {

TForm* FormNamed(const std::string& wanted) {
  for (int i = Screen().FormCount() - 1; i >= 0; --i) {
    TForm* form = Screen().Forms(i);
    if (SameText(wanted, form->Name()) || SameText(wanted, form->ClassName()) || wanted == form->Caption()) return form;
  }
  return nullptr;
}

}  // namespace

LoopEnd RunForms(bool activateNamed, bool showExceptions) {
  Driver& driver = TheDriver();
  // Steps left when the last exception was shown: one raised again before any step was taken would
  // repeat for ever.
  std::size_t pendingAtException = static_cast<std::size_t>(-1);
  for (;;) {
    try {
      Application().ProcessMessages();
      if (driver.Failed()) return LoopEnd::Failed;
      if (Screen().FormCount() == 0) return LoopEnd::AllClosed;
      const nlohmann::json* next = driver.NextStep();
      if (next == nullptr) {
        if (driver.Strict())
          driver.FailRun("the script ended while form " + Screen().ActiveForm()->ClassName() + " is open (strict mode)");
        driver.Trace("script ended: the program ends");
        return LoopEnd::StepsRanOut;
      }
      TForm* target = Screen().ActiveForm();
      if (next->contains("form") && (*next)["form"].is_string()) {
        const std::string wanted = (*next)["form"].get<std::string>();
        target = FormNamed(wanted);
        if (target == nullptr) driver.FailRun("step " + next->dump() + ": no form \"" + wanted + "\" is shown");
        // A person turns to the form named (the forms runtime moves no activation itself).
        if (activateNamed && target != Screen().ActiveForm()) target->Activate();
      }
      if (!driver.ApplyNextStep(*target))
        driver.FailRun("step " + next->dump() + ": it answers a question, but none is asked");
    } catch (const DriverError&) {
      return LoopEnd::Failed;
    } catch (const std::exception& e) {
      if (!showExceptions) throw;
      // As the VCL's message loop does: the exception is shown and the program goes on.
      const std::size_t pending = driver.Pending();
      driver.Trace(std::string("exception: ") + e.what());
      try {
        if (pending == pendingAtException)
          driver.FailRun(std::string("the message loop raises the same exception again: ") + e.what());
        pendingAtException = pending;
        Application().ShowException(e);
      } catch (const DriverError&) {
        return LoopEnd::Failed;
      }
    }
  }
}

}  // namespace ui::frt
