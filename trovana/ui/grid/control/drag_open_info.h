#pragma once

#include "trovana/platform/core/object.h"

namespace trovana::ui {

class TcxGridLevel;

// A place that opens when a drag rests over it. What it names may be freed during the wait.
class TcxCustomGridDragOpenInfo {
 public:
  virtual ~TcxCustomGridDragOpenInfo() = default;

  // Here: whether the two are of one class.
  virtual bool IsSameTarget(const TcxCustomGridDragOpenInfo& other) const;
  virtual void OpenTarget() = 0;
};

// The tab of a level.
class TcxGridDragOpenInfoTab : public TcxCustomGridDragOpenInfo {
 public:
  explicit TcxGridDragOpenInfoTab(TcxGridLevel* level);

  TcxGridLevel* GetTabLevel() const { return FTabLevel; }

  bool IsSameTarget(const TcxCustomGridDragOpenInfo& other) const override;
  void OpenTarget() override;

 private:
  Link<TcxGridLevel> FTabLevel;
};

}  // namespace trovana::ui
