// Controls of other makers as the skin's adapters know them: only through the names of the
// properties and events they publish.
#pragma once

#include <vector>

#include "trovana/platform/controls/custom_control.h"
#include "trovana/platform/core/collection.h"
#include "trovana/platform/core/set.h"
#include "trovana/platform/graphics/font.h"
#include "trovana/skin/manager/adapters/header_adapters.h"

namespace trovana::skin::test {

// A grid column with fonts of its own.
class TStandInColumn : public TCollectionItem {
  TROVANA_CLASS(TStandInColumn, TCollectionItem)

 public:
  static void Publish(PropertyTable<Self>& table);

  TFont* GetHeaderFont() const { return FHeaderFont.get(); }
  TFont* GetFont() const { return FFont.get(); }
  TColor GetColor() const { return FColor; }
  void SetColor(TColor value) { FColor = value; }

 private:
  Owned<TFont> FHeaderFont = New<TFont>();
  Owned<TFont> FFont = New<TFont>();
  TColor FColor = clWindow;
};

// A grid that publishes the colours a grid adapter looks for.
class TStandInGrid : public TCustomControl {
  TROVANA_CLASS(TStandInGrid, TCustomControl)

 public:
  static void Publish(PropertyTable<Self>& table);

  TColor FixedColor = clBtnFace;
  TColor FooterColor = clBtnFace;
  TColor FooterCellColor = clWindow;
  TColor TitleColor = clBtnFace;
  TColor IndicatorIconColor = clBlack;
  TFont* GetTitleFont() const { return FTitleFont.get(); }
  TFont* GetFixedFont() const { return FFixedFont.get(); }
  TCollection* GetColumns() const { return FColumns.get(); }

 private:
  Owned<TFont> FTitleFont = New<TFont>();
  Owned<TFont> FFixedFont = New<TFont>();
  Owned<TCollection> FColumns = New<TCollection>(ClassOf<TStandInColumn>());
};

// A grid bound to data, which a grid adapter tells by its "DataSource" property. While its thumb
// is dragged it stays on its record and puts its bar's position back there.
class TStandInDataGrid : public TStandInGrid {
  TROVANA_CLASS(TStandInDataGrid, TStandInGrid)

 public:
  static void Publish(PropertyTable<Self>& table);

  TObject* GetDataSource() const { return nullptr; }

  struct TScrollSeen {
    int Code;
    int Position;
    // The bar's position when the message arrived.
    int BarPosition;
  };
  std::vector<TScrollSeen> Scrolls;
  int RecordPosition = 0;

 protected:
  void WndProc(TMessage& message) override;
};

// A grid of the one class whose fixed and column fonts the adapter leaves alone.
class TDBAdvGrid : public TStandInGrid {
  TROVANA_CLASS(TDBAdvGrid, TStandInGrid)
};

TROVANA_ENUM(TStandInHeaderOption, hoOwnerDraw, hoVisible);
using TStandInHeaderOptions = Set<TStandInHeaderOption>;

class TStandInHeader : public TPersistent {
  TROVANA_CLASS(TStandInHeader, TPersistent)

 public:
  static void Publish(PropertyTable<Self>& table);

  TStandInHeaderOptions Options = {hoVisible};
  int Height = 20;
  int SortDirection = 0;
  TFont* GetFont() const { return FFont.get(); }

 private:
  Owned<TFont> FFont = New<TFont>();
};

class TStandInTreeColors : public TPersistent {
  TROVANA_CLASS(TStandInTreeColors, TPersistent)

 public:
  static void Publish(PropertyTable<Self>& table);

  TColor CompressedTextColor = clBlue;
  TColor FileTextColor = clBlack;
  TColor FolderTextColor = clNavy;
};

// A column of the tree's header.
class TStandInTreeColumn : public TCollectionItem {
  TROVANA_CLASS(TStandInTreeColumn, TCollectionItem)

 public:
  static void Publish(PropertyTable<Self>& table);

  std::wstring Text;
};

// A tree that draws its header through two events.
class TStandInTree : public TCustomControl {
  TROVANA_CLASS(TStandInTree, TCustomControl)

 public:
  static void Publish(PropertyTable<Self>& table);

  TStandInHeader* GetHeader() const { return FHeader.get(); }
  TStandInTreeColors* GetColors() const { return FColors.get(); }

  TacAdvancedHeaderPaintEvent OnAdvancedHeaderDraw;
  TacHeaderPaintQueryElementsEvent OnHeaderDrawQueryElements;

 private:
  Owned<TStandInHeader> FHeader = New<TStandInHeader>();
  Owned<TStandInTreeColors> FColors = New<TStandInTreeColors>();
};

}  // namespace trovana::skin::test
