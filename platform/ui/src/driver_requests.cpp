// The driver's answers to the requests of ui/requests.h: a step's "value" read into the typed answer.
// A value of the wrong shape fails the run with the step named; the trace shows the value as given.
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "platform/numtext.h"
#include "platform/paths.h"
#include "platform/run_folders.h"

#include "ui/driver.h"
#include "ui/driver_steps.h"
#include "ui/messagebox.h"

namespace ui {

using nlohmann::json;

namespace {

// Invalid UTF-8 is replaced, because a plain dump would throw on it. A longer text is cut to 157
// bytes plus "...", which makes 160 again.
std::string RequestBrief(const json& value) {
  std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
  if (text.size() > 160) text = text.substr(0, 157) + "...";
  return text;
}

// A value of the wrong type counts as missing: with "thickness": "3" the fallback is returned and
// nothing fails. TextOr treats texts the same way.
double NumberOr(const json& j, const char* key, double fallback) {
  return j.contains(key) && j.at(key).is_number() ? j.at(key).get<double>() : fallback;
}

std::string TextOr(const json& j, const char* key, std::string fallback = {}) {
  return j.contains(key) && j.at(key).is_string() ? j.at(key).get<std::string>() : fallback;
}

// x and y are written once both elements have proved to be numbers, so a refused point leaves them
// untouched.
bool ReadPoint(const json& p, double& x, double& y) {
  if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) return false;
  x = p[0].get<double>();
  y = p[1].get<double>();
  return true;
}

// True when `path` lies inside `folder` (both absolute and normalized).
bool Inside(const std::string& path, const std::string& folder) {
  // A matching prefix is not enough, as the next line also needs a separator at the border: "/out"
  // holds "/out/a", but neither "/output/a" nor "/out" itself.
  if (folder.empty() || path.size() <= folder.size() || path.compare(0, folder.size(), folder) != 0) return false;
  // The second test serves a folder that ends in a slash, such as the root "/", where the border
  // character is already the first one of the name.
  return path[folder.size()] == '/' || folder.back() == '/';
}

// weakly_canonical resolves the part of the path that exists and normalizes the rest, so a file
// that is yet to be written gets a comparable path too. On an error the path is just normalized as
// text.
std::string Absolute(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
  return ec ? platform::NormalizePath(path) : absolute.string();
}

// A line of command 0 with items one level deeper after it opens a popup; any other line is a command
// the user can choose (command 0 too: a menu whose one item ends the process).
bool IsPopup(const std::vector<PointRequest::MenuCommand>& menu, std::size_t i) {
  // With the lines (command 0, level 0) and (command 7, level 1) the first is a popup and the
  // second is not. The last line can never be one, since nothing follows it.
  return menu[i].command == 0 && i + 1 < menu.size() && menu[i + 1].level > menu[i].level;
}

}  // namespace

// Matches a request against the step at the front of the queue and returns its value. A null value
// means cancel, and the Ask methods test for that before they look at the shape. The label built
// from kind and prompt is what the trace and the error messages show.
Driver::Answer Driver::TakeAnswer(const std::string& kind, const std::string& prompt) {
  const std::string label = kind + " " + QuoteText(prompt);
  // Once the run has failed, later requests are cancelled without touching the queue or failing
  // again, so code that is still finishing gets an answer.
  if (Failed()) {
    Trace("request " + label + " -> cancel (the run has failed)");
    return {};
  }
  TakeHostKeys();
  if (!queue_.empty()) {
    const Step& front = queue_.front();
    // Looks no further than the front step: a step for another kind of request, or one that is no
    // request, stays queued for its own turn.
    if (front.body.contains("request") && front.body["request"] == kind) {
      // Copied before pop_front, which destroys the element that front refers to.
      const Step step = front;
      queue_.pop_front();
      Answer answer;
      answer.where = "step " + std::to_string(step.number) + " " + RequestBrief(step.body) + ": request " + label;
      // "cancel": true wins over a "value" in the same step. An explicit "value": null also ends
      // up as a cancel.
      if (step.body.value("cancel", false)) answer.value = nullptr;
      else if (step.body.contains("value")) answer.value = step.body["value"];
      else Fail(answer.where + ": a request answer needs \"value\" or \"cancel\"");
      Trace("request " + label + " -> " + (answer.value.is_null() ? std::string("cancel") : RequestBrief(answer.value)));
      return answer;
    }
  }
  // Without strict mode an unanswered request is cancelled and the front step stays in the queue.
  if (strict_)
    Fail("request " + label + " is not answered by the script (strict mode)" +
         (queue_.empty() ? std::string() : "; the next step is " + RequestBrief(queue_.front().body)));
  Trace("request " + label + " -> cancel (default)");
  return {};
}

