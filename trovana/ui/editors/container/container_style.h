#pragma once

#include <optional>
#include <string_view>

#include "trovana/platform/core/scope.h"
#include "trovana/platform/graphics/font.h"
#include "trovana/ui/editors/container/container_types.h"
#include "trovana/ui/foundation/drawing/paint_types.h"
#include "trovana/ui/foundation/look/look_and_feel.h"

namespace trovana::ui {

class TcxStyleController;

// A descendant numbers its own values on from here: `constexpr TcxContainerStyleValue esvFoo{10}`.
TROVANA_ENUM(TcxContainerStyleValue, csvBorderColor, csvBorderStyle, csvColor, csvEdges, csvFont,
             csvHotTrack, csvShadow, csvTextColor, csvTextStyle, csvTransparentBorder);
using TcxContainerStyleValues = Set<TcxContainerStyleValue>;

// How a container looks in one state. A value that is not assigned here comes from the style
// controller, or else from a default that follows the normal style.
//
// Edges, Font, HotTrack, LookAndFeel, Shadow, StyleController and TransparentBorder live on the
// normal style, whichever style is addressed. A style in direct-access mode has its values set by
// its owner, borrows its font and reports no changes.
class TcxContainerStyle : public TcxInterfacedPersistent {
  TROVANA_CLASS(TcxContainerStyle, TcxInterfacedPersistent)

 public:
  // The normal style has no parent: Create(owner, false, nullptr, cstNormal).
  virtual void Create(TPersistent* owner, bool directAccess, TcxContainerStyle* parentStyle,
                      TcxContainerState state);
  void Destroy() override;

  TcxContainerState GetState() const { return FState; }
  bool IsDirectAccess() const { return FDirectAccess; }
  bool IsRootStyle() const { return FParentStyle == nullptr; }
  TcxContainerStyle* GetParentStyle() const { return FParentStyle; }
  // The normal style of the set, which may be this one.
  TcxContainerStyle* GetRootStyle() const;
  TcxContainer* GetOwnerContainer() const { return FContainer; }

  // Values of each state.
  TColor GetBorderColor() const;
  void SetBorderColor(TColor value);
  TcxContainerBorderStyle GetBorderStyle() const;
  void SetBorderStyle(TcxContainerBorderStyle value);
  // The parent's colour, even when one is assigned, while the container has ParentColor on.
  virtual TColor GetColor() const;
  void SetColor(TColor value);
  virtual TColor GetTextColor() const;
  void SetTextColor(TColor value);
  virtual TFontStyles GetTextStyle() const;
  void SetTextStyle(TFontStyles value);

  // Values of the normal style.
  TcxBorders GetEdges() const;
  void SetEdges(TcxBorders value);
  TFont& GetFont() const;
  // In direct-access mode the font is borrowed, and must outlive its use here.
  void SetFont(const TFont& value);
  bool GetHotTrack() const;
  void SetHotTrack(bool value);
  TcxLookAndFeel* GetLookAndFeel() const { return GetRootStyle()->FLookAndFeel.get(); }
  void SetLookAndFeel(const TcxLookAndFeel* value);
  bool GetShadow() const;
  void SetShadow(bool value);
  bool GetTransparentBorder() const;
  void SetTransparentBorder(bool value);

  // Null stands for the default controller. One that would close a circle is ignored.
  TcxStyleController* GetStyleController() const;
  void SetStyleController(TcxStyleController* controller);
  // The controller in effect, which may be the default one.
  TcxStyleController* GetActiveStyleController() const { return GetRootStyle()->FController; }
  bool IsStyleControllerAcceptable(const TcxStyleController* controller) const;

  // The colour that a container takes for its own Color.
  virtual TColor GetControlColor() const;
  // The font in this style's text colour and text style.
  TFont& GetDisplayFont() const;
  virtual bool HasFrame() const;
  // Unless Font is assigned here, takes the controller's font, or the default one.
  void RefreshFont();

  // Assigned values.
  TcxContainerStyleValues GetAssignedValues() const;
  void SetAssignedValues(TcxContainerStyleValues values);
  // Whether it is assigned here or along the chain of controllers; serves a descendant's values
  // too.
  virtual bool IsValueAssigned(TcxContainerStyleValue value) const;
  virtual void ResetToDefaults();

