#pragma once

#include "trovana/platform/core/event.h"
#include "trovana/platform/core/persistent.h"
#include "trovana/platform/core/set.h"

namespace trovana::ui {

TROVANA_ENUM(TcxTabSlantKind, skCutCorner, skSlant);
TROVANA_ENUM(TcxTabSlantPosition, spLeft, spRight);
using TcxTabSlantPositions = Set<TcxTabSlantPosition>;

// Which ends of a tab the slanted style shapes, and how.
class TcxTabSlants : public TPersistent {
  TROVANA_CLASS(TcxTabSlants, TPersistent)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Create(TPersistent* owner) { FOwner = owner; }

  TcxTabSlantKind GetKind() const { return FKind; }
  void SetKind(TcxTabSlantKind value);
  TcxTabSlantPositions GetPositions() const { return FPositions; }
  void SetPositions(TcxTabSlantPositions value);

  // TPersistent
  void Assign(const TPersistent* source) override;
  TPersistent* GetOwner() const override { return FOwner; }

  TNotifyEvent OnChange;

 private:
  TPersistent* FOwner = nullptr;
  TcxTabSlantKind FKind = skSlant;
  TcxTabSlantPositions FPositions = spLeft;
};

}  // namespace trovana::ui
