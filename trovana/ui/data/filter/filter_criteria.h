#pragma once

#include <functional>
#include <string>

#include "trovana/platform/core/event.h"
#include "trovana/platform/core/persistent.h"
#include "trovana/ui/data/filter/criteria_items.h"
#include "trovana/ui/data/filter/filter_value_list.h"

namespace trovana::ui {

// A filter: a tree of conditions that tests records, words itself and can be stored. A descendant
// says what the conditions are linked to and how a record's values are read.
class TcxFilterCriteria : public TPersistent {
  TROVANA_CLASS(TcxFilterCriteria, TPersistent)

 public:
  static constexpr wchar_t kDefaultPercentWildcard = L'%';
  static constexpr wchar_t kDefaultUnderscoreWildcard = L'_';

  static void Publish(PropertyTable<Self>& table);
  void Create() override;

  TcxFilterCriteriaItemList* GetRootList() const { return FRootList.get(); }
  // A null list means the root.
  virtual TcxFilterCriteriaItem* AddCondition(TcxFilterCriteriaItemList* list, TObject* link,
                                              TcxFilterOperatorKind kind, const Variant& operand,
                                              const std::wstring& displayValue);
  // The first condition, depth first, whose stored link is `link`.
  virtual TcxFilterCriteriaItem* FindConditionByLink(TObject* link) const;
  // The first condition, depth first, that passes the test.
  TcxFilterCriteriaItem* FindCondition(
      const std::function<bool(const TcxFilterCriteriaItem&)>& test) const;
  // Also removes the lists that this makes needless.
  void RemoveItemsByItemLink(TObject* link);
  void Clear();
  virtual bool HasNoConditions() const;

  bool RecordPasses(int record) const;
  virtual bool IsNullValue(const Variant& value) const;
  // The form in which a value is compared.
  virtual Variant PrepareValue(Variant value) const;
  // Fixes the ranges of the date conditions.
  virtual void PrepareOperators();

  // OnChanged is raised once, when the last update ends. DropUpdate ends one without a word.
  void BeginUpdate() { ++FLockCount; }
  void EndUpdate();
  void DropUpdate() { --FLockCount; }
  bool IsLocked() const { return FLockCount != 0; }
  virtual void NoteChange();

  TcxFilterCriteriaOptions GetOptions() const { return FOptions; }
  void SetOptions(TcxFilterCriteriaOptions value);
  wchar_t GetPercentWildcard() const { return FPercentWildcard; }
  void SetPercentWildcard(wchar_t value);
  wchar_t GetUnderscoreWildcard() const { return FUnderscoreWildcard; }
  void SetUnderscoreWildcard(wchar_t value);
  // The most entries that a value list takes; 0 for no limit.
  int GetMaxValueListCount() const { return FMaxValueListCount; }
  void SetMaxValueListCount(int value) { FMaxValueListCount = value; }
  bool GetLikeAllowed() const { return FLikeAllowed; }
  void SetLikeAllowed(bool value) { FLikeAllowed = value; }
  virtual void ResetSettings();

  // How the filter text writes dates, and which conditions it writes as plain comparisons.
  const std::wstring& GetDateFormatText() const { return FDateFormatText; }
  void SetDateFormatText(const std::wstring& value);
  bool GetBetweenAsRange() const { return FBetweenAsRange; }
  void SetBetweenAsRange(bool value) { FBetweenAsRange = value; }
  bool GetNotLikeAsNegation() const { return FNotLikeAsNegation; }
  void SetNotLikeAsNegation(bool value) { FNotLikeAsNegation = value; }
  bool GetInListAsOrChain() const { return FInListAsOrChain; }
  void SetInListAsOrChain(bool value) { FInListAsOrChain = value; }