// The where text already names the step, its body and the request. Callers go on to read the value
// as if it had passed, so they rely on this call not returning.
void Driver::BadAnswer(const Answer& answer, const std::string& why) { Fail(answer.where + ": the answer " + why); }

std::optional<std::string> Driver::AskText(const TextRequest& request) {
  const Answer a = TakeAnswer(kTextRequest, request.prompt);
  // A cancel becomes nullopt, which the caller can tell apart from an empty text given as the
  // answer.
  if (a.value.is_null()) return std::nullopt;
  if (!a.value.is_string()) BadAnswer(a, "must be a text");
  return a.value.get<std::string>();
}

std::optional<std::string> Driver::AskInput(const InputRequest& request) {
  const Answer a = TakeAnswer(kInputRequest, request.prompt);
  if (a.value.is_null()) return std::nullopt;
  if (!a.value.is_string()) BadAnswer(a, "must be a text");
  return a.value.get<std::string>();
}

// "density" is required and must be a number; a missing "name" is returned as an empty text.
std::optional<DensityAnswer> Driver::AskDensity(const DensityRequest& request) {
  const Answer a = TakeAnswer(kDensityRequest, request.prompt);
  if (a.value.is_null()) return std::nullopt;
  if (!a.value.is_object() || !a.value.contains("density") || !a.value["density"].is_number())
    BadAnswer(a, "needs a number \"density\"");
  return DensityAnswer{a.value["density"].get<double>(), TextOr(a.value, "name")};
}

std::optional<MaterialAnswer> Driver::AskMaterial(const MaterialRequest& request) {
  const Answer a = TakeAnswer(kMaterialRequest, request.prompt);
  if (a.value.is_null()) return std::nullopt;
  if (!a.value.is_object()) BadAnswer(a, "must be an object");
  MaterialAnswer m;
  m.asText = a.value.value("text", false);
  // "text": true is a complete answer: "name" is not required then, and the other fields keep
  // their defaults.
  if (m.asText) return m;
  if (!a.value.contains("name") || !a.value["name"].is_string()) BadAnswer(a, "needs a text \"name\" (or \"text\": true)");
  m.name = a.value["name"].get<std::string>();
  // The optional fields fall back quietly: a missing density or thickness reads as 0 and a missing
  // reference as an empty text.
  m.density = NumberOr(a.value, "density", 0);
  m.reference = TextOr(a.value, "reference");
  m.thickness = NumberOr(a.value, "thickness", 0);
  return m;
}

