// What ties a grid and its views to a designer. A running program has none.
#pragma once

#include <string>
#include <vector>

#include "trovana/platform/core/object.h"

namespace trovana::ui {

class TcxCustomGrid;
class TcxCustomGridController;
class TcxCustomGridView;

// A form designer, as the grid sees it.
class IcxGridDesigner {
 public:
  virtual bool IsObjectSelected(const TObject* object) const = 0;
  virtual void SelectObject(TObject* object, bool clearSelection) = 0;
  virtual void SelectObjects(const std::vector<TObject*>& objects) = 0;
  virtual void UnselectObject(TObject* object) = 0;
  virtual void Modified() = 0;

 protected:
  ~IcxGridDesigner() = default;
};

// A view, as a designer of layouts sees it.
class IcxGridViewDesignSupport {
 public:
  virtual void DesignBeforeChange(TcxCustomGridView* layoutCopy) = 0;
  virtual void DesignApplyChange(TcxCustomGridView* layoutCopy) = 0;
  virtual std::wstring DesignGetCaption() const = 0;
  virtual int DesignGetKind() const = 0;
  virtual bool DesignCanChange() const = 0;
  virtual void DesignShowCustomization() = 0;

 protected:
  ~IcxGridViewDesignSupport() = default;
};

// Passes selection on to the grid's designer; without one nothing is ever selected.
class TcxCustomGridDesignController : public TObject {
  TROVANA_CLASS(TcxCustomGridDesignController, TObject)

 public:
  bool IsObjectSelected(TObject* object) const;
  void SelectObject(TObject* object, bool clearSelection);
  void SelectObjects(std::vector<TObject*> objects);
  void UnselectObject(TObject* object);

 protected:
  virtual TcxCustomGrid* GetControl() const = 0;
  // The object that stands for this one on the form.
  virtual TObject* GetDesignObject(TObject* object) const { return object; }

 private:
  IcxGridDesigner* GetDesigner() const;
};

// The design controller of the grid control.
class TcxGridDesignController : public TcxCustomGridDesignController {
  TROVANA_CLASS(TcxGridDesignController, TcxCustomGridDesignController)

 public:
  virtual void Create(TcxCustomGrid* grid) { FOwnerGrid = grid; }

 protected:
  TcxCustomGrid* GetControl() const override { return FOwnerGrid; }

 private:
  TcxCustomGrid* FOwnerGrid = nullptr;
};

// The design controller of a view; the parts of a clone are selected as those of its pattern.
class TcxGridViewDesignController : public TcxCustomGridDesignController {
  TROVANA_CLASS(TcxGridViewDesignController, TcxCustomGridDesignController)

 public:
  virtual void Create(TcxCustomGridController* controller) { FController = controller; }

 protected:
  TcxCustomGrid* GetControl() const override;
  TObject* GetDesignObject(TObject* object) const override;

 private:
  TcxCustomGridController* FController = nullptr;
};

}  // namespace trovana::ui
