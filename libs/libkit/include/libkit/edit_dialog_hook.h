#pragma once

// A model class's parameter dialog as a hook its library's frame fills at load: the model includes no
// form, so a call upward fails to link. One slot per class; a slot left empty answers `cancelled`.

namespace libkit {

template <class Subject, class Result = bool>
struct EditDialog {
  static inline Result (*show)(Subject& subject) = nullptr;
};

template <class Subject, class Result = bool>
Result ShowEditDialog(Subject& subject, Result cancelled = Result{}) {
  return EditDialog<Subject, Result>::show != nullptr ? EditDialog<Subject, Result>::show(subject) : cancelled;
}

}  // namespace libkit