  // Questions about the class.
  virtual int GetValueCount() const { return kEnumCount<TcxContainerStyleValue>; }
  // Empty for a value that the class does not have.
  virtual std::wstring_view GetValueName(TcxContainerStyleValue value) const;
  std::optional<TcxContainerStyleValue> FindValueByName(std::wstring_view name) const;
  // The values that a focused, disabled or hot style does not publish.
  virtual TcxContainerStyleValues GetHiddenExtendedStyleValues() const;
  bool IsExtendedPropertyPublished(std::wstring_view name) const;

  // Changes between the two are reported once, by the outermost EndChange.
  void BeginChange() { ++FChangeLockCount; }
  void EndChange();
  virtual void NotifyChanged();

  // Told by the style controller.
  virtual void StyleControllerChanged(TcxStyleController* controller);
  virtual void StyleControllerFreed(TcxStyleController* controller);

  // TPersistent
  void Assign(const TPersistent* source) override;
  void DefineProperties(TFiler& filer) override;

  TNotifyEvent OnChanged;

 protected:
  virtual TColor GetDefaultBorderColor() const;
  virtual TcxContainerBorderStyle GetDefaultBorderStyle() const;
  virtual TColor GetDefaultColor() const;
  virtual TcxBorders GetDefaultEdges() const { return cxBordersAll; }
  virtual bool GetDefaultHotTrack() const { return true; }
  virtual bool GetDefaultShadow() const { return false; }
  virtual TColor GetDefaultTextColor() const;
  virtual TFontStyles GetDefaultTextStyle() const;
  virtual bool GetDefaultTransparentBorder() const { return true; }
  virtual TcxStyleController* GetDefaultStyleController() const;
  virtual void FontChangeHandler(TObject* sender);

  // This style when it has the value assigned, else the first such style along the chain of
  // controllers, else null.
  const TcxContainerStyle* FindAssigningStyle(TcxContainerStyleValue value) const;
  // Stores a value of this style, marks it assigned and reports it, unless nothing would change.
  template <class T>
  void AssignValue(TcxContainerStyleValue value, T& field, std::type_identity_t<T> newValue) {
    if (FAssignedValues.Contains(value) && field == newValue) return;
    field = newValue;
    FAssignedValues.Include(value);
    NotifyChanged();
  }
  // The stored-test of a value: `.Stored(&Self::IsStored<csvColor>)`.
  template <TcxContainerStyleValue kValue>
  bool IsStored() const {
    return IsValueStored(kValue);
  }
  bool IsValueStored(TcxContainerStyleValue value) const;

 private:
  friend class TcxContainer;
  friend class TcxStyleController;

  static void Publish(PropertyTable<Self>& table);

  const TcxContainerStyle* GetControllerStyle() const;
  const TWinControl* GetColorGivingParent() const;
  bool ShowsParentColorByDefault() const;
  void TakeFont(const TFont& font);
  void CopyValues(const TcxContainerStyle& source);
  void DeliverChange();

  TcxContainer* FContainer = nullptr;
  TcxContainerStyle* FParentStyle = nullptr;
  TcxStyleController* FController = nullptr;
  TcxContainerState FState = cstNormal;
  TcxContainerStyleValues FAssignedValues;

  Owned<TcxLookAndFeel> FLookAndFeel;
  Owned<TFont> FFont;
  Owned<TFont> FDisplayFont;
  Link<const TFont> FBorrowedFont;
  TColor FBorderColor = clBlack;
  TColor FColor = clBlack;
  TColor FTextColor = clBlack;
  TFontStyles FTextStyle;
  TcxContainerBorderStyle FBorderStyle = cbsNone;
  TcxBorders FEdges;
  bool FHotTrack = false;
  bool FShadow = false;
  bool FTransparentBorder = false;

  int FChangeLockCount = 0;
  bool FDirectAccess = false;
  bool FTakingFont = false;
  bool FModified = false;
  bool FDestroying = false;
};

// Brackets a scope with a style's BeginChange and EndChange.
class [[nodiscard]] StyleChangeLock {
 public:
  explicit StyleChangeLock(TcxContainerStyle& style) : FEnd(End{&style}) { style.BeginChange(); }

 private:
  struct End {
    void operator()() const {
      if (Style) Style->EndChange();
    }
    Link<TcxContainerStyle> Style;
  };

  ScopeExit<End> FEnd;
};

}  // namespace trovana::ui