std::optional<SheetFormatAnswer> Driver::AskSheetFormat(const SheetFormatRequest& request) {
  const Answer a = TakeAnswer(kSheetFormatRequest, request.prompt);
  if (a.value.is_null()) return std::nullopt;
  if (!a.value.is_object()) BadAnswer(a, "must be an object");
  SheetFormatAnswer f;
  // Either key alone selects a user-defined size. The missing one then reads as 0 and is refused
  // below, so {"width": 300} fails instead of giving a sheet without height.
  if (a.value.contains("width") || a.value.contains("height")) {
    f.user = true;
    f.width = NumberOr(a.value, "width", 0);
    f.height = NumberOr(a.value, "height", 0);
    if (!(f.width > 0 && f.height > 0)) BadAnswer(a, "needs a positive \"width\" and \"height\"");
    return f;
  }
  // An empty object is a valid answer and gives A3, multiplicity 1, landscape.
  const std::string name = TextOr(a.value, "format", "A3");
  if (name.size() != 2 || (name[0] != 'A' && name[0] != 'a') || name[1] < '0' || name[1] > '5')
    BadAnswer(a, "names no format A0..A5");
  // The check above limits the digit to 0..5, so "A4" gives '4' - '0' = 4.
  f.format = name[1] - '0';
  // Fetched as json rather than int, so that IsWholeInt can refuse a fraction or a text before
  // get<int> would convert it or throw.
  const json multiplicity = a.value.value("multiplicity", json(1));
  if (!IsWholeInt(multiplicity) || multiplicity.get<int>() < 1 || multiplicity.get<int>() > 9)
    BadAnswer(a, "needs a \"multiplicity\" of 1..9");
  f.multiplicity = multiplicity.get<int>();
  const std::string orientation = TextOr(a.value, "orientation", "landscape");
  if (orientation != "landscape" && orientation != "portrait") BadAnswer(a, "needs \"landscape\" or \"portrait\"");
  f.portrait = orientation == "portrait";
  return f;
}

// Unlike the other Ask methods this one returns no optional: a cancel gives back a PointAnswer as
// it was constructed.
PointAnswer Driver::AskPoint(const PointRequest& request) {
  // What the person sees besides the prompt: the commands text and the rectangle or line being drawn.
  std::string shown = request.prompt;
  if (!request.commands.empty()) shown = "[" + request.commands + "] " + shown;
  if (request.rectangle)
    shown += " (rectangle from " + platform::FormatG(request.fromX) + " " + platform::FormatG(request.fromY) + ")";
  else if (request.line)
    shown += " (line from " + platform::FormatG(request.fromX) + " " + platform::FormatG(request.fromY) + ")";
  // Whatever is neither a placement nor a command window is asked for as a cursor request; the
  // script's "request" must match the kind chosen here.
  const char* kind = request.kind == PointRequest::kPlacement       ? kPlacementRequest
                     : request.kind == PointRequest::kCommandWindow ? kCommandWindowRequest
                                                                    : kCursorRequest;
  const Answer a = TakeAnswer(kind, shown);
  PointAnswer p;
  if (a.value.is_null()) return p;
  const json& v = a.value;
  if (!v.is_object()) BadAnswer(a, "is not an object");
  // Read before the kind of answer is decided, so an angle can go with a pick, a move or a menu
  // choice.
  if (v.contains("angle")) {
    if (!v["angle"].is_number()) BadAnswer(a, "has an angle that is no number");
    p.angle = v["angle"].get<double>();
  }
  // "pick" is taken before "move", and both before "menu", when a step holds more than one of
  // them.
  if (v.contains("pick") || v.contains("move")) {
    p.kind = v.contains("pick") ? PointAnswer::kPick : PointAnswer::kMove;
    if (!ReadPoint(v.contains("pick") ? v["pick"] : v["move"], p.x, p.y)) BadAnswer(a, "needs a point [x, y]");
    return p;
  }
  if (v.contains("menu")) {
    if (!IsWholeInt(v["menu"])) BadAnswer(a, "needs a whole command number");
    p.kind = PointAnswer::kMenu;
    p.command = v["menu"].get<int>();
    if (request.menu.empty()) BadAnswer(a, "chooses from a menu, but the process has none");
    // The command must belong to a line the user could choose. The search goes on past a popup
    // with the same number, so command 0 is accepted when another line holds it without opening a
    // submenu.
    bool held = false;
    for (std::size_t i = 0; i < request.menu.size() && !held; ++i)
      held = request.menu[i].command == p.command && !IsPopup(request.menu, i);
    if (!held) BadAnswer(a, "names a command that the process's menu does not hold");
    return p;
  }
  // Reached when none of the three keys is present. There is no return after it because BadAnswer
  // does not come back.
  BadAnswer(a, "needs \"pick\", \"move\" or \"menu\"");
}

