#pragma once

#include <string>

#include "trovana/platform/controls/form.h"
#include "trovana/ui/grid/filter/filter_control.h"

namespace trovana {
class TOpenDialog;
class TSaveDialog;
}  // namespace trovana

namespace trovana::ui {

class TcxButton;
class TcxLookAndFeel;

// The filter builder: a dialog that edits a view's filter as a tree, and opens and saves filter
// files.
class TfmFilterControlDialog : public TForm {
  TROVANA_CLASS(TfmFilterControlDialog, TForm)

 public:
  void Create(TComponent* owner) override;
  void Destroy() override;

  TcxCustomFilterControl* GetFilterControl() const { return FFilterControl.get(); }
  void SetFilterControl(Owned<TcxCustomFilterControl> control);
  TcxButton& GetButton(std::wstring_view name) const;
  TOpenDialog& GetOpenDialog() const;
  TSaveDialog& GetSaveDialog() const;
  void InitializeDialog(const std::wstring& initialDir);
  void ShowFileName(const std::wstring& name);

  void acApplyExecute(TObject* sender);
  void acOkExecute(TObject* sender);
  void acOpenExecute(TObject* sender);
  void acSaveExecute(TObject* sender);
  void FormClose(TObject* sender, TCloseAction& action);
  void FormKeyDown(TObject* sender, WORD& key, TShiftState shift);
  void FormKeyPress(TObject* sender, wchar_t& key);

  // Where the dialog was when it last closed; -1 until then.
  static TRect& LastBounds();

 protected:
  void CreateParams(TCreateParams& params) override;

 private:
  static void Publish(PropertyTable<Self>& table);

  Owned<TcxCustomFilterControl> FFilterControl;
  bool FHadPopup = false;
};

// True when the dialog was closed with OK. The look and feel and the font may be null; clDefault
// keeps the filter control's colour.
bool ShowFilterControlDialog(TComponent* view, TcxLookAndFeel* lookAndFeel, TColor color,
                             const TFont* font, const std::wstring& initialDir,
                             TNotifyEvent onShow = nullptr, TNotifyEvent onApplyFilter = nullptr);
bool ShowFilterControlDialog(ClassRef<TcxCustomFilterControl> controlClass, TComponent* view,
                             TcxLookAndFeel* lookAndFeel, TColor color, const TFont* font,
                             const std::wstring& initialDir, TNotifyEvent onShow = nullptr,
                             TNotifyEvent onApplyFilter = nullptr);

}  // namespace trovana::ui
