#include "trovana/ui/editors/container/style_controller.h"

#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/property_table.h"

namespace trovana::ui {
namespace {

constinit TcxStyleController* defaultController = nullptr;

}  // namespace

TcxStyleController* GetDefaultStyleController() { return defaultController; }

void SetDefaultStyleController(TcxStyleController* controller) { defaultController = controller; }

TROVANA_DEFINE_CLASS(TcxStyleController)

void TcxStyleController::Publish(PropertyTable<Self>& table) {
  table
      .Add(
          "FakeStyleController", [](Self& self) { return self.GetStyle()->GetStyleController(); },
          [](Self&, TcxStyleController*) {})
      .Stored(false);
  table.Offer("OnStyleChanged", &Self::OnStyleChanged);
}

void TcxStyleController::Create(TComponent* owner) {
  Inherited::Create(owner);
  FStyles = StylesClass().New(this, StyleClass());
  FStyles->SetChangeHandler([this](TObject*) { NotifyStylesChanged(); });
}

void TcxStyleController::Destroy() {
  if (defaultController == this) defaultController = nullptr;
  while (!FListeners.empty()) {
    TcxContainerStyle* style = FListeners.back();
    style->StyleControllerFreed(this);
    std::erase(FListeners, style);
  }
  FStyles.reset();
  Inherited::Destroy();
}

void TcxStyleController::Loaded() {
  Inherited::Loaded();
  NotifyStylesChanged();
}

void TcxStyleController::AddStyle(TcxContainerStyle* style) {
  if (HasItem(FListeners, style)) return;
  FListeners.push_back(style);
  style->GetLookAndFeel()->SetMasterLookAndFeel(GetStyle()->GetLookAndFeel());
}

void TcxStyleController::RemoveStyle(TcxContainerStyle* style) {
  if (RemoveItemFrom(FListeners, style) >= 0)
    style->GetLookAndFeel()->SetMasterLookAndFeel(nullptr);
}

void TcxStyleController::NotifyStylesChanged() {
  const KeepAlive pin(this);
  OnStyleChanged(this);
  for (TcxContainerStyle* style : std::vector(FListeners)) {
    if (!IsDestroying() && HasItem(FListeners, style)) style->StyleControllerChanged(this);
  }
}

void TcxStyleController::ScaleFont(int multiplier, int divisor) {
  const TcxContainerStyle& style = *GetStyle();
  if (!style.GetAssignedValues().Contains(csvFont)) {
    if (TcxStyleController* next = style.GetActiveStyleController()) {
      next->ScaleFont(multiplier, divisor);
    }
  } else if (!std::exchange(FFontScaled, true)) {
    style.GetFont().SetSize(::MulDiv(style.GetFont().GetSize(), multiplier, divisor));
  }
}

}  // namespace trovana::ui
