#pragma once

#include "trovana/platform/core/text/string_list.h"
#include "trovana/platform/graphics/image_list.h"
#include "trovana/platform/standard/base/native_control.h"
#include "trovana/platform/standard/base/sections.h"

namespace trovana {

TROVANA_ENUM(TViewStyle, vsIcon, vsSmallIcon, vsList, vsReport);

// A row of a list view: its text fills the first column, and its sub-items the others.
class TListItem : public TTextItem {
  TROVANA_CLASS(TListItem, TTextItem)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Create(TCollection* collection) override;

  TStrings& GetSubItems() const { return *FSubItems; }
  void SetSubItems(const TStrings& value) { FSubItems->Assign(&value); }

  void Assign(const TPersistent* source) override;

 private:
  void SubItemsChanged(TObject* sender) { Changed(false); }

  Owned<TStringList> FSubItems;
};

// The rows of a list view.
class TListItems : public TControlCollection {
  TROVANA_CLASS(TListItems, TControlCollection)

 public:
  void Create(TPersistent* owner) { Inherited::Create(owner, ClassOf<TListItem>()); }

  TListItem* GetItem(int index) const { return As<TListItem>(Inherited::GetItem(index)); }
  TListItem* Add(std::wstring_view text, const std::vector<std::wstring>& subItems = {});
};

// Items shown as icons, as a list or as the rows of a table; one of them is selected.
class TListView : public TBorderedControl {
  TROVANA_CLASS(TListView, TBorderedControl)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Create(TComponent* owner) override;

  TListItems& GetItems() const { return *FItems; }
  void SetItems(const TListItems& value) { FItems->Assign(&value); }
  TSections& GetColumns() const { return *FColumns; }
  void SetColumns(const TSections& value) { FColumns->Assign(&value); }
  TListItem* GetSelected() const { return FSelected; }
  // -1 is no item; so is any other index that does not exist.
  int GetItemIndex() const { return FSelected ? FSelected->GetIndex() : -1; }
  void SetItemIndex(int value);

  TViewStyle GetViewStyle() const { return FViewStyle; }
  void SetViewStyle(TViewStyle value) { SetAndRecreate(FViewStyle, value); }
  bool GetRowSelect() const { return FRowSelect; }
  void SetRowSelect(bool value) { SetAndRecreate(FRowSelect, value); }
  // The small images are also those of the columns.
  TCustomImageList* GetSmallImages() const { return FSmallImages.GetSender(); }
  void SetSmallImages(TCustomImageList* value) { LinkImages(FSmallImages, value); }
  TCustomImageList* GetLargeImages() const { return FLargeImages.GetSender(); }
  void SetLargeImages(TCustomImageList* value) { LinkImages(FLargeImages, value); }

  // TControl
  void Dispatch(TMessage& message) override;

  // The user has changed the selection.
  TNotifyEvent OnChange;
  Event<void(TObject* sender, TSection* column)> OnColumnClick;

 protected:
  void ApplyImages() override;
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;

 private:
  void ShowItems(TCollectionItem* changed);
  void ShowColumns(TCollectionItem* changed);
  void ApplyColors();
  void ReadSelection();
  void ReadColumnWidths();
  void AnswerText(TMessage& message);
  int FindTyped(const TMessage& message) const;
  void HandleNotify(TMessage& message);

  Owned<TListItems> FItems;
  Owned<TSections> FColumns;
  Link<TListItem> FSelected;
  TChangeLink FSmallImages;
  TChangeLink FLargeImages;
  TViewStyle FViewStyle = vsIcon;
  bool FRowSelect = false;
  bool FUpdatingWindow = false;
};

}  // namespace trovana
