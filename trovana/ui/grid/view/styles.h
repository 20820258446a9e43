#pragma once

#include "trovana/ui/foundation/controls/control.h"
#include "trovana/ui/foundation/styles/styles.h"

namespace trovana::ui {

class TcxCustomGridView;

// Styles within a view: they default to the grid's font, and any change resizes the view.
class TcxCustomGridStyles : public TcxStyles, public IcxFontListener {
  TROVANA_CLASS(TcxCustomGridStyles, TcxStyles)

 public:
  // Null for the styles of a style sheet.
  virtual TcxCustomGridView* GetGridView() const = 0;
  const TcxCustomLookAndFeelPainter& LookAndFeelPainter() const;
  // Adds the owners of the styles in use, other than the view's own owner.
  virtual void CollectLinkedComponents(std::vector<TComponent*>& list);

  // IcxFontListener
  void FontChanged(TcxControl* sender, TFont& font) override;

 protected:
  void Changed(int index) override;
  TcxPaintParams GetDefaultViewParams(int index, TObject* data) override;
};

// The styles of a view itself.
class TcxCustomGridViewStyles : public TcxCustomGridStyles {
  TROVANA_CLASS(TcxCustomGridViewStyles, TcxCustomGridStyles)

 public:
  static constexpr int kBackground = 0;

  static void Publish(PropertyTable<Self>& table);

  void Assign(const TPersistent* source) override;
  TcxCustomGridView* GetGridView() const override;

  TcxStyle* GetBackground() const { return GetValue(kBackground); }
  void SetBackground(TcxStyle* style) { SetValue(kBackground, style); }

 protected:
  TcxPaintParams GetDefaultViewParams(int index, TObject* data) override;
};

}  // namespace trovana::ui