// Turns the scripted name into an absolute path and then checks it. The steps build on each other:
// extension, output folder, resolved path, and last the tests for place and existence, which must
// see the path that is handed to the caller.
std::optional<FileAnswer> Driver::AskFile(const FileRequest& request) {
  std::string prompt = request.title;
  if (!request.filter.empty()) prompt += " [" + request.filter + "]";
  if (!request.fileName.empty()) prompt += " " + request.fileName;
  const Answer a = TakeAnswer(request.save ? kSaveFileRequest : kOpenFileRequest, prompt);
  if (a.value.is_null()) return std::nullopt;
  if (!a.value.is_object() || !a.value.contains("name") || !a.value["name"].is_string() ||
      a.value["name"].get<std::string>().empty())
    BadAnswer(a, "needs a file {\"name\": \"...\"}");
  std::string name = platform::NormalizePath(a.value["name"].get<std::string>());
  // Added before any test on the disk, so "part" with the default extension "txt" is looked up as
  // "part.txt". defaultExt is expected without its dot.
  if (!request.defaultExt.empty() && platform::ExtractFileExt(platform::ExtractFileName(name)).empty())
    name += "." + request.defaultExt;
  // A script's relative name is taken from the run's output folder, never from the folder the
  // library starts the dialog in (often its own, inside the installation).
  if (!platform::IsAbsolutePath(name) && !fileFolder_.empty()) name = platform::JoinPath(fileFolder_, name);
  // Resolved before the folder tests, because those compare prefixes and a remaining ".." would
  // mislead them.
  const std::string path = Absolute(name);
  // A run keeps every file it reads or writes through a dialog in its own folders: an answer with
  // ".." or an absolute path elsewhere would steer a later write out of them.
  if (!platform::InsideRunFolders(path)) BadAnswer(a, "names a file outside the run's folders (" + path + ")");
  // Saving into the installation is refused, but the output folder may itself lie inside it, so
  // that folder is tested first. Without a file folder the current directory takes its place.
  if (request.save && !Inside(path, Absolute(fileFolder_.empty() ? "." : fileFolder_)) &&
      Inside(path, Absolute(platform::Folder(platform::kRootFolder))))
    BadAnswer(a, "names a file inside the installation (" + path + ")");
  if (!request.save && request.mustExist && !platform::FileExists(path))
    BadAnswer(a, "names a file that does not exist (" + path + ")");
  // "replace": true answers the overwrite question in advance. Otherwise it is asked as a message
  // of its own, and any reply but Yes cancels the whole dialog.
  if (request.save && request.overwritePrompt && platform::FileExists(path) && !a.value.value("replace", false)) {
    Trace("  " + path + " exists");
    MessageRequest replace;
    replace.text = platform::ExtractFileName(path) + " уже существует.\nЗаменить его?";
    replace.caption = request.title;
    replace.icon = "warning";
    replace.buttons = {IDYES, IDNO};
    // No is the default button, so accepting the default keeps the existing file.
    replace.defaultButton = IDNO;
    if (ShowMessage(replace) != IDYES) return std::nullopt;
  }
  Trace("  file " + path);
  return FileAnswer{path};
}

std::optional<std::string> Driver::AskStockref(const StockrefRequest& request) {
  const Answer a = TakeAnswer(kStockrefRequest, request.prompt);
  if (a.value.is_null()) return std::nullopt;
  if (!a.value.is_string()) BadAnswer(a, "must be a reference \"class:object\"");
  return a.value.get<std::string>();
}

