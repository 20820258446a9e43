#include "trovana/ui/grid/filter/filter_control_dialog.h"

#include <windows.h>

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/screen.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/standard/containers/panel.h"
#include "trovana/platform/standard/dialogs/file_dialog.h"
#include "trovana/ui/editors/button/button.h"
#include "trovana/ui/editors/container/container.h"
#include "trovana/ui/editors/filter/filter_control_strings.h"
#include "trovana/ui/foundation/base/resource_strings.h"
#include "trovana/ui/foundation/controls/control_routines.h"
#include "trovana/ui/foundation/look/look_and_feel.h"
#include "trovana/ui/foundation/painters/painter.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TfmFilterControlDialog)

namespace {

constexpr const wchar_t* kButtonNames[] = {L"btOpen", L"btSave", L"btOk", L"btCancel", L"btApply"};

}  // namespace

TRect& TfmFilterControlDialog::LastBounds() {
  static TRect bounds(-1, -1, -1, -1);
  return bounds;
}

void TfmFilterControlDialog::Publish(PropertyTable<Self>& table) {
  table.AddMethod("acApplyExecute", &Self::acApplyExecute);
  table.AddMethod("acOkExecute", &Self::acOkExecute);
  table.AddMethod("acOpenExecute", &Self::acOpenExecute);
  table.AddMethod("acSaveExecute", &Self::acSaveExecute);
  table.AddMethod("FormClose", &Self::FormClose);
  table.AddMethod("FormKeyDown", &Self::FormKeyDown);
  table.AddMethod("FormKeyPress", &Self::FormKeyPress);
}

void TfmFilterControlDialog::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetPosition(poDesigned);
}

void TfmFilterControlDialog::Destroy() {
  FFilterControl.reset();
  Inherited::Destroy();
}

void TfmFilterControlDialog::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  params.Style |= WS_POPUP;
}

void TfmFilterControlDialog::SetFilterControl(Owned<TcxCustomFilterControl> control) {
  FFilterControl = std::move(control);
}

TcxButton& TfmFilterControlDialog::GetButton(std::wstring_view name) const {
  return *As<TcxButton>(FindComponent(name));
}

TOpenDialog& TfmFilterControlDialog::GetOpenDialog() const {
  return *As<TOpenDialog>(FindComponent(L"OpenDialog"));
}

TSaveDialog& TfmFilterControlDialog::GetSaveDialog() const {
  return *As<TSaveDialog>(FindComponent(L"SaveDialog"));
}

void TfmFilterControlDialog::ShowFileName(const std::wstring& name) {
  GetSaveDialog().SetFileName(name);
  SetCaption(cxGetLocalizedResString(cxSFilterControlDialogCaption) + L" - [" + name + L"]");
}

void TfmFilterControlDialog::InitializeDialog(const std::wstring& initialDir) {
  ShowFileName(cxGetLocalizedResString(cxSFilterControlDialogNewFile));
  const std::wstring extension = cxGetLocalizedResString(cxSFilterControlDialogFileExt);
  const std::wstring filter = cxGetLocalizedResString(cxSFilterControlDialogFileFilter);
  TOpenDialog& open = GetOpenDialog();
  open.SetInitialDir(initialDir);
  open.SetTitle(cxGetLocalizedResString(cxSFilterControlDialogOpenDialogCaption));
  open.SetDefaultExt(extension);
  open.SetFilter(filter);
  TSaveDialog& save = GetSaveDialog();
  save.SetInitialDir(initialDir);
  save.SetTitle(cxGetLocalizedResString(cxSFilterControlDialogSaveDialogCaption));
  save.SetDefaultExt(extension);
  save.SetFilter(filter);
  GetButton(L"btSave").SetCaption(cxGetLocalizedResString(cxSFilterControlDialogActionSaveCaption));
  GetButton(L"btOpen").SetCaption(cxGetLocalizedResString(cxSFilterControlDialogActionOpenCaption));
  GetButton(L"btApply")
      .SetCaption(cxGetLocalizedResString(cxSFilterControlDialogActionApplyCaption));
  GetButton(L"btOk").SetCaption(cxGetLocalizedResString(cxSFilterControlDialogActionOkCaption));
  GetButton(L"btCancel")
      .SetCaption(cxGetLocalizedResString(cxSFilterControlDialogActionCancelCaption));
  if (FFilterControl) {
    FFilterControl->SetAlign(alClient);
    FFilterControl->SetParent(this);
    FFilterControl->SetTabOrder(0);
    SetActiveControl(FFilterControl.get());
  }
  const TRect& last = LastBounds();
  if (last.Left == -1 || last.Top == -1) {
    const TRect area = Screen().GetWorkAreaRect();
    SetBounds(area.Left + (area.Width() - GetWidth()) / 2,
              area.Top + (area.Height() - GetHeight()) / 2, GetWidth(), GetHeight());
  } else {
    SetBounds(last.Left, last.Top, GetWidth(), GetHeight());
  }
  if (last.Right > 0) SetWidth(last.Right);
  if (last.Bottom > 0) SetHeight(last.Bottom);
}

