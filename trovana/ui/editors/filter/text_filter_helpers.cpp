#include "trovana/ui/editors/filter/text_filter_helpers.h"

#include "trovana/ui/editors/masks/mask_edit.h"

namespace trovana::ui {

ClassRef<TcxCustomEdit> TcxFilterTextEditHelper::GetEditorClass() const {
  return ClassOf<TcxTextEdit>();
}

void TcxFilterTextEditHelper::SetupFilterEditProperties(TcxCustomEditProperties* properties,
                                                        const TcxCustomEditProperties* source,
                                                        bool keepButtons) const {
  TcxCustomFilterEditHelper::SetupFilterEditProperties(properties, source, keepButtons);
  auto* text = As<TcxCustomTextEditProperties>(properties);
  text->SetAutoSelect(true);
  text->SetHideSelection(true);
  text->SetViewStyle(vsNormal);
}

void TcxFilterTextEditHelper::AssignFilterValue(TcxCustomEdit* edit, const TcxCustomEditProperties*,
                                                const Variant& value) const {
  edit->SetEditValue(value);
}

ClassRef<TcxCustomEdit> TcxFilterMaskEditHelper::GetEditorClass() const {
  return ClassOf<TcxMaskEdit>();
}

TcxFilterControlOperatorKinds TcxFilterMaskEditHelper::GetAllowedOperators(
    const TcxCustomEditProperties* properties, TcxValueTypeClass valueType, bool extended) const {
  const auto kinds = TcxFilterTextEditHelper::GetAllowedOperators(properties, valueType, extended);
  const auto* mask = dynamic_cast<const TcxCustomMaskEditProperties*>(properties);
  return mask && mask->IsMasked() ? kinds - fokLike - fokNotLike : kinds;
}

void TcxFilterMaskEditHelper::SetupFilterEditProperties(TcxCustomEditProperties* properties,
                                                        const TcxCustomEditProperties* source,
                                                        bool keepButtons) const {
  TcxFilterTextEditHelper::SetupFilterEditProperties(properties, source, keepButtons);
  auto* mask = As<TcxCustomMaskEditProperties>(properties);
  const auto* sourceMask = dynamic_cast<const TcxCustomMaskEditProperties*>(source);
  if (sourceMask && sourceMask->GetMaskKind() == emkRegExpr) mask->SetMaskKind(emkRegExprEx);
  mask->SetAutoSelect(!mask->IsMasked());
}

}  // namespace trovana::ui
