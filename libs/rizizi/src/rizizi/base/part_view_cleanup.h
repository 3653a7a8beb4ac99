#pragma once

namespace rizizi {

// Before a form's Apply: the views named like the library's own ("Главный вид", "Развертка", "Вид
// сверху") are deleted only from a sheet the form created itself. In a sheet the user chose they may
// be the user's own views; the library's views there are erased by their handles (CDraft::Erase).
void ClearDevelopmentViewsOfOwnSheet(bool sheetIsOwn);

}  // namespace rizizi