void TfmFilterControlDialog::acApplyExecute(TObject*) { FFilterControl->ApplyFilter(); }

void TfmFilterControlDialog::acOkExecute(TObject*) {
  try {
    FFilterControl->ApplyFilter();
  } catch (...) {
    // A value that the filter cannot take keeps the dialog open.
    SetModalResult(mrNone);
    throw;
  }
}

void TfmFilterControlDialog::acOpenExecute(TObject*) {
  TOpenDialog& open = GetOpenDialog();
  open.SetFileName(L"");
  if (!open.Execute()) return;
  FFilterControl->LoadFromFile(open.GetFileName());
  ShowFileName(open.GetFileName());
}

void TfmFilterControlDialog::acSaveExecute(TObject*) {
  TSaveDialog& save = GetSaveDialog();
  if (!save.Execute()) return;
  FFilterControl->SaveToFile(save.GetFileName());
  ShowFileName(save.GetFileName());
}

void TfmFilterControlDialog::FormClose(TObject*, TCloseAction&) {
  // Width and height are kept in the right and bottom.
  LastBounds() = TRect(GetLeft(), GetTop(), GetWidth(), GetHeight());
}

void TfmFilterControlDialog::FormKeyDown(TObject*, WORD&, TShiftState) {
  TWinControl* active = GetActiveControl();
  FHadPopup = active && HasContainerPopupWindow(active);
}

void TfmFilterControlDialog::FormKeyPress(TObject*, wchar_t& key) {
  if (key != 27) return;
  // Esc first closes an open drop-down.
  if (FHadPopup) return;
  key = 0;
  SetModalResult(mrCancel);
}

bool ShowFilterControlDialog(TComponent* view, TcxLookAndFeel* lookAndFeel, TColor color,
                             const TFont* font, const std::wstring& initialDir, TNotifyEvent onShow,
                             TNotifyEvent onApplyFilter) {
  return ShowFilterControlDialog(ClassOf<TcxFilterControl>(), view, lookAndFeel, color, font,
                                 initialDir, std::move(onShow), std::move(onApplyFilter));
}

bool ShowFilterControlDialog(ClassRef<TcxCustomFilterControl> controlClass, TComponent* view,
                             TcxLookAndFeel* lookAndFeel, TColor color, const TFont* font,
                             const std::wstring& initialDir, TNotifyEvent onShow,
                             TNotifyEvent onApplyFilter) {
  Owned<TfmFilterControlDialog> owned = New<TfmFilterControlDialog>(&Application());
  TfmFilterControlDialog* dialog = owned.get();
  dialog->SetFilterControl(controlClass.New(nullptr));
  TcxCustomFilterControl& control = *dialog->GetFilterControl();
  if (lookAndFeel) {
    for (const wchar_t* name : kButtonNames)
      dialog->GetButton(name).GetLookAndFeel()->SetMasterLookAndFeel(lookAndFeel);
    control.GetLookAndFeel()->SetMasterLookAndFeel(lookAndFeel);
  }
  if (font) cxSetFormFontScaled(*dialog, *font);
  if (auto* linkable = dynamic_cast<IcxFilterControlDialog*>(&control))
    linkable->SetDialogLinkComponent(view);
  if (color != clDefault) control.SetColor(color);
  TColor panelColor = control.GetColor();
  if (lookAndFeel) {
    if (const TcxCustomLookAndFeelPainter* skin = lookAndFeel->GetSkinPainter()) {
      if (skin->DefaultPanelColor() != clDefault) panelColor = skin->DefaultPanelColor();
    }
  }
  for (const wchar_t* name : {L"pnlBottom", L"pnlBottomRight"})
    As<TPanel>(dialog->FindComponent(name))->SetColor(panelColor);
  control.OnApplyFilter = std::move(onApplyFilter);
  dialog->InitializeDialog(initialDir);
  dialog->OnShow = std::move(onShow);
  const Link<TfmFilterControlDialog> alive(dialog);
  const TModalResult result = dialog->ShowModal();
  // A handler of the dialog may have freed it; OK has applied the filter before it closed.
  if (!alive) static_cast<void>(owned.release());
  return result == mrOk;
}

}  // namespace trovana::ui
