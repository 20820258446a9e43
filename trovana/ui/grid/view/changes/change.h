// The requests for layout and repainting that pass through the grid's change queue.
#pragma once

#include <optional>

#include "trovana/platform/core/object.h"
#include "trovana/ui/foundation/drawing/region.h"

namespace trovana::ui {

class TcxCustomGrid;
class TcxCustomGridView;

// Work for the grid to do, which a lock postpones and which other work may make needless.
class TcxCustomGridChange {
 public:
  TcxCustomGridChange() = default;
  TcxCustomGridChange(const TcxCustomGridChange&) = delete;
  TcxCustomGridChange& operator=(const TcxCustomGridChange&) = delete;
  virtual ~TcxCustomGridChange() = default;

  // The grid is null for a view that has none.
  virtual void Execute(TcxCustomGrid* grid) = 0;

  virtual bool CanPostpone() const { return true; }
  // False has the queue release its own lock while the change runs.
  virtual bool CanRunInBatch() const { return true; }
  virtual bool CanDropDuplicate() const { return true; }
  virtual bool IsSameChange(const TcxCustomGridChange& other) const;
  virtual bool IsCoveredBy(const TcxCustomGridChange& other) const { return false; }
  // Whether what it concerns has been freed while it waited.
  virtual bool IsObsolete() const { return false; }
};

// A change of one view or, where a descendant allows null, of the whole grid.
class TcxCustomGridViewChange : public TcxCustomGridChange {
 public:
  explicit TcxCustomGridViewChange(TcxCustomGridView* gridView);

  TcxCustomGridView* GetGridView() const { return FGridView; }

  bool IsSameChange(const TcxCustomGridChange& other) const override;
  bool IsObsolete() const override;

 protected:
  // Whether the other change is of one of those classes and concerns the same view.
  template <class... Changes>
  bool IsOfSameView(const TcxCustomGridChange& other) const {
    return (Is<Changes>(&other) || ...) &&
           static_cast<const TcxCustomGridViewChange&>(other).GetGridView() == GetGridView();
  }

 private:
  Link<TcxCustomGridView> FGridView;
  bool FNamesView;
};

// Lays a view, or the whole grid, out anew.
class TcxGridLayoutChange : public TcxCustomGridViewChange {
 public:
  using TcxCustomGridViewChange::TcxCustomGridViewChange;

  void Execute(TcxCustomGrid* grid) override;
  bool IsCoveredBy(const TcxCustomGridChange& other) const override;
};

// Forgets what was measured of a view, or of the active one, and lays out all that depends on it.
class TcxGridSizeChange : public TcxCustomGridViewChange {
 public:
  TcxGridSizeChange(TcxCustomGridView* gridView, bool masterUnaffected, bool viewOnly)
      : TcxCustomGridViewChange(gridView),
        FMasterUnaffected(masterUnaffected),
        FViewOnly(viewOnly) {}

  void Execute(TcxCustomGrid* grid) override;
  bool IsSameChange(const TcxCustomGridChange& other) const override;
  bool IsCoveredBy(const TcxCustomGridChange& other) const override;

 private:
  bool PassOutwards(TcxCustomGrid* grid) const;

  bool FMasterUnaffected;
  bool FViewOnly;
};

// Repaints a rectangle or a region of a view, or with neither all of it.
class TcxGridViewChange : public TcxCustomGridViewChange {
 public:
  explicit TcxGridViewChange(TcxCustomGridView* gridView, const TRect& rect = {})
      : TcxCustomGridViewChange(gridView), FRepaintRect(rect) {}
  TcxGridViewChange(TcxCustomGridView* gridView, const TcxRegion& region)
      : TcxCustomGridViewChange(gridView), FRepaintRegion(region) {}

  void Execute(TcxCustomGrid* grid) override;
  bool IsSameChange(const TcxCustomGridChange& other) const override;
  bool IsCoveredBy(const TcxCustomGridChange& other) const override;

 private:
  TRect FRepaintRect;
  std::optional<TcxRegion> FRepaintRegion;
};

// Repaints what depends on whether the grid has the focus.
class TcxGridControlFocusChange : public TcxCustomGridViewChange {
 public:
  using TcxCustomGridViewChange::TcxCustomGridViewChange;

  void Execute(TcxCustomGrid* grid) override;
};

}  // namespace trovana::ui
