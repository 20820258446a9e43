#include "trovana/platform/standard/views/tree_view.h"

#include <commctrl.h>

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"

namespace trovana {
namespace {

constexpr TSize kDefaultSize(121, 97);

TTreeNode* NodeOf(const TVITEMW& item) {
  return item.hItem ? reinterpret_cast<TTreeNode*>(item.lParam) : nullptr;
}

}  // namespace

TROVANA_DEFINE_CLASS(TTreeView)

void TTreeView::Publish(PropertyTable<Self>& table) {
  table.Include(PublishStockProperties);
  table.Expose({"BorderStyle", "OnDblClick"});
  table.Add("Images", &Self::GetImages, &Self::SetImages);
  table.Add("Items", &Self::GetItems, &Self::SetItems);
  table.Add("OnChange", &Self::OnChange);
  table.Add("OnCustomDraw", &Self::OnCustomDraw);
}

void TTreeView::Create(TComponent* owner) {
  FItems = New<TTreeNodes>(this);
  FCanvas = New<TControlCanvas>();
  FCanvas->SetControl(this);
  Inherited::Create(owner);
  SetBounds(0, 0, kDefaultSize.cx, kDefaultSize.cy);
}

void TTreeView::Destroy() {
  if (FItems) FItems->Clear();
  Inherited::Destroy();
}

void TTreeView::SetSelected(TTreeNode* node) {
  if (node && node->GetTreeView() != this) return;
  FSelected = node;
  for (TTreeNode* above = node ? node->GetParent() : nullptr; above; above = above->GetParent()) {
    above->SetExpanded(true);
  }
  ShowSelection();
}

void TTreeView::ShowSelection() {
  const ScopedValue updating(FUpdatingWindow, true);
  Tell(TVM_SELECTITEM, TVGN_CARET, ToLParam(FSelected ? FSelected->FHandle : nullptr));
}

void TTreeView::NodesChanged(const TTreeNodes& nodes, TTreeNode* changed) {
  if (!HandleAllocated() || IsDestroying()) return;
  const ScopedValue updating(FUpdatingWindow, true);
  if (changed) return ShowNode(*changed);
  const auto* parent = dynamic_cast<TTreeNode*>(nodes.GetOwner());
  if (parent && !parent->FHandle) return;
  ShowLevel(nodes, parent);
  if (parent) ShowNode(*parent);
  ShowSelection();
}

void TTreeView::NodeLeaving(TTreeNode& node) {
  for (const TTreeNode* above = FSelected; above; above = above->GetParent()) {
    if (above == &node) FSelected = nullptr;
  }
  const ScopedValue updating(FUpdatingWindow, true);
  RemoveFromWindow(node);
}

// The nodes that already stand in the right order stay in the window; the rest are put in anew.
void TTreeView::ShowLevel(const TTreeNodes& nodes, const TTreeNode* parent) {
  const HTREEITEM above = parent ? parent->FHandle : TVI_ROOT;
  LPARAM shown = Send(TVM_GETNEXTITEM, parent ? TVGN_CHILD : TVGN_ROOT, ToLParam(above));
  int index = 0;
  for (; shown && index < nodes.GetCount() && shown == ToLParam(nodes.GetItem(index)->FHandle);
       ++index) {
    shown = Send(TVM_GETNEXTITEM, TVGN_NEXT, shown);
  }
  for (; index < nodes.GetCount(); ++index) {
    TTreeNode& node = *nodes.GetItem(index);
    RemoveFromWindow(node);
    TVINSERTSTRUCTW request{.hParent = above, .hInsertAfter = TVI_LAST};
    request.item = {.mask = TVIF_PARAM, .lParam = ToLParam(&node)};
    node.FHandle = reinterpret_cast<HTREEITEM>(Send(TVM_INSERTITEMW, 0, ToLParam(&request)));
    ShowLevel(node.GetItems(), &node);
    ShowNode(node);
  }
}

void TTreeView::ShowNode(const TTreeNode& node) {
  if (!node.FHandle) return;
  std::wstring text = node.GetText();
  const int image = node.GetImageIndex() >= 0 ? node.GetImageIndex() : I_IMAGENONE;
  TVITEMW item{.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE,
               .hItem = node.FHandle,
               .pszText = text.data(),
               .iImage = image,
               .iSelectedImage = image};
  Send(TVM_SETITEMW, 0, ToLParam(&item));
  Send(TVM_EXPAND, node.FExpanded ? TVE_EXPAND : TVE_COLLAPSE, ToLParam(node.FHandle));
}

void TTreeView::RemoveFromWindow(TTreeNode& node) {
  if (!node.FHandle) return;
  Tell(TVM_DELETEITEM, 0, ToLParam(std::exchange(node.FHandle, nullptr)));
  ForgetHandles(node.GetItems());
}

void TTreeView::ForgetHandles(const TTreeNodes& nodes) {
  for (int index = 0; index < nodes.GetCount(); ++index) {
    nodes.GetItem(index)->FHandle = nullptr;
    ForgetHandles(nodes.GetItem(index)->GetItems());
  }
}

LRESULT TTreeView::CustomDraw(const TMessage& message) {
  const auto& request = *message.LParamAs<NMCUSTOMDRAW*>();
  if (!OnCustomDraw || request.dwDrawStage != CDDS_PREPAINT) return CDRF_DODEFAULT;
  const ScopedDCState saved(request.hdc);
  const ScopedCanvasHandle binding(*FCanvas, request.hdc);
  bool defaultDraw = true;
  OnCustomDraw(this, GetClientRect(), defaultDraw);
  return defaultDraw ? CDRF_DODEFAULT : CDRF_SKIPDEFAULT;
}

void TTreeView::HandleNotify(TMessage& message) {
  switch (static_cast<int>(message.LParamAs<NMHDR*>()->code)) {
    case static_cast<int>(TVN_SELCHANGEDW):
      if (FUpdatingWindow) return;
      FSelected = NodeOf(message.LParamAs<NMTREEVIEWW*>()->itemNew);
      return OnChange(this, FSelected);
    case static_cast<int>(TVN_ITEMEXPANDEDW): {
      const TVITEMW& item = message.LParamAs<NMTREEVIEWW*>()->itemNew;
      if (!FUpdatingWindow) NodeOf(item)->FExpanded = (item.state & TVIS_EXPANDED) != 0;
      return;
    }
    case static_cast<int>(NM_CUSTOMDRAW):
      message.Result = CustomDraw(message);
      return;
    case static_cast<int>(NM_CLICK):
      return Click();
    case static_cast<int>(NM_DBLCLK):
      return DblClick();
    default:
      return;
  }
}

void TTreeView::Dispatch(TMessage& message) {
  if (message.Msg == CN_NOTIFY) return HandleNotify(message);
  Inherited::Dispatch(message);
  if (message.Msg == CM_COLORCHANGED || message.Msg == CM_FONTCHANGED) ApplyColors();
}

void TTreeView::ApplyColors() {
  Tell(TVM_SETBKCOLOR, 0, ColorToRGB(GetColor()));
  Tell(TVM_SETTEXTCOLOR, 0, ColorToRGB(GetFont().GetColor()));
}

void TTreeView::ApplyImages() { Send(TVM_SETIMAGELIST, TVSIL_NORMAL, ImagesParam(FImages)); }

void TTreeView::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  CreateCommonSubClass(params, WC_TREEVIEWW, ICC_TREEVIEW_CLASSES);
  params.Style |=
      TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | TVS_DISABLEDRAGDROP;
}

void TTreeView::CreateWnd() {
  ForgetHandles(*FItems);
  Inherited::CreateWnd();
  ApplyColors();
  ApplyImages();
  NodesChanged(*FItems, nullptr);
}

}  // namespace trovana
