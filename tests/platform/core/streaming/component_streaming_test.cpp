#include "trovana/platform/core/streaming/component_streaming.h"

#include <gmock/gmock.h>

#include <functional>
#include <limits>

#include "tests/support/mutator.h"
#include "trovana/platform/core/collection.h"
#include "trovana/platform/core/component.h"
#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/startup.h"
#include "trovana/platform/core/streaming/filer.h"
#include "trovana/platform/core/streaming/form_data.h"
#include "trovana/platform/core/text/string_list.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/values/bcd.h"
#include "trovana/platform/core/values/sql_time_stamp.h"

namespace trovana {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TROVANA_ENUM(TEdge, edLeft, edTop, edRight);

class TColumn : public TCollectionItem {
  TROVANA_CLASS(TColumn, TCollectionItem)

 public:
  int Width = 0;
  TComponent* Source = nullptr;

 private:
  static void Publish(PropertyTable<Self>& table) {
    table.Add("Width", &Self::Width).Default(0);
    table.Add("Source", &Self::Source);
  }
};

// Has a property of every kind, and children that its form owns.
class TWidget : public TComponent {
  TROVANA_CLASS(TWidget, TComponent)

 public:
  TStrings* GetLines() const { return FLines.get(); }
  TCollection* GetColumns() const { return FColumns.get(); }

  TComponent* GetParentComponent() const override { return FParent; }
  void SetParentComponent(TComponent* parent) override {
    if (FParent) std::erase(FParent->FChildren, this);
    FParent = As<TWidget>(parent);
    if (FParent) FParent->FChildren.push_back(this);
  }
  std::vector<TComponent*> GetChildren(TComponent*) override { return FChildren; }
  void SetChildOrder(TComponent* child, int order) override {
    MoveItemTo(FChildren, IndexOfItem(FChildren, child), order);
  }

  void DefineProperties(TFiler& filer) override {
    filer.DefineProperty(L"OldCount", [this](TReader& reader) {
      Count = reader.NextValue() == vaString ? StrToInt(reader.ReadString()) : reader.ReadInteger();
    });
    const auto* ancestor = As<TWidget>(filer.GetAncestor());
    filer.DefineBinaryProperty(
        L"Data", [this](TStream& stream) { Data = stream.ReadRest(); },
        [this](TStream& stream) { stream.WriteBytes(Data); },
        Data != (ancestor ? ancestor->Data : TBytes()));
  }

  void Loaded() override {
    Inherited::Loaded();
    TWidget* form = GetOwner() && FParent ? As<TWidget>(GetOwner()) : this;
    form->LoadLog.push_back(GetName() + (Buddy ? L">" + Buddy->GetName() : L""));
  }

  void CountClick(TObject*) { ++Count; }

  std::wstring Title;
  uint8_t Count = 0;
  double Ratio = 0;
  wchar_t Mark = L'*';
  bool Active = true;
  TEdge Edge = edLeft;
  Set<TEdge> Edges = edLeft;
  Variant Value;
  TComponent* Buddy = nullptr;
  TNotifyEvent OnClick;
  Event<void(int)> OnScroll;
  TBytes Data;
  bool BornLoading = false;
  std::vector<std::wstring> LoadLog;

 protected:
  void Create(TComponent* owner) override {
    Inherited::Create(owner);
    BornLoading = IsLoading();
  }
  void Destroy() override {
    SetParentComponent(nullptr);
    Inherited::Destroy();
  }

 private:
  static void Publish(PropertyTable<Self>& table) {
    table.Add("Title", &Self::Title);
    table.Add("Count", &Self::Count).Default(0);
    table.Add("Ratio", &Self::Ratio).Default(0);
    table.Add("Mark", &Self::Mark).Default(L'*');
    table.Add("Active", &Self::Active).Default(true);
    table.Add("Edge", &Self::Edge).Default(edLeft);
    table.Add("Edges", &Self::Edges).Default({edLeft});
    table.Add("Value", &Self::Value);
    table.Add("Buddy", &Self::Buddy);
    table.Add("Lines", &Self::GetLines);
    table.Add("Columns", &Self::GetColumns).Stored(&Self::HasColumns);
    table.Add("OnClick", &Self::OnClick);
    table.Add("OnScroll", &Self::OnScroll);
    table.AddMethod("CountClick", &Self::CountClick);
  }

  bool HasColumns() const { return FColumns->GetCount() > 0; }