std::optional<std::string> Driver::AskDtobject(const DtobjectRequest& request) {
  // The offered libraries are joined as "a, b" and stand in the trace where other requests show
  // their prompt.
  std::string offered;
  for (const auto& l : request.libraries) offered += (offered.empty() ? "" : ", ") + l;
  const Answer a = TakeAnswer(kDtobjectRequest, offered);
  if (a.value.is_null()) return std::nullopt;
  // The text is searched only after is_string has held, since get<std::string> throws on another
  // type.
  if (!a.value.is_string() || a.value.get<std::string>().find('|') == std::string::npos)
    BadAnswer(a, "must be an element \"<lib>.lfr|<name>NN\"");
  return a.value.get<std::string>();
}

std::optional<SpecificationAnswer> Driver::AskSpecification(const SpecificationRequest& request) {
  const Answer a = TakeAnswer(kSpecificationRequest, request.title + (request.text.empty() ? "" : ": " + request.text));
  if (a.value.is_null()) return std::nullopt;
  if (!a.value.is_object()) BadAnswer(a, "must be an object");
  SpecificationAnswer s;
  // "items" may be left out: the answer is then an empty list, which differs from the nullopt of a
  // cancel.
  if (a.value.contains("items")) {
    const json& items = a.value["items"];
    if (!items.is_object()) BadAnswer(a, "needs \"items\" as {\"<item>\": \"text\"}");
    // JSON object keys are texts and are visited in text order, so item "10" comes before item "2"
    // in the result.
    for (const auto& [key, text] : items.items()) {
      int item = 0;
      try {
        item = std::stoi(key);
      } catch (const std::exception&) {
        // std::stoi throws both for a key without a number and for one too large for int. Either
        // way item is 0, which the next check refuses.
        item = 0;
      }
      if (item <= 0 || !text.is_string()) BadAnswer(a, "has an item that is no number with a text (\"" + key + "\")");
      s.items.emplace_back(item, text.get<std::string>());
    }
  }
  return s;
}

std::optional<double> Driver::AskAttrType(const AttrTypeRequest& request) {
  std::string prompt = request.file;
  // The allowed numbers and their names go into the prompt, so the trace shows what the script
  // could have chosen.
  for (const auto& [number, name] : request.types) prompt += " | " + platform::FloatToStr(number) + " " + name;
  const Answer a = TakeAnswer(kAttrTypeRequest, prompt);
  if (a.value.is_null()) return std::nullopt;
  if (!a.value.is_number()) BadAnswer(a, "must be the number of a type");
  const double number = a.value.get<double>();
  // Compared for exact equality: the answer must be one of the offered numbers, and a nearby value
  // is refused.
  if (std::ranges::none_of(request.types, [&](const auto& t) { return t.first == number; }))
    BadAnswer(a, "names a type the file does not hold");
  return number;
}

namespace {

// The lowest byte is red, so 0x0000FF is written as "#FF0000". The buffer holds seven characters
// and the closing zero.
std::string ColorText(std::uint32_t bgr) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
  return text;
}

}  // namespace

std::optional<std::uint32_t> Driver::AskColor(const ColorRequest& request) {
  const Answer a = TakeAnswer(kColorRequest, ColorText(request.initial));
  if (a.value.is_null()) return std::nullopt;
  // A value that is no text becomes an empty one, so the length test below refuses it with the
  // same message.
  const std::string text = a.value.is_string() ? a.value.get<std::string>() : std::string();
  // Length, "#" and six hex digits are checked first, so std::stoul can neither throw nor stop
  // early.
  if (text.size() != 7 || text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
    BadAnswer(a, "must be a colour \"#RRGGBB\"");
  const std::uint32_t rgb = static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16));
  // Swaps the outer bytes and keeps green in place: "#102030" is read as 0x102030 and returned as
  // 0x302010.
  const std::uint32_t bgr = ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
  Trace("  color " + ColorText(bgr));
  return bgr;
}

}  // namespace ui
