#include "trovana/ui/editors/masks/reg_expr_parser_item.h"

#include <algorithm>

namespace trovana::ui {

std::unique_ptr<TcxRegExprParserItem> TcxRegExprParserSimpleItem::Duplicate() const {
  return std::make_unique<TcxRegExprParserSimpleItem>(FState.GetItem()->Duplicate(),
                                                      GetQuantifier());
}

void TcxRegExprParserSimpleItem::LinkStates() {
  if (AllowsMany()) FState.Link(FState);
}

void TcxRegExprParserBlockItem::Measure() {
  FSize = FDepth = 1;
  for (const TcxRegExprParserAlt& alt : FAlts) {
    for (const auto& item : alt) {
      FSize += item->GetSize();
      FDepth = std::max(FDepth, item->GetDepth() + 1);
    }
  }
}

bool TcxRegExprParserBlockItem::CanMatchEmpty() const {
  const auto allCanMatchEmpty = [](const TcxRegExprParserAlt& alt) {
    return std::all_of(alt.begin(), alt.end(), [](auto& item) { return item->CanMatchEmpty(); });
  };
  return AllowsNone() || std::any_of(FAlts.begin(), FAlts.end(), allCanMatchEmpty);
}

std::unique_ptr<TcxRegExprParserItem> TcxRegExprParserBlockItem::Duplicate() const {
  auto copy = std::make_unique<TcxRegExprParserBlockItem>(GetQuantifier());
  for (const TcxRegExprParserAlt& alt : FAlts) {
    TcxRegExprParserAlt& copied = copy->AddAlt();
    for (const auto& item : alt) copied.push_back(item->Duplicate());
  }
  copy->FSize = FSize;
  copy->FDepth = FDepth;
  return copy;
}

void TcxRegExprParserBlockItem::MarkFinal() {
  for (const TcxRegExprParserAlt& alt : FAlts) ui::MarkFinal(alt);
}

void TcxRegExprParserBlockItem::LinkStates() {
  for (const TcxRegExprParserAlt& alt : FAlts) {
    FStart.LinkAll(FirstStatesOf(alt));
    LinkAlt(alt);
    for (auto item = alt.rbegin(); item != alt.rend(); ++item) {
      (*item)->GetExitState().Link(FFinish);
      if (!(*item)->AllowsNone()) break;
    }
  }
  if (std::any_of(FAlts.begin(), FAlts.end(), [](auto& alt) { return ui::AllowsNone(alt); }))
    FStart.Link(FFinish);
  if (AllowsMany()) FFinish.Link(FStart);
}

TcxRegExprStates FirstStatesOf(const TcxRegExprParserAlt& alt) {
  TcxRegExprStates states;
  for (const auto& item : alt) {
    states.Append(item->GetEntryState());
    if (!item->AllowsNone()) break;
  }
  return states;
}

bool AllowsNone(const TcxRegExprParserAlt& alt) {
  return std::all_of(alt.begin(), alt.end(), [](auto& item) { return item->AllowsNone(); });
}

void LinkAlt(const TcxRegExprParserAlt& alt) {
  for (auto item = alt.begin(); item != alt.end(); ++item) {
    (*item)->LinkStates();
    for (auto next = item + 1; next != alt.end(); ++next) {
      (*item)->GetExitState().Link((*next)->GetEntryState());
      if (!(*next)->AllowsNone()) break;
    }
  }
}

void MarkFinal(const TcxRegExprParserAlt& alt) {
  for (auto item = alt.rbegin(); item != alt.rend(); ++item) {
    (*item)->MarkFinal();
    if (!(*item)->AllowsNone()) break;
  }
}

}  // namespace trovana::ui
