/*
 * Runs an interactive placement in which a drawn object follows the cursor until a point is given.
 * Run or RunWithPrompt calls Attach, which makes this process the current one and fills the
 * request, then hands control to the document's RunCursor. The host calls back through
 * CursorCallback into OnCallback, which sends cursor movement to OnStep, commands to OnCommand and
 * the final point to OnFinish. DrawAt and OnFinish share the temporary group through property 2 of
 * the phantom, and the object through GetObject and SetObject.
 */
#include "appbase/host/cursor_process.h"

#include "appbase/binding/lib_module.h"
#include "appbase/host/param_values.h"

namespace appbase {
namespace {

namespace param = dt::automation::param;

// The single slot for the current process. It returns a reference so that Attach can fill it and
// the destructor can empty it; the slot does not own the process.
CCursorProcess*& Current() {
  static CCursorProcess* process = nullptr;
  return process;
}

// The base's default figure.
constexpr double kDefaultRadius = 50.0;
constexpr int kPhantomGroupOnly = 6;
constexpr int kTemporaryGroup = 1;

}  // namespace

CCursorProcess::~CCursorProcess() {
  if (Current() == this) Current() = nullptr;
}

CCursorProcess* GetCurrentCursorProcess() { return Current(); }

int CursorCallback(int command, double* px, double* py, IParamStruct* request, IParamStruct* phantom, int dynamic) {
  CCursorProcess* process = Current();
  if (!process || !px || !py) return 0;
  return process->OnCallback(command, *px, *py, request, phantom, dynamic);
}

int CCursorProcess::MoveObject(dt::reference object, double px, double py, double a) {
  const DocumentDriver& document = GetDocument2D();
  return document && document->SetMacroPlacement(object, px, py, a, 0) ? 1 : 0;
}

void CCursorProcess::Update(dt::reference object, double px, double py, double a, bool move, bool placed) {
  // The move comes first, so OnPlaced sees the object where it was put. A failed move does not
  // hold OnPlaced back.
  if (move) MoveObject(object, px, py, a);
  if (placed) OnPlaced(object);
}

// The result is also kept in the `angle` member, which OnCallback passes on. Without the math
// driver the last angle stays in force.
double CCursorProcess::CalcAngle(double x1, double y1, double x2, double y2) {
  const MathDriver& math = GetMath2D();
  if (math) angle = math->LineAngle(x1, y1, x2, y2);
  return angle;
}

int CCursorProcess::OnCommand(IParamStruct& /*request*/, IParamStruct& /*phantom*/, int /*command*/) { return 1; }

int CCursorProcess::OnCallback(int command, double px, double py, IParamStruct* request, IParamStruct* phantom,
                               int dynamic) {
  if (!request || !phantom) return 0;
  // The base point is the process's own x and y, and px and py are the cursor, so the object turns
  // towards the cursor.
  if (rotate) CalcAngle(x, y, px, py);
  // A dynamic call reports 1 whatever OnStep returns, and leaves lastResult_ as it was.
  if (dynamic != 0) {
    OnStep(*request, *phantom, px, py, angle);
    return 1;
  }
  // Command -1 stands for a given point and goes to OnFinish; another value goes to OnCommand as a
  // command number.
  lastResult_ = command != -1 ? OnCommand(*request, *phantom, command) : OnFinish(*request, *phantom, px, py, angle);
  return lastResult_;
}

int CCursorProcess::OnStep(IParamStruct& request, IParamStruct& phantom, double px, double py, double a) {
  // Drawing happens once and later steps only move the object. After OnFinish has set the object
  // to 0, the next step draws a fresh one, so one run can place several.
  if (firstStep_ || GetObject() == 0) {
    DrawAt(phantom, px, py, a);
    firstStep_ = false;
  }
  return GetObject() != 0 ? OnMove(request, phantom, px, py, a) : 1;
}

int CCursorProcess::Draw(double /*x*/, double /*y*/, double /*angle*/) {
  const DocumentDriver& document = GetDocument2D();
  if (document) document->DrawCircle(0.0, 0.0, kDefaultRadius, 1);
  return 1;
}

int CCursorProcess::OnMove(IParamStruct& /*request*/, IParamStruct& /*phantom*/, double px, double py, double a) {
  MoveObject(GetObject(), px, py, a);
  return 1;
}

int CCursorProcess::OnFinish(IParamStruct& /*request*/, IParamStruct& phantom, double px, double py, double a) {
  const dt::reference object = GetObject();
  if (object != 0) {
    MoveObject(object, px, py, a);
    OnPlaced(object);
    // The group is read from the phantom, where DrawAt left it, and is fixed only after the object
    // has reached its final position.
    if (const DocumentDriver& document = GetDocument2D()) document->FixGroup(IntOf(phantom.Property(2)));
    // The object stays in the drawing; the process only forgets it.
    SetObject(0);
  }
  return 1;
}

dt::reference CCursorProcess::DrawAt(IParamStruct& phantom, double px, double py, double a) {
  const DocumentDriver& document = GetDocument2D();
  if (!document) return 0;
  // The object of an earlier draw goes first; otherwise each redraw would leave another copy in
  // the drawing.
  if (GetObject() != 0 && document->Exists(GetObject())) document->DeleteObject(GetObject());
  SetObject(0);
  // The macro is opened inside the group, so it belongs to the group, and the two are closed in
  // reverse order. EndText closes the macro and gives the object, EndGroup gives the group.
  document->BeginGroup(kTemporaryGroup);
  document->BeginMacro(0);
  Draw(px, py, a);
  SetObject(document->EndText());
  const dt::reference group = document->EndGroup();
  const dt::reference previous = IntOf(phantom.Property(2));
  // The former phantom group is dissolved only when it is another group that still exists, so the
  // new one is never taken apart here.
  if (previous != 0 && previous != group && document->Exists(previous)) document->DissolveGroup(previous, 1);
  phantom.SetProperty(2, std::int32_t{group});
  return group;
}

bool CCursorProcess::PreparePhantom(const ParamDriver& phantom) {
  if (!phantom) return false;
  phantom->SetProperty(1, std::int32_t{kPhantomGroupOnly});
  return true;
}

bool CCursorProcess::Attach(ParamDriver& request, ParamDriver& phantom) {
  // The slot is set before the host can call back. The process stays current after the run, until
  // it is destroyed or another one attaches.
  Current() = this;
  const HostDriver& host = GetDraftonObject();
  if (!host) return false;
  phantom = host->NewParamStruct(param::kPhantom);
  if (!phantom) return false;
  phantom->Init();
  if (!PreparePhantom(phantom)) return false;
  phantom->SetProperty(2, std::int32_t{GetInitialGroup()});
  request = host->NewParamStruct(param::kCursorRequest);
  if (!request) return false;
  request->Init();
  request->SetProperty(5, std::int32_t{1});
  // The host gets the callback by export name and module, so the library must define that export
  // with APPBASE_CURSOR_CALLBACK_EXPORT.
  request->SetProperty(12, std::string(kCursorCallbackExport));
  request->SetProperty(13, GetModuleInstance());
  return true;
}

bool CCursorProcess::Run(int option9, int option8, int option7) {
  ParamDriver request, phantom;
  if (!Attach(request, phantom)) return false;
  if (option9 > 0) request->SetProperty(9, std::int32_t{option9});
  if (option8 > 0) {
    request->SetProperty(8, std::int32_t{option8});
    if (option7 > 0) request->SetProperty(7, std::int32_t{option7});
  }
  const DocumentDriver& document = GetDocument2D();
  return document && document->RunCursor(*request, x, y, *phantom) != 0;
}

bool CCursorProcess::RunWithPrompt(const std::string& prompt, const std::string& second, int option7) {
  ParamDriver request, phantom;
  if (!Attach(request, phantom)) return false;
  if (!prompt.empty()) request->SetProperty(1, prompt);
  if (!second.empty()) {
    request->SetProperty(2, second);
    // Option 7 is written only along with a second text; alone it has no effect here.
    if (option7 > 0) request->SetProperty(7, std::int32_t{option7});
  }
  const DocumentDriver& document = GetDocument2D();
  return document && document->RunCursor(*request, x, y, *phantom) != 0;
}

void CCursorProcess::SetPrompt(IParamStruct& request, const std::string& text) { request.SetProperty(1, text); }

void CCursorProcess::SetCursorType(IParamStruct& request, int value) {
  // Zero is a value to write here, unlike in SetCursorFlags and SetCursorMode, where zero leaves
  // the property alone.
  if (value >= 0) request.SetProperty(7, std::int32_t{value});
}

void CCursorProcess::SetCursorFlags(IParamStruct& request, int value) {
  if (value > 0) request.SetProperty(8, std::int32_t{value});
}

void CCursorProcess::SetCursorMode(IParamStruct& request, int value) {
  if (value > 0) request.SetProperty(9, std::int32_t{value});
}

}  // namespace appbase