  // The filter as an expression, and in the user's words.
  virtual std::wstring FilterText() const { return BuildFilterText(false); }
  virtual std::wstring FilterCaption() const { return BuildFilterText(true); }
  virtual std::wstring BooleanValueText(const Variant& value) const { return value.ToString(); }
  virtual std::wstring DateValueText(const Variant& value) const;
  virtual void AdjustValueText(const TcxFilterCriteriaItem& condition, const Variant& value,
                               std::wstring& text) const;

  // Conditions are copied and compared through their binary form, so by the ids of their links and,
  // unless ignored, by the names.
  virtual void AssignFrom(const TPersistent* source, bool ignoreNames = false);
  virtual void CopyConditions(const TcxFilterCriteria* source, bool ignoreNames = false);
  virtual void CopyEvents(const TPersistent* source);
  bool SameConditionsAs(const TcxFilterCriteria* source, bool ignoreNames = false) const;

  // The binary form. Reading drops the conditions whose links cannot be found. Version 0 means the
  // current one.
  virtual void ReadFromStream(TStream& stream);
  void WriteToStream(TStream& stream) const { WriteVersionedData(stream, 0); }
  virtual void WriteVersionedData(TStream& stream, int version) const;
  int GetCurrentVersion() const { return FCurrentVersion; }
  void SetCurrentVersion(int value) { FCurrentVersion = value; }
  int GetVersionRead() const { return FVersionRead; }
  int GetVersionWritten() const { return FVersionWritten; }

  // The component form: the published properties and those that a descendant defines.
  virtual void ReadFromComponentStream(TStream& stream);
  virtual void WriteToComponentStream(TStream& stream);
  bool HasStoredData() const;

  virtual int LinkToId(TObject* link) const = 0;
  virtual std::wstring LinkToName(TObject* link) const = 0;
  virtual TObject* IdToLink(int id) const = 0;
  virtual TObject* NameToLink(const std::wstring& name) const = 0;

  virtual ClassRef<TcxFilterCriteriaItem> ConditionClass() const;
  virtual ClassRef<TcxFilterCriteriaItemList> ListClass() const;
  virtual ClassRef<TcxFilterValueList> ValueListClass() const;

  TNotifyEvent OnChanged;

 protected:
  virtual void ApplyPendingChange();
  virtual void NotifyChanged();

  virtual std::wstring BuildFilterText(bool isCaption) const;
  virtual std::wstring ConditionText(const TcxFilterCriteriaItem& condition, bool isCaption) const;
  virtual std::wstring ConditionFieldText(const TcxFilterCriteriaItem& condition,
                                          bool isCaption) const;
  virtual std::wstring ConditionOperatorText(const TcxFilterCriteriaItem& condition,
                                             bool isCaption) const;
  virtual std::wstring ConditionValueText(const TcxFilterCriteriaItem& condition,
                                          bool isCaption) const;

  // TPersistent:
  void Destroy() override;

 private:
  template <typename T>
  void ChangeSetting(T& setting, const T& value);
  bool ListPasses(const TcxFilterCriteriaItemList& list, int record) const;
  bool ConditionPasses(const TcxFilterCriteriaItem& condition, int record) const;
  std::wstring ListText(const TcxFilterCriteriaItemList& list, bool isCaption) const;

  Owned<TcxFilterCriteriaItemList> FRootList;
  TcxFilterCriteriaOptions FOptions;
  std::wstring FDateFormatText;
  wchar_t FPercentWildcard = kDefaultPercentWildcard;
  wchar_t FUnderscoreWildcard = kDefaultUnderscoreWildcard;
  int FMaxValueListCount = 0;
  int FCurrentVersion = kFilterVersionWithIds;
  int FVersionRead = 0;
  mutable int FVersionWritten = 0;
  int FLockCount = 0;
  bool FBetweenAsRange = false;
  bool FNotLikeAsNegation = false;
  bool FInListAsOrChain = false;
  bool FLikeAllowed = true;
  bool FChangePending = false;
  bool FSaving = false;
};

}  // namespace trovana::ui
