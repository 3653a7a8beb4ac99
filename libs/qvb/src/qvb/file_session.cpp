/*
 * Runs the open and save commands over one document in memory. Opening picks a path, settles
 * unsaved changes, reads into a separate outcome and replaces the model only when that read
 * succeeded. Saving picks a target, builds the text, converts it, makes a backup where needed and
 * writes. documentName_ is the name the loaded document really has, while state_.fileName may
 * already hold a requested one, so failed or abandoned opens restore the latter from the former.
 */
#include "qvb/file_session.h"

#include <chrono>

#include "qvb/between_impl.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "qvb/errors.h"
#include "qvb/texts.h"
#include "qvb/writer.h"

namespace qvb {
namespace {

bool Contains(std::string_view text, std::string_view what) {
  return text.find(what) != std::string_view::npos;
}

}  // namespace

std::string ShortFileName(std::string_view fileName) {
  std::u32string name = platform::Utf8ToCodePoints(fileName);
  for (char32_t& c : name) {
    if (c == U'/') c = U'\\';
  }
  const auto length = static_cast<std::int32_t>(name.size());
  // For a long path the search for a backslash starts 50 characters before the end, at position 10
  // of 60. "C:\base\pipes.qvb" is short, so it is cut at its first backslash and gives
  // "base\pipes".
  std::int32_t start = length > 50 ? length - 50 : 1;
  std::int32_t cursor = 0;
  return platform::CodePointsToUtf8(
      detail::BetweenUnits<char32_t>(name, start, U"\\", U".qvb", cursor));
}

std::string CaptionFor(std::string_view fileName) {
  const std::string shortName = ShortFileName(fileName);
  if (Contains(shortName, kTemplateMark)) return kEditorName;
  return std::string(kEditorName) + "(" + shortName + ")";
}

FileSession::FileSession(UiPort& ui, ViewsPort& views)
    : ui_(ui), views_(views), caption_(kDesignCaption) {}

void FileSession::ReadCatalogue() {
  state_.refresh = true;
  std::string target = state_.fileName;
  if (state_.silentOpen == 1) {
    state_.silentOpen = 0;
  } else {
    FileDialog dialog;
    dialog.filter = kFileFilter;
    dialog.fileMustExist = true;
    const auto chosen = ui_.OpenDialog(dialog);
    if (!chosen) {
      state_.refresh = false;
      return;
    }
    target = *chosen;
  }

  if (state_.modified) {
    // Unsaved changes block a read that did not come from an open request; the document stays as
    // it is.
    if (!state_.openRequest) {
      state_.refresh = false;
      return;
    }
    state_.openRequest = false;
    std::string question = kSaveChangesInNewFile;
    // The name in the question comes from the caption's parentheses. A caption without them, as
    // for a template, keeps the question about a new file.
    const std::size_t open = caption_.find('(');
    if (open != std::string::npos) {
      const std::size_t close = caption_.find(')', open + 1);
      question = kSaveChangesInFile +
                 caption_.substr(open + 1, close == std::string::npos ? close : close - open - 1) +
                 kSaveChangesEnd;
    }
    const Answer answer = ui_.AskYesNoCancel(question, kSaveQuestionTitle);
    // The changes belong to the document in memory: save them under its own name, and keep it
    // open when they were not saved.
    state_.fileName = documentName_;
    // WriteCatalogue runs only after Yes and uses the name restored above. A cancelled save dialog
    // or a failed write stops the opening too; No goes on, and the changes are lost once the new
    // file is loaded.
    if (answer == Answer::Cancel || (answer == Answer::Yes && WriteCatalogue() != SaveResult::Saved)) {
      state_.refresh = false;
      return;
    }
  }

  ReadOutcome outcome = ReadCatalogueFile(target);
  switch (outcome.status) {
    case ReadStatus::Loaded:
      FinishLoad(outcome, target);
      return;
    case ReadStatus::Failed:
      ui_.ShowMessage(LoadErrorMessage(outcome.error), kProgramTitle);
      break;
    case ReadStatus::TooManyTypeSizes:
      ui_.ShowMessage(kTooManyTypeSizes, kProgramTitle);
      break;
  }
  // The previous file stays open under its own name.
  state_.fileName = documentName_;
  state_.refresh = false;
}

void FileSession::FinishLoad(ReadOutcome& outcome, const std::string& path) {
  // Only the catalogue is moved out; the entry lists stay in the outcome for the Loaded call
  // below.
  model_ = std::move(outcome.catalogue);
  state_.fileName = path;
  documentName_ = path;
  Selections& sel = state_.selections;
  sel = Selections{};
  sel.shownDatabase = sel.currentDatabase;
  sel.currentDatabase = model_.databaseList[0];
  views_.Reset();
  caption_ = CaptionFor(path);
  views_.Loaded({outcome.databaseEntries, outcome.specificationEntries, caption_});
  state_.loadTime = platform::Now();
  // Cleared after the views were filled, so a change flagged during filling does not count as the
  // user's.
  state_.modified = false;
  state_.refresh = false;
}

SaveResult FileSession::FailSave(ErrorCode code) {
  ui_.ShowMessage(SaveErrorMessage(code), kProgramTitle);
  return SaveResult::Failed;
}

SaveResult FileSession::WriteCatalogue() {
  std::string target = state_.fileName;
  // A template or an unnamed document goes through the save dialog even when an in-place save was
  // asked for. The request is used up here, also when that dialog is cancelled.
  const bool inPlace = !target.empty() && state_.saveInPlace && !Contains(target, kTemplateMark);
  state_.saveInPlace = false;
  if (!inPlace) {
    FileDialog dialog;
    dialog.filter = kFileFilter;
    dialog.fileName = Contains(target, kTemplateMark) ? "" : target;
    dialog.overwritePrompt = true;
    const auto chosen = ui_.SaveDialog(dialog);
    if (!chosen) return SaveResult::Cancelled;
    target = *chosen;
    state_.fileName = target;
  }

  double elapsed = 0;
  if (state_.loadTime != platform::Clock::time_point{}) {
    elapsed = std::chrono::duration<double, std::ratio<86400>>(platform::Now() - state_.loadTime)
                  .count();
  }
  // The total is passed on without raising model_.editingTime or restarting loadTime, so repeated
  // saves do not count time twice: with 0.5 days loaded, saving after 6 and 12 hours passes 0.75
  // and then 1.0.
  const std::string text = BuildCatalogueText(model_, model_.editingTime + elapsed, platform::Now());
  const auto bytes = ToFileBytes(text);
  if (!bytes) return FailSave(ErrorCode::NotInCodePage);
  // The backup comes after the conversion, so a text that does not fit the code page touches
  // neither file, and before the write, so a failed copy leaves the target as it was.
  if (inPlace && platform::FileExists(target) &&
      !platform::CopyFile(target, target + kBackupSuffix, false)) {
    return FailSave(ErrorCode::FileAccess);
  }
  if (!platform::WriteFileAtomic(target, *bytes)) return FailSave(ErrorCode::FileAccess);

  documentName_ = target;
  if (!Contains(ShortFileName(target), kTemplateMark)) caption_ = CaptionFor(target);
  views_.Saved(caption_);
  state_.modified = false;
  return SaveResult::Saved;
}

}  // namespace qvb
