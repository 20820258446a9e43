#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "trovana/platform/core/lists.h"
#include "trovana/ui/foundation/base/component.h"
#include "trovana/ui/grid/control/level_options.h"

namespace trovana::ui {

class TcxCustomDataRelation;
class TcxCustomGrid;
class TcxCustomGridView;

using TcxGridLevelGetGridViewEvent = Event<void(
    TcxGridLevel* sender, TcxCustomGridRecord* masterRecord, TcxCustomGridView*& gridView)>;

// A node of the grid's tree: a top level is a tab of the grid, and any other a kind of detail that
// the rows of its parent's view have. Freeing it frees the children that have an owning component.
class TcxGridLevel : public TcxComponent {
  TROVANA_CLASS(TcxGridLevel, TcxComponent)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Create(TComponent* owner) override;
  void Destroy() override;

  // A view that another level shows is taken from that level.
  TcxCustomGridView* GetGridView() const { return FGridView; }
  void SetGridView(TcxCustomGridView* view);
  // A clone of the view for one master record; null when that record is to have no such detail.
  virtual Owned<TcxCustomGridView> CreateDetailView(TcxCustomDataRelation* relation,
                                                    int masterRecordIndex);
  TcxCustomDataRelation* GetRelation() const { return FRelation; }

  // The tab.
  const std::wstring& GetCaption() const { return FCaption; }
  void SetCaption(std::wstring_view value);
  virtual std::wstring GetDisplayCaption() const;
  int GetImageIndex() const { return FImageIndex; }
  void SetImageIndex(int value);
  bool IsActive() const;
  void SetActive(bool value);

  // 0 sets no limit.
  int GetMaxDetailHeight() const { return FMaxDetailHeight; }
  void SetMaxDetailHeight(int value);
  virtual void CheckHeight(int& height) const;
  TcxGridLevelOptions* GetOptions() const { return FOptions.get(); }
  void SetOptions(const TcxGridLevelOptions* value) { FOptions->Assign(value); }
  TcxGridLevelStyles* GetStyles() const { return FStyles.get(); }
  void SetStyles(const TcxGridLevelStyles* value) { FStyles->Assign(value); }
  virtual void Changed(bool sizeAffected);

  bool GetVisible() const { return FVisible; }
  void SetVisible(bool value);
  // Together with all its parents; IsActuallyVisible also asks that the top one is active.
  bool IsVisibleInTree() const;
  bool IsActuallyVisible() const;

  // The tree.
  TcxCustomGrid* GetGrid() const { return FGrid; }
  TcxGridLevel* GetParentLevel() const { return FParentLevel; }
  bool IsRoot() const;
  bool IsTop() const { return FParentLevel && FParentLevel->IsRoot(); }
  int GetIndex() const;
  int GetCount() const { return CountOf(FChildren); }
  TcxGridLevel* GetChild(int index) const { return ItemAt(FChildren, index); }
  const std::vector<TcxGridLevel*>& GetChildLevels() const { return FChildren; }
  int GetVisibleCount() const { return CountOf(FVisibleChildren); }
  TcxGridLevel* GetVisibleChild(int index) const { return ItemAt(FVisibleChildren, index); }
  const std::vector<TcxGridLevel*>& GetVisibleChildren() const { return FVisibleChildren; }
  bool HasVisibleChildren() const { return !FVisibleChildren.empty(); }
  TcxGridLevel* GetFirstVisibleChild() const;
  // Raises EInvalidOperation for a level that this one lies within.
  void AddChild(TcxGridLevel* level);
  void RemoveChild(TcxGridLevel* level);
  void MoveChild(TcxGridLevel* level, int index);
  virtual ClassRef<TcxGridLevel> GetLevelClass() const { return ClassOf<TcxGridLevel>(); }

  // TComponent
  void SetName(std::wstring_view name) override;
  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;
  std::vector<TComponent*> GetChildren(TComponent* root) override;
  void SetChildOrder(TComponent* child, int order) override;

  // Chooses another view for the detail of one master record.
  TcxGridLevelGetGridViewEvent OnGetGridView;
  // Groups the events of the styles in a designer; it is never raised.
  TNotifyEvent StylesEvents;

 protected:
  virtual ClassRef<TcxGridLevelOptions> GetOptionsClass() const;
  virtual ClassRef<TcxGridLevelStyles> GetStylesClass() const;
  virtual void VisibleChildrenChanged(TcxGridLevel* child);

 private:
  friend class TcxCustomGrid;

  void SetGrid(TcxCustomGrid* grid);
  void RebuildVisibleChildren();
  void CreateRelation();
  void FreeRelation();
  void UpdateRelation(bool visible, bool isTemplate);
  // Gives a clone copied from the pattern the relations of this level's view and ties it to the
  // master record.
  void JoinDetailView(TcxCustomGridView& clone, TcxCustomGridView* pattern,
                      TcxCustomDataRelation* relation, int masterRecordIndex);
  bool LiesWithin(const TcxGridLevel* level) const;
  void DesignerModified();

  // A level that has left the tree may outlive its grid.
  Link<TcxCustomGrid> FGrid;
  TcxGridLevel* FParentLevel = nullptr;
  std::vector<TcxGridLevel*> FChildren;
  std::vector<TcxGridLevel*> FVisibleChildren;
  TcxCustomGridView* FGridView = nullptr;
  // In the list of the parent's data controller, which may free it first.
  Link<TcxCustomDataRelation> FRelation;
  Owned<TcxGridLevelOptions> FOptions;
  Owned<TcxGridLevelStyles> FStyles;
  std::wstring FCaption;
  int FImageIndex = -1;
  int FMaxDetailHeight = 0;
  bool FVisible = true;
};

// The invisible parent of a grid's top levels.
class TcxGridRootLevel : public TcxGridLevel {
  TROVANA_CLASS(TcxGridRootLevel, TcxGridLevel)

 protected:
  ClassRef<TcxGridLevelOptions> GetOptionsClass() const override;
};

}  // namespace trovana::ui
