#include "appbase/forms/layer_combo.h"

#include <functional>

#include "appbase/binding/host_binding.h"
#include "appbase/binding/orvane_binding.h"

namespace appbase {

namespace {

constexpr int kCurrentLayerState = 3;
constexpr int kLayerStateProperty = 1, kLayerNameProperty = 3;
constexpr int kPictureSize = 16;
// Where the name starts: both pictures, then a gap.
constexpr int kTextIndent = 32, kTextGap = 7;

// Calls `visit` with each layer's name and state until it answers false; false when no walk could start.
bool WalkLayers(const std::function<bool(const std::string& name, int state)>& visit) {
  const auto& host = GetDraftonObject();
  const auto& document = GetDocument2D();
  if (!host || !document) return false;
  const auto iterator = host->NewIterator();
  const auto layer = host->NewParamStruct(dt::automation::param::kLayer);
  if (!iterator || !layer || !iterator->Prepare(dt::automation::kLayerObjectType, 0)) return false;
  for (dt::reference ref = iterator->Step("F"); ref != 0 && document->Exists(ref); ref = iterator->Step("N")) {
    layer->Init();
    document->ReadParams(ref, *layer, -1);
    const auto name = layer->Property(kLayerNameProperty);
    const auto state = layer->Property(kLayerStateProperty);
    if (!visit(std::holds_alternative<std::string>(name) ? std::get<std::string>(name) : std::string(),
               std::holds_alternative<std::int32_t>(state) ? std::get<std::int32_t>(state) : 0))
      break;
  }
  iterator->Delete();
  return true;
}

}  // namespace

CLayerComboBox::CLayerComboBox(ui::TComponent* owner) : ui::TComboBox(owner) {
  SetStyle(ui::csOwnerDrawFixed);
  SetItemHeight(kItemHeight);
  LoadBitmaps();
  OnDrawItem = [this](ui::TWinControl*, int index, ui::TRect rect, unsigned state) {
    DrawItem((state & ui::odComboBoxEdit) ? Canvas() : ListCanvas(), index, rect, state);
  };
  OnSelect = [this](ui::TObject*) { ActivateLayer(); };
}

CLayerComboBox::~CLayerComboBox() { Destroy(); }

void CLayerComboBox::LoadBitmaps() {
  const std::pair<ui::TBitmap*, int> pictures[] = {
      {&shown_, kBitmapLayerShown}, {&hidden_, kBitmapLayerHidden}, {&unlocked_, kBitmapLayerUnlocked}, {&locked_, kBitmapLayerLocked}};
  for (auto [bitmap, id] : pictures) {
    bitmap->LoadFromResourceID(0, id);
    bitmap->SetSize(kPictureSize, kPictureSize);
  }
}

bool CLayerComboBox::ActivateLayer() {
  if (!Enabled()) return true;
  const std::string name = Text();
  if (name.empty()) return false;
  return CallOvActivateLayer(name);
}

void DrawLayerLine(const ui::TComboBox& box, ui::TCanvas& canvas, int index, ui::TRect rect, unsigned state,
                   const ui::TBitmap& first, const ui::TBitmap& second) {
  if (index < 0 || index >= box.Items().Count()) return;
  const std::string text = box.Items()[index];
  ui::TRect textRect = rect;
  textRect.Left += kTextIndent;
  if (state & ui::odSelected) {
    canvas.Font().SetColor(ui::clHighlightText);
    canvas.Brush().Color = ui::clHighlight;
    canvas.FillRect(textRect);
  } else {
    canvas.Font().SetColor(box.Enabled() ? ui::clWindowText : ui::clGrayText);
    canvas.Brush().Color = box.Enabled() ? ui::clWindow : ui::clScrollBar;
    canvas.FillRect(rect);
  }
  canvas.Draw(0, rect.Top, first);
  canvas.Draw(kPictureSize, rect.Top, second);
  textRect.Left += kTextGap;
  canvas.TextOut(textRect.Left, rect.Top + (rect.Height() - canvas.TextHeight(text)) / 2, text);
}

void CLayerComboBox::DrawItem(ui::TCanvas& canvas, int index, ui::TRect rect, unsigned state) {
  if (index < 0 || index >= Items().Count()) return;
  const int data = static_cast<int>(Items().Objects(index));
  DrawLayerLine(*this, canvas, index, rect, state, (data & kLayerShown) ? shown_ : hidden_,
                (data & kLayerUnlocked) ? unlocked_ : locked_);
}

void CLayerComboBox::Destroy() {
  if (released_) return;
  CallOvRestoreLayers();
  const ui::TBitmap none;
  for (ui::TBitmap* bitmap : {&shown_, &hidden_, &unlocked_, &locked_}) bitmap->Assign(none);
  released_ = true;
}

std::string CurrentLayerName() {
  std::string current;
  WalkLayers([&](const std::string& name, int state) {
    if (state != kCurrentLayerState) return true;
    current = name;
    return false;
  });
  return current;
}

bool FillLayerComboBox(CLayerComboBox* box, bool useOrvane) {
  if (box == nullptr) return false;
  box->LoadBitmaps();
  // Emptied first: a second fill would otherwise list every layer twice.
  box->Items().Clear();
  if (!useOrvane || !IsOrvaneLoaded()) {
    box->Items().AddObject(CurrentLayerName(), kLayerShown | kLayerUnlocked);
    box->SetItemIndex(0);
    box->SetEnabled(false);
    return false;
  }
  const bool walked = WalkLayers([&](const std::string& name, int) {
    int excluded = 0, locked = 0;
    if (CallOvGetLayerState(name, &excluded, &locked) && excluded == 0)
      box->Items().AddObject(name, locked != 0 ? kLayerShown : kLayerShown | kLayerUnlocked);
    return true;
  });
  if (!walked) return false;
  box->SetItemIndex(0);
  return true;
}

}  // namespace appbase
