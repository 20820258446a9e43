#include "trovana/platform/standard/bars/header_control.h"

#include <commctrl.h>

#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/property_table.h"

namespace trovana {
namespace {

constexpr TSize kDefaultSize(150, 20);

}  // namespace

int ColumnFormatOf(const TSection& section, bool hasImages) {
  static constexpr int kAlignments[] = {HDF_LEFT, HDF_RIGHT, HDF_CENTER};
  const bool pictured = hasImages && section.GetImageIndex() >= 0;
  return kAlignments[Ord(section.GetAlignment())] | (pictured ? HDF_IMAGE : 0);
}

TROVANA_DEFINE_CLASS(THeaderControl)

void THeaderControl::Publish(PropertyTable<Self>& table) {
  table.Include(PublishStockProperties);
  table.Redefine("Align").Default(alTop);
  table.Add("Images", &Self::GetImages, &Self::SetImages);
  table.Add("Sections", &Self::GetSections, &Self::SetSections);
  table.Add("OnSectionClick", &Self::OnSectionClick);
  table.Add("OnSectionResize", &Self::OnSectionResize);
}

void THeaderControl::Create(TComponent* owner) {
  FSections = New<TSections>(this);
  FSections->OnUpdate = {this, &Self::ShowSections};
  Inherited::Create(owner);
  SetControlStyle({csDoubleClicks});
  SetBounds(0, 0, kDefaultSize.cx, kDefaultSize.cy);
  SetAlign(alTop);
}

void THeaderControl::ShowSections(TCollectionItem* changed) {
  if (!HandleAllocated()) return;
  while (!changed && Send(HDM_DELETEITEM, 0)) continue;
  for (int index = 0; index < FSections->GetCount(); ++index) {
    const TSection* section = FSections->GetItem(index);
    if (changed && changed != section) continue;
    std::wstring text = section->GetText();
    HDITEMW item{.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT,
                 .cxy = section->GetWidth(),
                 .pszText = text.data(),
                 .fmt = HDF_STRING | ColumnFormatOf(*section, GetImages()),
                 .iImage = section->GetImageIndex()};
    if (item.fmt & HDF_IMAGE) item.mask |= HDI_IMAGE;
    Send(changed ? HDM_SETITEMW : HDM_INSERTITEMW, index, ToLParam(&item));
  }
}

void THeaderControl::HandleNotify(const TMessage& message) {
  const UINT code = message.LParamAs<NMHDR*>()->code;
  if (code != HDN_ITEMCLICKW && code != HDN_ITEMCHANGEDW) return;
  const auto& notice = *message.LParamAs<NMHEADERW*>();
  if (!HasIndex(FSections->GetItems(), notice.iItem)) return;
  TSection* section = FSections->GetItem(notice.iItem);
  if (code == HDN_ITEMCLICKW) return OnSectionClick(this, section);
  const HDITEMW* item = notice.pitem;
  if (!item || !(item->mask & HDI_WIDTH) || item->cxy == section->GetWidth()) return;
  section->SetWidth(item->cxy);
  OnSectionResize(this, section);
}

void THeaderControl::Dispatch(TMessage& message) {
  if (message.Msg == CN_NOTIFY) return HandleNotify(message);
  Inherited::Dispatch(message);
}

void THeaderControl::ApplyImages() {
  Send(HDM_SETIMAGELIST, 0, ImagesParam(FImages));
  ShowSections(nullptr);
}

void THeaderControl::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  CreateCommonSubClass(params, WC_HEADERW, ICC_LISTVIEW_CLASSES);
  params.Style |= HDS_BUTTONS | HDS_HORZ | HDS_FULLDRAG;
}

void THeaderControl::CreateWnd() {
  Inherited::CreateWnd();
  ApplyImages();
}

}  // namespace trovana
