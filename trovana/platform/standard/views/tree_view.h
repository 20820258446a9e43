#pragma once

#include "trovana/platform/controls/windows/control_canvas.h"
#include "trovana/platform/graphics/image_list.h"
#include "trovana/platform/standard/base/native_control.h"
#include "trovana/platform/standard/views/tree_node.h"

namespace trovana {

using TTVChangedEvent = Event<void(TObject* sender, TTreeNode* node)>;
using TTVCustomDrawEvent = Event<void(TTreeView* sender, const TRect& rect, bool& defaultDraw)>;

// Nodes shown as an outline whose branches open and close; one of them is selected.
class TTreeView : public TBorderedControl {
  TROVANA_CLASS(TTreeView, TBorderedControl)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Create(TComponent* owner) override;
  void Destroy() override;

  // The nodes of the top level.
  TTreeNodes& GetItems() const { return *FItems; }
  void SetItems(const TTreeNodes& value) { FItems->Assign(&value); }
  // A node of another tree is ignored.
  TTreeNode* GetSelected() const { return FSelected; }
  void SetSelected(TTreeNode* node);

  TCustomImageList* GetImages() const { return FImages.GetSender(); }
  void SetImages(TCustomImageList* value) { LinkImages(FImages, value); }
  TCanvas& GetCanvas() const { return *FCanvas; }

  // TControl
  void Dispatch(TMessage& message) override;

  // The user has selected another node.
  TTVChangedEvent OnChange;
  // Comes before the nodes are painted, for a background of the program's own.
  TTVCustomDrawEvent OnCustomDraw;

 protected:
  void ApplyImages() override;
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;

 private:
  friend class TTreeNode;
  friend class TTreeNodes;

  void NodesChanged(const TTreeNodes& nodes, TTreeNode* changed);
  void NodeLeaving(TTreeNode& node);
  void ShowLevel(const TTreeNodes& nodes, const TTreeNode* parent);
  void ShowNode(const TTreeNode& node);
  void RemoveFromWindow(TTreeNode& node);
  static void ForgetHandles(const TTreeNodes& nodes);
  void ShowSelection();
  void ApplyColors();
  LRESULT CustomDraw(const TMessage& message);
  void HandleNotify(TMessage& message);

  Owned<TTreeNodes> FItems;
  Owned<TControlCanvas> FCanvas;
  Link<TTreeNode> FSelected;
  TChangeLink FImages;
  bool FUpdatingWindow = false;
};

}  // namespace trovana