  Owned<TStringList> FLines = New<TStringList>();
  Owned<TCollection> FColumns = New<TCollection>(ClassOf<TColumn>());
  Link<TWidget> FParent;
  std::vector<TComponent*> FChildren;
};

class TBaseBoard : public TWidget {
  TROVANA_CLASS(TBaseBoard, TWidget)
};

class TDerivedBoard : public TBaseBoard {
  TROVANA_CLASS(TDerivedBoard, TBaseBoard)
};

TROVANA_DEFINE_CLASS(TColumn)
TROVANA_DEFINE_CLASS(TWidget)
TROVANA_DEFINE_CLASS(TBaseBoard)
TROVANA_DEFINE_CLASS(TDerivedBoard)

constexpr std::wstring_view kForm =
    LR"(object Form: TWidget
  Title = 'It''s'#13#10'late'
  Ratio = 2.0
  Buddy = Inner
  Lines.Strings = (
    'one'
    '')
  object Outer: TWidget
    Tag = -5
    Mark = #0
    Active = False
    Edge = edRight
    Edges = [edTop, edRight]
    Value = (
      Date
      45000.5)
    Columns = <
      item
        Width = 80
        Source = Last
      end
      item
      end>
    OnClick = CountClick
    Data = {00FF}
    object Inner: TWidget
      Edges = []
      Buddy = Form
    end
  end
  object Last: TWidget
  end
end
)";

class StreamingTest : public testing::Test {
 protected:
  StreamingTest() { startup.RegisterClasses<TWidget, TColumn>(); }

  static Owned<TWidget> Load(std::wstring_view text) {
    auto form = New<TWidget>(nullptr);
    LoadComponentFromText(text, *form);
    return form;
  }

  static TWidget& Child(const Owned<TWidget>& form, const wchar_t* name) {
    return *As<TWidget>(form->FindComponent(name));
  }

  Startup startup;
};

TEST_F(StreamingTest, LoadsEveryKindOfPropertyAndWritesItBackEqual) {
  const auto form = Load(kForm);
  const TWidget& outer = Child(form, L"Outer");
  EXPECT_EQ(form->Title, L"It's\r\nlate");
  EXPECT_EQ(Child(form, L"Inner").GetParentComponent(), &outer);
  EXPECT_EQ(As<TColumn>(outer.GetColumns()->GetItem(0))->Source, &Child(form, L"Last"));
  EXPECT_THAT(outer.Data, ElementsAre(0, 255));
  EXPECT_EQ(ComponentToText(*form), kForm);
  outer.OnClick(nullptr);
  EXPECT_EQ(form->Count, 1);
}

TEST_F(StreamingTest, LoadedComesAfterReferencesAndToChildrenFirst) {
  const auto form = Load(kForm);
  EXPECT_THAT(form->LoadLog, ElementsAre(L"Inner>Form", L"Outer", L"Last", L"Form>Inner"));
  EXPECT_TRUE(Child(form, L"Last").BornLoading);
  EXPECT_TRUE(Child(form, L"Last").GetComponentState().IsEmpty());
  EXPECT_TRUE(form->GetComponentState().IsEmpty());
}

TEST_F(StreamingTest, TheBinaryFormHoldsTheSameAndLeavesWhatFollows) {
  TMemoryStream stream;
  WriteComponent(stream, *Load(kForm));
  stream.WriteChars("rest");
  stream.SetPosition(0);
  const auto copy = New<TWidget>(nullptr);
  ReadComponent(stream, *copy);
  EXPECT_EQ(ComponentToText(*copy), kForm);
  EXPECT_EQ(stream.GetRemaining(), 4);
}

TEST_F(StreamingTest, ReadsWhatPeopleWrite) {
  const auto form = Load(
      L"OBJECT TWidget // No name.\r\n title='a' +\n'b' ratio=3 count=$10 edge=EDTOP\n"
      L"Columns=<item end> Columns=<item Width=+2 end> end");
  EXPECT_EQ(form->Title, L"ab");
  EXPECT_EQ(form->Ratio, 3);
  EXPECT_EQ(form->Count, 16);
  EXPECT_EQ(form->Edge, edTop);
  EXPECT_EQ(form->GetColumns()->GetCount(), 1);
  EXPECT_EQ(Load(L"object TWidget OldCount = '7' end")->Count, 7);
}

