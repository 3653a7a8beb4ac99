/*
 * Settles whether a document may be written to a path that is already open in a window.
 * ConfirmReplaceOpenDocument compares the path with the names of the open documents through
 * SameDocumentPath, asks the user on a match and closes that document on a yes.
 */
#include <algorithm>

#include "vediruvavor/documents/doc_vent.h"
#include "vediruvavor/documents/document_ids.h"
#include "hostapi/documents.h"
#include "hostapi/objects.h"
#include "hostapi/open_documents.h"
#include "vediruvavor/documents/open_document_path.h"
#include "platform/codepage.h"
#include "vediruvavor/base/vent_services.h"

namespace vent {

// Both paths are brought to one form and compared whole, so "C:\Plans\\A.hdw" equals
// "c:/plans/a.hdw", while "a.hdw" alone equals neither.
bool SameDocumentPath(const std::string& a, const std::string& b) {
  auto canonical = [](const std::string& path) {
    std::string out;
    out.reserve(path.size());
    for (const char c : path) {
      const char s = c == '\\' ? '/' : c;
      if (s == '/' && !out.empty() && out.back() == '/') continue;
      out += s;
    }
    return platform::FoldNoCase(out);
  };
  return canonical(a) == canonical(b);
}

bool CDocVent::ConfirmReplaceOpenDocument(const std::string& path) {
  const dt::reference remembered = dt::ActiveDocument();
  const bool specification = platform::ToLowerUtf8(path).find(".hsp") != std::string::npos;
  // Just one kind of window is searched: specifications when the path contains ".hsp" in any
  // letter case, drawings otherwise.
  const std::vector<dt::reference> open =
      dt::OpenDocuments(specification ? dt::kSpecificationDocuments : dt::kGraphicDocuments);
  // Only the document written to that very file is in the way: a name that merely occurs inside the
  // path may be another document.
  dt::reference match = 0;
  for (const dt::reference doc : open) {
    dt::DocumentRecord record{};
    if (dt::GetObjParam(doc, &record, sizeof record, -1) == 0) continue;
    const std::string name = platform::GetFixedCp1251(record.fileName, sizeof record.fileName);
    // Names of a single character or none are passed over and never count as a match.
    if (name.size() > 1 && SameDocumentPath(name, path)) {
      match = doc;
      break;
    }
  }
  if (match == 0) {
    if (remembered) dt::SetActiveDocument(remembered);
    return true;
  }
  const std::string question = " " + Text(docs::kDocumentWord) + "\n " + path + "\n " + Text(docs::kOpenInWindow) +
                               "\n  " + Text(docs::kOverwrite);
  const bool agreed = Ask(question);
  if (agreed) dt::CloseDocument(match);
  // The document active on entry is made active again, unless it is the match itself, which a yes
  // has just closed. A no leaves the match open.
  if (remembered && remembered != match) dt::SetActiveDocument(remembered);
  return agreed;
}

}  // namespace vent
