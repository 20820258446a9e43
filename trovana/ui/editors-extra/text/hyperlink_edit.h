#pragma once

#include "trovana/platform/controls/input/cursors.h"
#include "trovana/platform/core/startup.h"
#include "trovana/ui/editors-extra/repository/typed_item.h"
#include "trovana/ui/editors/edit/edit_style.h"
#include "trovana/ui/editors/filter/text_filter_helpers.h"
#include "trovana/ui/editors/text/text_edit.h"

namespace trovana::ui {

TROVANA_ENUM(TcxHyperLinkEditUsePrefix, upAlways, upOnlyOnExecute, upNever);

// The settings of a text editor that shows its text as a link and opens it.
//
// Its properties and events are offered, for descendants to expose.
class TcxCustomHyperLinkEditProperties : public TcxCustomTextEditProperties {
  TROVANA_CLASS(TcxCustomHyperLinkEditProperties, TcxCustomTextEditProperties)

 public:
  static constexpr TColor kDefaultLinkColor = TColor(0xFF0000);
  static constexpr TShortCut kDefaultStartKey = scCtrl | VK_RETURN;

  void Create(TPersistent* owner) override;

  TColor GetLinkColor() const { return FLinkColor; }
  void SetLinkColor(TColor value) { Change(FLinkColor, value); }
  // A single click opens the link, and the pointer is a hand; else a double click opens it.
  bool GetSingleClick() const { return FSingleClick; }
  void SetSingleClick(bool value) { Change(FSingleClick, value); }
  const std::wstring& GetPrefix() const { return FPrefix; }
  void SetPrefix(std::wstring_view value) { FPrefix = value; }
  TShortCut GetStartKey() const { return FStartKey; }
  void SetStartKey(TShortCut value) { FStartKey = value; }
  TcxHyperLinkEditUsePrefix GetUsePrefix() const { return FUsePrefix; }
  void SetUsePrefix(TcxHyperLinkEditUsePrefix value) { FUsePrefix = value; }
  bool GetAutoComplete() const { return FUsePrefix != upNever; }
  void SetAutoComplete(bool value) { FUsePrefix = value ? upAlways : upNever; }

  // The trimmed text with the prefix in front, unless it has one, or the default prefix's secure
  // form.
  std::wstring AddPrefix(std::wstring_view text) const;

  // TcxCustomEditProperties
  ClassRef<TcxCustomEdit> GetEditControlClass() const override;
  ClassRef<TcxCustomEditStyle> GetStyleClass() const override;
  ClassRef<TcxCustomEditViewInfo> GetViewInfoClass() const override;
  TcxEditOperations GetSupportedOperations() const override;
  void ValidateDisplayValue(Variant& displayValue, std::wstring& errorText, bool& error,
                            TcxCustomEdit* edit) override;

  // TPersistent
  void Assign(const TPersistent* source) override;
  void DefineProperties(TFiler& filer) override;

  // Replaces the opening of the link.
  TNotifyEvent OnStartClick;

 private:
  static void Publish(PropertyTable<Self>& table);

  std::wstring FPrefix;
  TColor FLinkColor = kDefaultLinkColor;
  TShortCut FStartKey = kDefaultStartKey;
  TcxHyperLinkEditUsePrefix FUsePrefix = upAlways;
  bool FSingleClick = false;
};

// The settings of a hyperlink editor, published.
class TcxHyperLinkEditProperties : public TcxCustomHyperLinkEditProperties {
  TROVANA_CLASS(TcxHyperLinkEditProperties, TcxCustomHyperLinkEditProperties)

 private:
  static void Publish(PropertyTable<Self>& table);
};

// Underlined text in the link colour of the editor.
class TcxHyperLinkStyle : public TcxEditStyle {
  TROVANA_CLASS(TcxHyperLinkStyle, TcxEditStyle)

 public:
  // TcxContainerStyle
  TColor GetTextColor() const override;
  TFontStyles GetTextStyle() const override;
};

// A link in a cell is underlined, in the link colour unless the cell is selected.
class TcxHyperLinkEditViewInfo : public TcxCustomTextEditViewInfo {
  TROVANA_CLASS(TcxHyperLinkEditViewInfo, TcxCustomTextEditViewInfo)

 public:
  // TcxCustomEditViewInfo
  TcxPainterColors GetEditColors() const override;
  bool HasHotButton() const override;
  void PrepareCanvasFont(TcxCanvas& canvas) override;
};

// A text editor whose text is a link that the shell opens.
class TcxCustomHyperLinkEdit : public TcxCustomTextEdit {
  TROVANA_CLASS(TcxCustomHyperLinkEdit, TcxCustomTextEdit)

 public:
  TcxCustomHyperLinkEditProperties* GetProperties() const {
    return static_cast<TcxCustomHyperLinkEditProperties*>(Inherited::GetProperties());
  }
  TcxCustomHyperLinkEditProperties* GetActiveProperties() const {
    return static_cast<TcxCustomHyperLinkEditProperties*>(Inherited::GetActiveProperties());
  }

  // The start handlers, or else the shell with the text.
  virtual void ActivateLink();

  // TcxCustomTextEdit
  void SelectAll() override;

  // TcxCustomEdit
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;
  void PropertiesChanged(TcxCustomEditProperties* properties) override;
  void ActivateByMouse(TShiftState shift, int x, int y,
                       Owned<TcxCustomEditData>& editData) override;

  // TcxControl
  void MouseEnter(TControl* control) override;
  void MouseLeave(TControl* control) override;

  // TWinControl
  void KeyDown(WORD& key, TShiftState shift) override;

  // TControl
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

  // Opens a link; replaceable for programs that open links their own way.
  static inline void (*OpenLink)(const std::wstring& link) = nullptr;

 private:
  void ShowHandCursor();
  void RestoreCursor();

  TCursor FSavedCursor = crDefault;
  bool FHandShown = false;
};

// A hyperlink editor, published.
class TcxHyperLinkEdit : public TcxCustomHyperLinkEdit {
  TROVANA_CLASS(TcxHyperLinkEdit, TcxCustomHyperLinkEdit)

 public:
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;

 private:
  static void Publish(PropertyTable<Self>& table);
};

// Filters a hyperlink column with a hyperlink editor.
class TcxFilterHyperLinkEditHelper : public TcxFilterTextEditHelper {
 public:
  ClassRef<TcxCustomEdit> GetEditorClass() const override;
};

// Settings that hyperlink editors share.
class TcxEditRepositoryHyperLinkItem : public RepositoryItemOf<TcxHyperLinkEditProperties> {
  TROVANA_CLASS(TcxEditRepositoryHyperLinkItem, TcxEditRepositoryItem)
};

void RegisterHyperLinkEdit(Startup& startup);

}  // namespace trovana::ui