TEST_F(StreamingTest, VariantsKeepTheirTypeAndValue) {
  const Variant values[] = {
      Variant::Null(),
      true,
      uint8_t{200},
      int64_t{1},
      UINT64_MAX,
      0.1f,
      1e300,
      std::numeric_limits<double>::infinity(),
      Currency{INT64_MIN},
      std::wstring(63, L'x') + L"\xD83D\xDE00'\xD800",
      Variant::WideString(L""),
      Variant::AnsiString(std::string(40, '\x81')),
      Variant::ByteArray("ab"),
      Variant(StrToBcd(L"123456789012345678901234567890")),
      Variant(DateTimeToSQLTimeStamp(45000.25)),
      Variant::Array({L"a", std::numeric_limits<double>::infinity(), {}, Variant::Array({})}, -1),
  };
  const auto form = New<TWidget>(nullptr);
  for (const Variant& value : values) {
    form->Value = value;
    const std::wstring text = ComponentToText(*form);
    EXPECT_TRUE(Load(Utf8ToWide(WideToUtf8(text)))->Value.IsIdenticalTo(value)) << text;
  }
}

TEST_F(StreamingTest, LeavesOutWhatHasNoNameOrIsTransient) {
  const auto form = Load(L"object Form: TWidget object Helper: TWidget end end");
  const auto stranger = New<TComponent>(nullptr);
  Child(form, L"Helper").SetComponentStyle(csTransient);
  form->OnClick = [](TObject*) {};
  form->Buddy = stranger.get();
  EXPECT_EQ(ComponentToText(*form), L"object Form: TWidget\nend\n");
}

TEST_F(StreamingTest, FormsOfOneOwnerGetTheirOwnNamesAndSeeEachOther) {
  const auto application = New<TComponent>(nullptr);
  auto* first = NewIn<TWidget>(application.get());
  auto* second = NewIn<TWidget>(application.get());
  LoadComponentFromText(kForm, *first);
  LoadComponentFromText(kForm, *second);
  EXPECT_EQ(second->GetName(), L"Form_1");
  EXPECT_EQ(As<TWidget>(second->Buddy)->Buddy, second);

  constexpr wchar_t kOther[] = L"object Other: TWidget\n  Buddy = Form_1.Last\nend\n";
  auto* other = NewIn<TWidget>(application.get());
  LoadComponentFromText(kOther, *other);
  EXPECT_EQ(other->Buddy, second->FindComponent(L"Last"));
  EXPECT_EQ(ComponentToText(*other), kOther);
}

TEST_F(StreamingTest, ADescendantStoresOnlyItsDifferences) {
  const auto ancestor = Load(kForm);
  const auto descendant = Load(kForm);
  EXPECT_EQ(ComponentToText(*descendant, ancestor.get()), L"inherited Form: TWidget\nend\n");

  descendant->Ratio = 0;
  descendant->GetLines()->Clear();
  Child(descendant, L"Outer").OnClick = nullptr;
  Child(descendant, L"Inner").Buddy = nullptr;
  auto* added = NewIn<TWidget>(descendant.get());
  added->SetName(L"Added");
  added->SetParentComponent(descendant.get());
  descendant->SetChildOrder(added, 0);
  const std::wstring differences = ComponentToText(*descendant, ancestor.get());
  EXPECT_EQ(differences,
            LR"(inherited Form: TWidget
  Ratio = 0.0
  Lines.Strings = ()
  object Added: TWidget [0]
  end
  inherited Outer: TWidget [1]
    OnClick = nil
    inherited Inner: TWidget
      Buddy = nil
    end
  end
  inherited Last: TWidget [2]
  end
end
)");
  LoadComponentFromText(differences, *ancestor);
  EXPECT_EQ(ComponentToText(*ancestor), ComponentToText(*descendant));
}

TEST_F(StreamingTest, ResourcesLoadAncestorsFirstWithOneLoaded) {
  const Owned<TWidget> board = New<TDerivedBoard>(nullptr);
  ASSERT_TRUE(LoadComponentResources(*board));
  EXPECT_EQ(board->Title, L"D\xE9riv\xE9");
  EXPECT_EQ(board->Count, 1);
  EXPECT_THAT(board->LoadLog, ElementsAre(L"First>Second", L"Second", L"Board"));
  EXPECT_TRUE(Child(board, L"First").GetComponentState().Contains(csAncestor));
  EXPECT_FALSE(LoadComponentResources(*New<TWidget>(nullptr)));
}

