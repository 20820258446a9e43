#include "trovana/ui/editors-extra/image/image.h"

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/property_groups.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/clipboard.h"
#include "trovana/platform/graphics/icon.h"
#include "trovana/platform/graphics/jpeg.h"
#include "trovana/platform/graphics/metafile.h"
#include "trovana/platform/standard/dialogs/file_dialog.h"
#include "trovana/ui/editors-extra/image/picture_value.h"
#include "trovana/ui/editors/edit/edit_locks.h"
#include "trovana/ui/editors/edit/properties/repository.h"
#include "trovana/ui/editors/edit/startup.h"
#include "trovana/ui/editors/support/editor_strings.h"
#include "trovana/ui/foundation/base/registered_classes.h"
#include "trovana/ui/foundation/base/system.h"
#include "trovana/ui/foundation/controls/control_parts.h"

namespace trovana::ui {
namespace {

constexpr TSize kDefaultSize{140, 100};
constexpr TPoint kKeyboardMenuPoint{10, 10};
constexpr int kSeparatorTag = -1;

}  // namespace

TROVANA_DEFINE_CLASS(TcxCustomImage)

void TcxCustomImage::Publish(PropertyTable<Self>& table) {
  table.Offer("Picture", &Self::GetPicture, &Self::SetPicture);
  table.Offer("OnGetGraphicClass", &Self::OnGetGraphicClass);
}

void TcxCustomImage::Initialize() {
  Inherited::Initialize();
  SetAutoSize(false);
  SetBounds(GetLeft(), GetTop(), kDefaultSize.cx, kDefaultSize.cy);
  FPicture = New<TPicture>();
  FPicture->OnChange = [this](TObject* sender) { PictureChanged(sender); };
  GetViewInfo()->SetPicture(FPicture.get());
}

TcxCustomEditPropertiesClass TcxCustomImage::GetPropertiesClass() const {
  return ClassOf<TcxCustomImageProperties>();
}

Variant TcxCustomImage::PictureValue() const {
  if (FPicture->IsEmpty()) return Variant::Null();
  return Variant::AnsiString(SavePicture(FPicture.get()));
}

// A value set from outside is no change of the user's: the modified flag stays clear.
void TcxCustomImage::SetEditValueInternal(const Variant& value, bool) {
  FInnerLoad = true;
  const auto done = ScopeExit([this] {
    StoreEditValue(PictureValue());
    SetEditModified(false);
    FInnerLoad = false;
  });
  if (value.IsString() || value.IsArray()) {
    LoadPicture(*FPicture, GetGraphicClass(false), value);
  } else {
    FPicture->SetGraphic(nullptr);
  }
}

TGraphicClass TcxCustomImage::GetGraphicClass(bool pasting) const {
  const TcxCustomImageProperties& properties = *GetActiveProperties();
  if (IsInplace())
    return properties.GetGraphicClass(InplacePosition.Item, InplacePosition.RecordIndex, pasting);
  if (const TGraphicClass set = properties.GetGraphicClassRef()) return set;
  TGraphicClass result = pasting ? TGraphicClass(ClassOf<TBitmap>()) : TGraphicClass();
  OnGetGraphicClass(const_cast<Self*>(this), pasting, result);
  return result;
}

void TcxCustomImage::DoAssignPicture() {
  GetProperties()->OnAssignPicture(this, FPicture.get());
  if (TcxEditRepositoryItem* item = GetRepositoryItem())
    static_cast<TcxCustomImageProperties*>(item->GetProperties())
        ->OnAssignPicture(this, FPicture.get());
}

void TcxCustomImage::CustomClick() {
  GetProperties()->OnCustomClick(this);
  if (TcxEditRepositoryItem* item = GetRepositoryItem())
    static_cast<TcxCustomImageProperties*>(item->GetProperties())->OnCustomClick(this);
}

bool TcxCustomImage::Focused() const { return FDialogOpen || Inherited::Focused(); }

bool TcxCustomImage::IsAutoSizeActive() const {
  return Inherited::IsAutoSizeActive() && !FPicture->IsEmpty();
}

// The picture's change handlers may free the image.
void TcxCustomImage::PropertiesChanged(TcxCustomEditProperties* properties) {
  if (InnerEditNotReady()) return;
  const KeepAlive pin(this);
  PictureChanged(FPicture.get());
  if (pin.IsFreed()) return;
  UpdateScrollBars();
  Inherited::PropertiesChanged(properties);
}

// The change handlers may free the image.
void TcxCustomImage::PictureChanged(TObject*) {
  const KeepAlive pin(this);
  {
    const auto changeLock = ScopedChangeEventsLock(*this);
    TGraphic* graphic = FPicture->GetGraphic();
    if (auto* icon = dynamic_cast<TIcon*>(graphic)) icon->GetHandle();
    const TcxImageTransparency transparency = GetActiveProperties()->GetGraphicTransparency();
    if (transparency != gtDefault && !FPicture->IsEmpty()) {
      TNotifyEvent saved = std::exchange(FPicture->OnChange, nullptr);
      const auto reattach = ScopeExit([&] { FPicture->OnChange = std::move(saved); });
      graphic->SetTransparent(transparency == gtTransparent);
    }
    if (!IsReading()) {
      if (TcxControlScrollBar* bar = GetHScrollBar()) bar->SetPosition(0);
      if (TcxControlScrollBar* bar = GetVScrollBar()) bar->SetPosition(0);
      RefreshScrollOffset();
      AdjustInnerControlBounds();
    }
    if (!FInnerLoad) {
      StoreEditValue(PictureValue());
      if (IsUserAction()) SetModifiedAfterEnter(true);
      FireChangeEvents();
      RefreshContainerAtCursor(false);
    }
    if (GetActiveProperties()->GetImmediatePost() && IsValueModified() && ValidateEditValue(true))
      PostEditValueToData(false);
  }
  if (!pin.IsFreed()) UpdateScrollBars();
}

// Commands

void TcxCustomImage::RunCommand(int command) {
  const auto user = ScopedUserAction(*this);
  switch (command) {
    case kCommandCut:
      return CutToClipboard();
    case kCommandCopy:
      return CopyToClipboard();
    case kCommandPaste:
      return PasteFromClipboard();
    case kCommandDelete:
      return DeletePicture();
    case kCommandLoad:
      return LoadFromFile();
    case kCommandSave:
      return SaveToFile();
    case kCommandCustom:
      return CustomClick();
    default:
      return;
  }
}

void TcxCustomImage::CopyToClipboard() {
  if (const TGraphic* graphic = FPicture->GetGraphic()) Clipboard::SetGraphic(*graphic);
}

void TcxCustomImage::CutToClipboard() {
  CopyToClipboard();
  DeletePicture();
}

void TcxCustomImage::DeletePicture() {
  if (DoEditing()) FPicture->SetGraphic(nullptr);
}

bool TcxCustomImage::CanPasteFromClipboard() const {
  const TGraphicClass graphicClass = GetActiveProperties()->GetGraphicClassRef();
  if (graphicClass == ClassOf<TBitmap>() || graphicClass == ClassOf<TJPEGImage>())
    return Clipboard::HasFormat(CF_BITMAP);
  if (graphicClass == ClassOf<TMetafile>()) return Clipboard::HasFormat(CF_METAFILEPICT);
  if (graphicClass == ClassOf<TIcon>()) return false;
  return Clipboard::HasFormat(Clipboard::PictureFormat());
}

void TcxCustomImage::PasteFromClipboard() {
  if (!CanPasteFromClipboard() || !DoEditing()) return;
  if (!Clipboard::HasFormat(CF_BITMAP)) return Clipboard::GetPicture(*FPicture);
  if (GetGraphicClass(true) == ClassOf<TJPEGImage>()) {
    const auto bitmap = New<TBitmap>();
    Clipboard::GetBitmap(*bitmap);
    const auto jpeg = New<TJPEGImage>();
    jpeg->Assign(bitmap.get());
    FPicture->SetGraphic(jpeg.get());
  } else {
    Clipboard::GetBitmap(FPicture->GetBitmap());
  }
}

void TcxCustomImage::LoadFromFile() {
  if (!CanModify()) return;
  const auto dialog = New<TOpenPictureDialog>(nullptr);
  FDialogOpen = true;
  const auto closed = ScopeExit([this] { FDialogOpen = false; });
  const TcxCustomImageProperties& properties = *GetActiveProperties();
  const TGraphicClass graphicClass = properties.GetGraphicClassRef();
  dialog->SetFilter(!properties.GetCustomFilter().empty()
                        ? properties.GetCustomFilter()
                        : GraphicFilter(graphicClass ? graphicClass : ClassOf<TGraphic>()));
  if (dialog->Execute() && DoEditing()) {
    FPicture->LoadFromFile(dialog->GetFileName());
    DoClosePopup(ecrAccept);
  } else {
    DoClosePopup(ecrCancel);
  }
  Application().ProcessMessages();
}

void TcxCustomImage::SaveToFile() {
  const TGraphic* graphic = FPicture->GetGraphic();
  if (!graphic) return;
  const auto dialog = New<TSavePictureDialog>(nullptr);
  FDialogOpen = true;
  const auto closed = ScopeExit([this] { FDialogOpen = false; });
  const TGraphicClass graphicClass = ClassOf(*graphic);
  const std::wstring& custom = GetActiveProperties()->GetCustomFilter();
  dialog->SetFilter(!custom.empty() ? custom : GraphicFilter(graphicClass));
  dialog->SetDefaultExt(GraphicExtension(graphicClass));
  if (dialog->Execute()) FPicture->SaveToFile(dialog->GetFileName());
  Application().ProcessMessages();
}

// The menu

TPopupMenu& TcxCustomImage::PreparePictureMenu() {
  TcxPopupMenuLayout& layout = *GetActiveProperties()->GetPopupMenuLayout();
  if (!FMenu) {
    FMenu = New<TPopupMenu>(nullptr);
    FMenu->SetImages(GetImageMenuImages());
    const auto add = [this](int tag) {
      TMenuItem* item = FMenu->GetItems().AddItem(L"", [this](TObject* sender) {
        RunCommand(static_cast<int>(As<TMenuItem>(sender)->GetTag()));
      });
      item->SetTag(tag);
      item->SetImageIndex(tag);
    };
    const auto separate = [this] {
      TMenuItem* item = FMenu->GetItems().AddSeparator();
      item->SetTag(kSeparatorTag);
      item->SetImageIndex(-1);
    };
    for (int tag : {kCommandCut, kCommandCopy, kCommandPaste, kCommandDelete}) add(tag);
    separate();
    add(kCommandLoad);
    add(kCommandSave);
    separate();
    add(kCommandCustom);
  }
  const TcxPopupMenuItems shown = layout.GetMenuItems();
  const TcxCustomImageProperties& properties = *GetActiveProperties();
  const bool modifiable = CanModify();
  const bool empty = FPicture->IsEmpty();
  const bool icon = properties.GetGraphicClassRef() == ClassOf<TIcon>();
  const std::wstring captions[] = {
      cxGetLocalizedResString(cxSMenuItemCaptionCut),
      cxGetLocalizedResString(cxSMenuItemCaptionCopy),
      cxGetLocalizedResString(cxSMenuItemCaptionPaste),
      cxGetLocalizedResString(cxSMenuItemCaptionDelete),
      cxGetLocalizedResString(cxSMenuItemCaptionLoad),
      cxGetLocalizedResString(cxSMenuItemCaptionSave),
      layout.GetCustomMenuItemCaption(),
  };
  const bool enabled[] = {modifiable && !empty && !icon,
                          !empty && !icon,
                          modifiable && CanPasteFromClipboard(),
                          modifiable && !empty,
                          modifiable,
                          !empty,
                          true};
  const std::vector<TMenuItem*>& items = FMenu->GetItems().GetItems();
  for (TMenuItem* item : items) {
    const auto tag = static_cast<int>(item->GetTag());
    if (tag == kSeparatorTag) continue;
    item->SetCaption(captions[tag]);
    item->SetVisible(shown.Contains(static_cast<TcxPopupMenuItem>(tag)));
    item->SetEnabled(enabled[tag]);
    if (tag == kCommandCustom) {
      if (layout.HasCustomMenuItemGlyph()) {
        TBitmap* glyph = layout.GetCustomMenuItemGlyph();
        glyph->SetTransparent(true);
        item->SetBitmap(glyph);
      } else {
        item->SetBitmap(nullptr);
      }
    }
  }
  // The first line stands before load and save, the second before the custom command.
  items[4]->SetVisible(shown.Contains(pmiLoad) || shown.Contains(pmiSave));
  items[7]->SetVisible(shown.Contains(pmiCustom));
  return *FMenu;
}

void TcxCustomImage::DoContextPopup(TPoint mousePos, bool& handled) {
  if (GetPopupMenu() || GetActiveProperties()->GetPopupMenuLayout()->GetMenuItems().IsEmpty())
    return Inherited::DoContextPopup(mousePos, handled);
  handled = true;
  const TPoint point = mousePos == TPoint{-1, -1} ? kKeyboardMenuPoint : mousePos;
  const TPoint screen = ClientToScreen(point);
  PreparePictureMenu().Popup(screen.X, screen.Y);
}

// Keys

void TcxCustomImage::KeyDown(WORD& key, TShiftState shift) {
  const KeepAlive pin(this);
  Inherited::KeyDown(key, shift);
  if (pin.IsFreed()) return;
  const auto user = ScopedUserAction(*this);
  if (key == VK_INSERT && shift == TShiftState{ssShift}) {
    PasteFromClipboard();
  } else if (key == VK_INSERT && shift.Contains(ssCtrl) && !shift.Contains(ssShift)) {
    CopyToClipboard();
  } else if (key == VK_DELETE && shift == TShiftState{ssShift}) {
    CutToClipboard();
  }
}

void TcxCustomImage::KeyPress(wchar_t& key) {
  const KeepAlive pin(this);
  Inherited::KeyPress(key);
  if (pin.IsFreed()) return;
  const auto user = ScopedUserAction(*this);
  switch (key) {
    case 3:
      return CopyToClipboard();
    case 22:
      return PasteFromClipboard();
    case 24:
      return CutToClipboard();
    default:
      return;
  }
}

bool TcxCustomImage::WantsAfterKeyDown(WORD key, TShiftState shift) const {
  if (key == VK_INSERT) return !shift.Contains(ssShift) && !shift.Contains(ssCtrl);
  if (key == VK_DELETE) return !shift.Contains(ssShift);
  return Inherited::WantsAfterKeyDown(key, shift);
}

// Scrolling

void TcxCustomImage::InitScrollBarsParameters() {
  const TcxCustomImageProperties& properties = *GetActiveProperties();
  if (IsInplace() || GetAutoSize() || GetClientBounds().IsEmpty() || FPicture->IsEmpty() ||
      properties.GetCenter() || properties.GetStretch())
    return;
  const TRect client = GetClientBounds();
  const TPoint offset = GetViewInfo()->ScrollOffset;
  SetScrollBarInfo(sbHorizontal, 0, FPicture->GetWidth() - 1, kScrollStep, client.Width(), offset.X,
                   true, true);
  SetScrollBarInfo(sbVertical, 0, FPicture->GetHeight() - 1, kScrollStep, client.Height(), offset.Y,
                   true, true);
  RefreshScrollOffset();
}

// The bars step by kScrollStep themselves: a line code comes with the position already moved.
void TcxCustomImage::Scroll(TScrollBarKind kind, TScrollCode, int& pos) {
  if (TcxControlScrollBar* bar = GetScrollBar(kind)) {
    const int extent = kind == sbHorizontal ? FPicture->GetWidth() : FPicture->GetHeight();
    pos = std::min(pos, extent - bar->GetPageSize());
    bar->SetPosition(pos);
    pos = bar->GetPosition();
  }
  RefreshScrollOffset();
}

// The client area leaves room for the bars within the border.
TRect TcxCustomImage::GetHScrollBarBounds() const {
  const TRect client = GetClientBounds();
  return {client.Left, client.Bottom, client.Right, client.Bottom + cxGetSystemScrollBarSize().cy};
}

TRect TcxCustomImage::GetVScrollBarBounds() const {
  const TRect client = GetClientBounds();
  return {client.Right, client.Top, client.Right + cxGetSystemScrollBarSize().cx, client.Bottom};
}

void TcxCustomImage::UpdateScrollBars() {
  Inherited::UpdateScrollBars();
  RefreshScrollOffset();
}

void TcxCustomImage::RefreshScrollOffset() {
  if (!HandleAllocated()) return;
  const auto position = [this](TScrollBarKind kind) {
    TcxControlScrollBar* bar = GetScrollBar(kind);
    const bool visible = kind == sbHorizontal ? IsHScrollBarVisible() : IsVScrollBarVisible();
    return bar && visible ? bar->GetPosition() : 0;
  };
  GetViewInfo()->ScrollOffset = TPoint(position(sbHorizontal), position(sbVertical));
  RefreshViewInfoAtCursor();
  Invalidate();
}

// TcxImage

TROVANA_DEFINE_CLASS(TcxImage)

void TcxImage::Publish(PropertyTable<Self>& table) {
  table.Expose(kLayoutProperties);
  table.Expose(kDragProperties);
  table.Expose(kHintProperties);
  table.Expose(kTabProperties);
  table.Expose("AutoSize").Default(false);
  table.Expose({"Enabled", "ParentColor", "Picture", "PopupMenu", "Properties", "Style",
                "StyleDisabled", "StyleFocused", "StyleHot", "Transparent", "Visible"});
  table.Expose({"OnClick", "OnContextPopup", "OnDblClick", "OnEditing", "OnGetGraphicClass"});
  table.Expose(kDragEvents);
  table.Expose(kFocusEvents);
  table.Expose(kKeyEvents);
  table.Expose(kMouseEvents);
}

TcxCustomEditPropertiesClass TcxImage::GetPropertiesClass() const {
  return ClassOf<TcxImageProperties>();
}

TROVANA_DEFINE_CLASS(TcxEditRepositoryImageItem)

void RegisterImage(Startup& startup) {
  StartImageMenuImages(startup);
  startup.RegisterClasses<TcxImage, TcxEditRepositoryImageItem>();
  GetEditPropertiesRegistry().AddClass(ClassOf<TcxImageProperties>(),
                                       cxGetLocalizedResString(scxSEditRepositoryImageItem));
  startup.OnShutdown(
      [] { GetEditPropertiesRegistry().RemoveClass(ClassOf<TcxImageProperties>()); });
}

}  // namespace trovana::ui
