// The view's published properties and events.
#include "trovana/platform/core/property_table.h"
#include "trovana/ui/grid/view/site.h"
#include "trovana/ui/grid/view/view.h"

namespace trovana::ui {

void TcxCustomGridView::Publish(PropertyTable<Self>& table) {
  table.Add("DragMode", &Self::GetDragMode, &Self::SetDragMode).Default(dmManual);
  table.Add("PopupMenu", &Self::GetPopupMenu, &Self::SetPopupMenu);
  table.Add("Synchronization", &Self::GetSynchronization, &Self::SetSynchronization).Default(true);
  table.Add("DataControllerEvents", &Self::DataControllerEvents);
  table.Add("StylesEvents", &Self::StylesEvents);
  table.Add("OnCustomization", &Self::GetOnCustomization, &Self::SetOnCustomization);
  table.Add("OnDblClick", &Self::GetOnDblClick, &Self::SetOnDblClick);
  table.Add("OnDragDrop", &Self::GetOnDragDrop, &Self::SetOnDragDrop);
  table.Add("OnDragOver", &Self::GetOnDragOver, &Self::SetOnDragOver);
  table.Add("OnEndDrag", &Self::GetOnEndDrag, &Self::SetOnEndDrag);
  table.Add("OnGetStoredProperties", &Self::GetOnGetStoredProperties,
            &Self::SetOnGetStoredProperties);
  table.Add("OnGetStoredPropertyValue", &Self::GetOnGetStoredPropertyValue,
            &Self::SetOnGetStoredPropertyValue);
  table.Add("OnInitStoredObject", &Self::GetOnInitStoredObject, &Self::SetOnInitStoredObject);
  table.Add("OnKeyDown", &Self::GetOnKeyDown, &Self::SetOnKeyDown);
  table.Add("OnKeyPress", &Self::GetOnKeyPress, &Self::SetOnKeyPress);
  table.Add("OnKeyUp", &Self::GetOnKeyUp, &Self::SetOnKeyUp);
  table.Add("OnMouseDown", &Self::GetOnMouseDown, &Self::SetOnMouseDown);
  table.Add("OnMouseEnter", &Self::GetOnMouseEnter, &Self::SetOnMouseEnter);
  table.Add("OnMouseLeave", &Self::GetOnMouseLeave, &Self::SetOnMouseLeave);
  table.Add("OnMouseMove", &Self::GetOnMouseMove, &Self::SetOnMouseMove);
  table.Add("OnMouseUp", &Self::GetOnMouseUp, &Self::SetOnMouseUp);
  table.Add("OnMouseWheel", &Self::GetOnMouseWheel, &Self::SetOnMouseWheel);
  table.Add("OnMouseWheelDown", &Self::GetOnMouseWheelDown, &Self::SetOnMouseWheelDown);
  table.Add("OnMouseWheelUp", &Self::GetOnMouseWheelUp, &Self::SetOnMouseWheelUp);
  table.Add("OnSetStoredPropertyValue", &Self::GetOnSetStoredPropertyValue,
            &Self::SetOnSetStoredPropertyValue);
  table.Add("OnStartDrag", &Self::GetOnStartDrag, &Self::SetOnStartDrag);
}

void TcxCustomGridView::AssignEvents(const TcxCustomGridView& source) {
  SetOnCustomization(source.GetOnCustomization());
  SetOnDblClick(source.GetOnDblClick());
  SetOnDragDrop(source.GetOnDragDrop());
  SetOnDragOver(source.GetOnDragOver());
  SetOnEndDrag(source.GetOnEndDrag());
  SetOnGetStoredProperties(source.GetOnGetStoredProperties());
  SetOnGetStoredPropertyValue(source.GetOnGetStoredPropertyValue());
  SetOnInitStoredObject(source.GetOnInitStoredObject());
  SetOnKeyDown(source.GetOnKeyDown());
  SetOnKeyPress(source.GetOnKeyPress());
  SetOnKeyUp(source.GetOnKeyUp());
  SetOnMouseDown(source.GetOnMouseDown());
  SetOnMouseEnter(source.GetOnMouseEnter());
  SetOnMouseLeave(source.GetOnMouseLeave());
  SetOnMouseMove(source.GetOnMouseMove());
  SetOnMouseUp(source.GetOnMouseUp());
  SetOnMouseWheel(source.GetOnMouseWheel());
  SetOnMouseWheelDown(source.GetOnMouseWheelDown());
  SetOnMouseWheelUp(source.GetOnMouseWheelUp());
  SetOnSetStoredPropertyValue(source.GetOnSetStoredPropertyValue());
  SetOnStartDrag(source.GetOnStartDrag());
}

TDragMode TcxCustomGridView::GetDragMode() const { return GetSite()->GetDragMode(); }

void TcxCustomGridView::SetDragMode(TDragMode value) {
  if (value == GetDragMode()) return;
  GetSite()->SetDragMode(value);
  Changed(gcsProperty);
}

TComponent* TcxCustomGridView::GetPopupMenu() const { return GetSite()->GetPopupMenu(); }

void TcxCustomGridView::SetPopupMenu(TComponent* menu) {
  if (menu == GetPopupMenu()) return;
  GetSite()->SetPopupMenu(menu);
  Changed(gcsProperty);
}

// Defines the getter and the setter of an event that is kept in `slot`.
#define TROVANA_VIEW_EVENT(Type, Name, slot)                        \
  const Type& TcxCustomGridView::Get##Name() const { return slot; } \
  void TcxCustomGridView::Set##Name(const Type& handler) {          \
    ChangeValue(slot, handler, gcsProperty);                        \
  }