TEST_F(StreamingTest, AnErrorNamesThePlaceAndLeavesNoChildBehind) {
  const struct {
    std::wstring body;
    const char* message;
  } cases[] = {
      {L"Size = 1", "Kid.Size (line 3): TWidget has no property Size"},
      {L"Count = 256", "Kid.Count (line 3): Invalid value '256'"},
      {L"Title = 1", "Expected a string but found an integer"},
      {L"Edges = [edNone]", "Invalid value 'edNone'"},
      {L"Buddy = Nobody", "Kid.Buddy (line 3): There is no component Nobody"},
      {L"Buddy.Tag = 1", "Buddy holds no object"},
      {L"Lines = <>", "not a collection"},
      {L"Columns = <item end\nitem Width = 'x' end>", "Kid.Columns[1].Width (line 4)"},
      {L"OnClick = Missing", "publishes no method Missing"},
      {L"OnScroll = CountClick", "other parameters"},
      {L"object X: TUnknown end", "X (line 3): Class TUnknown not found"},
      {L"object X: TColumn end", "not a component"},
      {L"object Kid: TWidget end", "already exists"},
      {L"inherited X: TWidget end", "no such component"},
      {L"inherited Kid: TWidget end", "cannot contain itself"},
      {L"Title = 'open", "Line 3 of the form text: the string is not closed"},
      {L"Data = {0}", "Line 3 of the form text: a hexadecimal digit"},
      {L"Value = " + std::wstring(100'000, L'('), "nested too deeply"},
  };
  for (const auto& [body, message] : cases) {
    const auto form = New<TWidget>(nullptr);
    const std::wstring text = L"object Form: TWidget\nobject Kid: TWidget\n" + body + L"\nend end";
    EXPECT_THAT([&] { LoadComponentFromText(text, *form); },
                testing::ThrowsMessage<EReadError>(HasSubstr(message)));
    EXPECT_EQ(form->GetComponentCount(), 0) << message;
    EXPECT_TRUE(form->GetComponentState().IsEmpty()) << message;
  }
}

TEST_F(StreamingTest, DamagedDataGivesAReadErrorOrAForm) {
  constexpr int kCopies = 2000;
  int refused = 0;
  const auto load = [&](const auto& parse) {
    try {
      const auto form = New<TWidget>(nullptr);
      LoadComponent(parse(), *form);
      ComponentToText(*form);
    } catch (const EReadError&) {
      ++refused;
    }
  };
  test::FeedDamagedCopies(
      kForm, kCopies, [&](const std::wstring& text) { load([&] { return ParseFormText(text); }); });
  TMemoryStream binary;
  WriteFormBinary(binary, ParseFormText(kForm));
  test::FeedDamagedCopies(binary.GetBytes(), kCopies,
                          [&](const TBytes& bytes) { load([&] { return ParseForm(bytes); }); });
  EXPECT_GT(refused, kCopies);
}

TFormObject ThroughBinary(const TFormObject& form) {
  TMemoryStream stream;
  WriteFormBinary(stream, form);
  stream.SetPosition(0);
  return ReadFormBinary(stream);
}

// A form that the binary reader takes must also survive as text.
void ExpectTextHolds(const TFormObject& form) {
  const std::wstring text = FormToText(form);
  EXPECT_NO_THROW(EXPECT_EQ(FormToText(ParseFormText(text)), text)) << text;
}

constexpr std::wstring_view kNamesForm =
    LR"(object Form: TWidget
  Font.Name = 'x'
  Edge = edTop
  Edges = [edTop]
  Columns = <item Width = 1 end>
  object Kid: TWidget [0]
  end
end
)";

TEST_F(StreamingTest, TheBinaryFormRefusesWhatTheTextFormCannotHold) {
  const auto firstItem = [](TFormObject& form) -> TFormProperty& {
    return std::get<TFormValue::Collection>(form.Properties[3].Value.Data)[0][0];
  };
  const auto identOf = [](TFormObject& form, int index) -> TFormValue::Ident& {
    return std::get<TFormValue::Ident>(form.Properties[index].Value.Data);
  };
  const auto setOf = [](TFormObject& form, int index) -> TFormValue::Set& {
    return std::get<TFormValue::Set>(form.Properties[index].Value.Data);
  };
  const struct {
    std::function<void(TFormObject&)> damage;
    const char* message;
  } cases[] = {
      {[](TFormObject& form) { form.Name = L"1st"; }, "Not a name: '1st'"},
      {[](TFormObject& form) { form.Children[0].Name = L"Kid 2"; }, "Not a name: 'Kid 2'"},
      {[](TFormObject& form) { form.Children[0].Name = L".Kid"; }, "Not a name: '.Kid'"},
      {[](TFormObject& form) { form.Properties[0].Path = L""; }, "Not a name: ''"},
      {[](TFormObject& form) { form.Properties[0].Path = L"Font Name"; },
       "Not a name: 'Font Name'"},
      {[](TFormObject& form) { form.Properties[1].Path = L"Edge="; }, "Not a name: 'Edge='"},
      {[&](TFormObject& form) { firstItem(form).Path = L"Wi'dth"; }, "Not a name: 'Wi''dth'"},
      {[](TFormObject& form) { form.Children[0].ClassName += L'\0'; }, "Not a name: 'TWidget"},
      {[](TFormObject& form) { form.ClassName = L""; }, "Not a name: ''"},
      {[&](TFormObject& form) { identOf(form, 1).Name = L"2"; }, "Not a name: '2'"},
      {[&](TFormObject& form) { setOf(form, 2)[0].Name = L"ed Top"; }, "Not a name: 'ed Top'"},
      {[](TFormObject& form) { form.Children[0].Order = -2; }, "No child has the place -2"},
      {[](TFormObject& form) { form.Children[0].Order = INT32_MIN; }, "No child has the place"},
  };
  for (const auto& [damage, message] : cases) {
    TFormObject form = ParseFormText(kNamesForm);
    damage(form);
    EXPECT_THAT([&] { ThroughBinary(form); },
                testing::ThrowsMessage<EReadError>(HasSubstr(message)))
        << message;
  }
}

TEST_F(StreamingTest, TheBinaryFormKeepsWhatTheTextFormHolds) {
  const std::function<void(TFormObject&)> changes[] = {
      [](TFormObject&) {},
      [](TFormObject& form) { form.Name.clear(); },
      [](TFormObject& form) { form.Children[0].Name = L"_K\xF6rper2"; },
      [](TFormObject& form) { form.Properties[0].Path = L"Font.Style.Name"; },
      [](TFormObject& form) { form.Properties[0].Path = L"end"; },
      [](TFormObject& form) { form.Properties[0].Path = L"Font."; },
      [](TFormObject& form) { form.Children[0].Order = TFormObject::kNoOrder; },
      [](TFormObject& form) { form.Children[0].Order = INT32_MAX; },
  };
  for (const auto& change : changes) {
    TFormObject form = ParseFormText(kNamesForm);
    change(form);
    const TFormObject read = ThroughBinary(form);
    EXPECT_EQ(FormToText(read), FormToText(form));
    ExpectTextHolds(read);
  }
}

TEST_F(StreamingTest, ADamagedBinaryFormThatReadsAlsoReadsAsText) {
  TMemoryStream binary;
  WriteFormBinary(binary, ParseFormText(kForm));
  test::FeedDamagedCopies(binary.GetBytes(), 2000, [&](const TBytes& bytes) {
    TViewStream stream(bytes);
    TFormObject form;
    try {
      form = ReadFormBinary(stream);
    } catch (const EReadError&) {
      return;
    }
    ExpectTextHolds(form);
  });
}

Owned<TWidget> LoadedFromText(TComponent& component) {
  auto copy = New<TWidget>(nullptr);
  LoadComponentFromText(ComponentToText(component), *copy);
  return copy;
}

// Written in the binary form, converted to text and back, and read.
Owned<TWidget> LoadedThroughBothForms(TComponent& component) {
  TMemoryStream binary;
  WriteComponent(binary, component);
  binary.SetPosition(0);
  TMemoryStream converted;
  WriteFormBinary(converted, ParseFormText(FormToText(ReadFormBinary(binary))));
  converted.SetPosition(0);
  auto copy = New<TWidget>(nullptr);
  ReadComponent(converted, *copy);
  return copy;
}

TEST_F(StreamingTest, ReferencesToComponentsNamedTrueOrFalseReadBack) {
  const struct {
    const wchar_t* root;
    const wchar_t* kid;
  } cases[] = {{L"Form", L"True"}, {L"True", L"false"}, {L"FALSE", L"tRUE"}};
  for (const auto& [rootName, kidName] : cases) {
    const auto form = New<TWidget>(nullptr);
    form->SetName(rootName);
    auto* kid = NewIn<TWidget>(form.get());
    kid->SetName(kidName);
    kid->SetParentComponent(form.get());
    form->Buddy = kid;
    kid->Buddy = form.get();
    As<TColumn>(form->GetColumns()->Add())->Source = kid;
    const std::wstring text = ComponentToText(*form);
    for (const auto& load : {LoadedFromText, LoadedThroughBothForms}) {
      Owned<TWidget> copy;
      ASSERT_NO_THROW(copy = load(*form)) << text;
      const auto* copiedKid = As<TWidget>(copy->FindComponent(kidName));
      ASSERT_TRUE(copiedKid) << text;
      EXPECT_EQ(copy->Buddy, copiedKid) << text;
      EXPECT_EQ(copiedKid->Buddy, copy.get()) << text;
      EXPECT_EQ(ComponentToText(*copy), text);
    }
  }
}

// The deepest level that the readers take: an object's properties and children are a level below
// it, and so is what each set, list or collection holds.
constexpr int kDeepestLevel = 200;

// A chain of widgets, each the parent of the next, this many levels below the root.
Owned<TWidget> WidgetChain(int levels) {
  auto root = New<TWidget>(nullptr);
  root->SetName(L"Root");
  TWidget* parent = root.get();
  for (int level = 1; level <= levels; ++level) {
    auto* child = NewIn<TWidget>(root.get());
    child->SetName(Format(L"Level%d", level));
    child->SetParentComponent(parent);
    parent = child;
  }
  return root;
}

TEST_F(StreamingTest, BothFormsReadTreesAsDeepAsTheBinaryReaderTakes) {
  constexpr int kDeepestChild = kDeepestLevel - 1;
  for (const int levels : {150, kDeepestChild}) {
    const auto tree = WidgetChain(levels);
    const std::wstring text = ComponentToText(*tree);
    for (const auto& load : {LoadedFromText, LoadedThroughBothForms}) {
      Owned<TWidget> copy;
      ASSERT_NO_THROW(copy = load(*tree)) << levels;
      EXPECT_EQ(ComponentToText(*copy), text);
    }
  }
  const auto tooDeep = WidgetChain(kDeepestChild + 1);
  TMemoryStream binary;
  WriteComponent(binary, *tooDeep);
  binary.SetPosition(0);
  EXPECT_THAT([&] { ReadComponent(binary, *New<TWidget>(nullptr)); },
              testing::ThrowsMessage<EReadError>(HasSubstr("nested too deeply")));
  EXPECT_THAT(
      [&] { LoadedFromText(*tooDeep); },
      testing::ThrowsMessage<EReadError>(HasSubstr("Line " + std::to_string(kDeepestLevel + 1) +
                                                   " of the form text: nested too deeply")));
}

// Lists around a set: so many sets and lists, each inside the one before.
TFormValue NestedLists(int levels) {
  TFormValue value{TFormValue::Set{{L"edTop"}}};
  for (int level = 1; level < levels; ++level) {
    TFormValue::List list;
    list.push_back(std::move(value));
    value = {std::move(list)};
  }
  return value;
}

// Collections, each in the only item of the one before.
TFormValue NestedCollections(int levels) {
  TFormValue value{int64_t{1}};
  for (int level = 0; level < levels; ++level) {
    TFormValue::Collection items(1);
    items[0].push_back({L"Width", std::move(value)});
    value = {std::move(items)};
  }
  return value;
}

TEST_F(StreamingTest, ValuesNestAsDeeplyAsTheReadersTake) {
  // The root's properties are the first level, and the outermost value holds the second.
  constexpr int kDeepestValue = kDeepestLevel - 1;
  const auto formHolding = [](TFormValue value) {
    TFormObject form;
    form.ClassName = L"TWidget";
    form.Properties.push_back({L"Value", std::move(value)});
    return form;
  };
  const auto tooDeep = testing::ThrowsMessage<EReadError>(HasSubstr("nested too deeply"));
  const struct {
    const char* what;
    TFormValue (*nest)(int levels);
  } cases[] = {{"lists", NestedLists}, {"collections", NestedCollections}};
  for (const auto& [what, nest] : cases) {
    const TFormObject deepest = formHolding(nest(kDeepestValue));
    const std::wstring text = FormToText(deepest);
    EXPECT_EQ(FormToText(ParseFormText(text)), text) << what;
    EXPECT_EQ(FormToText(ThroughBinary(deepest)), text) << what;

    const TFormObject past = formHolding(nest(kDeepestValue + 1));
    EXPECT_THAT([&] { ParseFormText(FormToText(past)); }, tooDeep) << what;
    EXPECT_THAT([&] { ThroughBinary(past); }, tooDeep) << what;
  }
}

}  // namespace
}  // namespace trovana
