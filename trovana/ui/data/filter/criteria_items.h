// The nodes of a filter's tree.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "trovana/platform/core/object.h"
#include "trovana/platform/core/values/variant.h"
#include "trovana/ui/data/filter/filter_operator.h"
#include "trovana/ui/data/filter/filter_types.h"

namespace trovana {
class TStream;
}

namespace trovana::ui {

// A condition or a list of them. Its parent list owns it; freeing it takes it out of that list.
class TcxCustomFilterCriteriaItem : public TObject {
  TROVANA_CLASS(TcxCustomFilterCriteriaItem, TObject)

 public:
  // Null for the root list.
  TcxFilterCriteriaItemList* GetParent() const { return FParent; }
  virtual TcxFilterCriteria* GetCriteria() const;
  virtual bool IsItemList() const = 0;
  virtual bool IsEmpty() const = 0;

 protected:
  void Destroy() override;
  virtual void Changed();
  virtual void ReadData(TStream& stream) = 0;
  virtual void WriteData(TStream& stream) const = 0;

 private:
  friend class TcxFilterCriteriaItem;
  friend class TcxFilterCriteriaItemList;

  TcxFilterCriteriaItemList* FParent = nullptr;
};

// Conditions and further lists, joined by one Boolean operator.
class TcxFilterCriteriaItemList : public TcxCustomFilterCriteriaItem {
  TROVANA_CLASS(TcxFilterCriteriaItemList, TcxCustomFilterCriteriaItem)

 public:
  virtual void Create(TcxFilterCriteriaItemList* parent, TcxFilterBoolOperatorKind boolOperator);

  TcxFilterBoolOperatorKind GetBoolOperator() const { return FBoolOperator; }
  void SetBoolOperator(TcxFilterBoolOperatorKind value);
  bool IsNegated() const { return FBoolOperator == boNotAnd || FBoolOperator == boNotOr; }
  bool JoinsWithOr() const { return FBoolOperator == boOr || FBoolOperator == boNotOr; }

  int GetCount() const { return static_cast<int>(FItems.size()); }
  // Null outside the list.
  TcxCustomFilterCriteriaItem* GetItem(int index) const;

  TcxFilterCriteriaItem* AddCriteriaItem(TObject* link, TcxFilterOperatorKind kind,
                                         const Variant& operand, const std::wstring& displayValue);
  TcxFilterCriteriaItemList* AddSubList(TcxFilterBoolOperatorKind boolOperator);
  void Clear();

  // TcxCustomFilterCriteriaItem:
  TcxFilterCriteria* GetCriteria() const override;
  bool IsItemList() const override { return true; }
  bool IsEmpty() const override { return FItems.empty(); }

 protected:
  // Gives the item up without freeing it.
  virtual void RemoveItem(TcxCustomFilterCriteriaItem* item);

  // TcxCustomFilterCriteriaItem:
  void Destroy() override;
  void ReadData(TStream& stream) override;
  void WriteData(TStream& stream) const override;

 private:
  friend class TcxCustomFilterCriteriaItem;
  friend class TcxFilterCriteria;

  template <typename Item>
  Item* Append(Owned<Item> item);
  void DissolveIfNeedless();
  int GetDepth() const;
  void ReadItems(TStream& stream, int count);
  void ReadListItem(TStream& stream);

  TcxFilterCriteria* FCriteria = nullptr;  // Of the root list only.
  TcxFilterBoolOperatorKind FBoolOperator = boAnd;
  std::vector<Owned<TcxCustomFilterCriteriaItem>> FItems;
};

// One condition: the value of a linked object, such as a column, tested against an operand.
class TcxFilterCriteriaItem : public TcxCustomFilterCriteriaItem {
  TROVANA_CLASS(TcxFilterCriteriaItem, TcxCustomFilterCriteriaItem)

 public:
  virtual void Create(TcxFilterCriteriaItemList* parent, TObject* link, TcxFilterOperatorKind kind,
                      const Variant& operand, const std::wstring& displayValue);

  virtual TObject* GetLinkedObject() const { return FLinkedObject; }
  virtual void SetLinkedObject(TObject* value) { FLinkedObject = value; }
  // The link as stored, whatever a descendant shows in its place.
  TObject* GetStoredLink() const { return FLinkedObject; }

  TcxFilterOperatorKind GetTestKind() const { return FTestKind; }
  void SetTestKind(TcxFilterOperatorKind value);
  // A single value, a between pair or a value list. A value that compares equal is not taken.
  const Variant& GetOperand() const { return FOperand; }
  void SetOperand(const Variant& value);
  // The operand as the user sees it.
  const std::wstring& GetDisplayValue() const { return FDisplayValue; }
  void SetDisplayValue(const std::wstring& value);

  TcxFilterOperator* GetTestOperator() const { return FTestOperator.get(); }
  virtual ClassRef<TcxFilterOperator> GetFilterOperatorClass() const;
  virtual bool IsNullValue(const Variant& value) const;

  virtual Variant RecordValue(int record) const = 0;
  virtual std::wstring LinkCaption() const = 0;
  virtual std::wstring LinkName() const = 0;
  virtual std::wstring CaptionValueText() const;
  virtual std::wstring ValueText(bool isCaption) const;

  // TcxCustomFilterCriteriaItem:
  bool IsItemList() const override { return false; }
  bool IsEmpty() const override { return GetLinkedObject() == nullptr; }

 protected:
  virtual void RebuildOperator();

  // TcxCustomFilterCriteriaItem:
  void ReadData(TStream& stream) override;
  void WriteData(TStream& stream) const override;

 private:
  friend class TcxFilterCriteria;

  void FillBlankDisplayText();
  TObject* ResolveLink(const std::wstring& name, int id) const;

  TObject* FLinkedObject = nullptr;
  TcxFilterOperatorKind FTestKind = okEqual;
  Variant FOperand;
  std::wstring FDisplayValue;
  Owned<TcxFilterOperator> FTestOperator;

  // The operand as the criteria last prepared it, and the options that it had then.
  mutable Variant FPreparedOperand;
  mutable std::optional<TcxFilterCriteriaOptions> FPreparedOptions;
};

}  // namespace trovana::ui