TROVANA_VIEW_EVENT(TNotifyEvent, OnCustomization, FOnCustomization)
TROVANA_VIEW_EVENT(TcxGridViewGetStoredPropertiesEvent, OnGetStoredProperties,
                   FOnGetStoredProperties)
TROVANA_VIEW_EVENT(TcxGridViewGetStoredPropertyValueEvent, OnGetStoredPropertyValue,
                   FOnGetStoredPropertyValue)
TROVANA_VIEW_EVENT(TcxGridViewInitStoredObjectEvent, OnInitStoredObject, FOnInitStoredObject)
TROVANA_VIEW_EVENT(TcxGridViewSetStoredPropertyValueEvent, OnSetStoredPropertyValue,
                   FOnSetStoredPropertyValue)

TROVANA_VIEW_EVENT(TNotifyEvent, OnDblClick, GetSite()->OnDblClick)
TROVANA_VIEW_EVENT(TDragDropEvent, OnDragDrop, GetSite()->OnDragDrop)
TROVANA_VIEW_EVENT(TDragOverEvent, OnDragOver, GetSite()->OnDragOver)
TROVANA_VIEW_EVENT(TEndDragEvent, OnEndDrag, GetSite()->OnEndDrag)
TROVANA_VIEW_EVENT(TKeyEvent, OnKeyDown, GetSite()->OnKeyDown)
TROVANA_VIEW_EVENT(TKeyPressEvent, OnKeyPress, GetSite()->OnKeyPress)
TROVANA_VIEW_EVENT(TKeyEvent, OnKeyUp, GetSite()->OnKeyUp)
TROVANA_VIEW_EVENT(TMouseEvent, OnMouseDown, GetSite()->OnMouseDown)
TROVANA_VIEW_EVENT(TNotifyEvent, OnMouseEnter, GetSite()->OnMouseEnter)
TROVANA_VIEW_EVENT(TNotifyEvent, OnMouseLeave, GetSite()->OnMouseLeave)
TROVANA_VIEW_EVENT(TMouseMoveEvent, OnMouseMove, GetSite()->OnMouseMove)
TROVANA_VIEW_EVENT(TMouseEvent, OnMouseUp, GetSite()->OnMouseUp)
TROVANA_VIEW_EVENT(TMouseWheelEvent, OnMouseWheel, GetSite()->OnMouseWheel)
TROVANA_VIEW_EVENT(TMouseWheelUpDownEvent, OnMouseWheelDown, GetSite()->OnMouseWheelDown)
TROVANA_VIEW_EVENT(TMouseWheelUpDownEvent, OnMouseWheelUp, GetSite()->OnMouseWheelUp)
TROVANA_VIEW_EVENT(TStartDragEvent, OnStartDrag, GetSite()->OnStartDrag)

#undef TROVANA_VIEW_EVENT

}  // namespace trovana::ui
