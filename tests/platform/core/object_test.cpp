#include "trovana/platform/core/object.h"

#include <gmock/gmock.h>
#include <optional>

#include "trovana/platform/core/class_registry.h"
#include "trovana/platform/core/event.h"
#include "trovana/platform/core/scope.h"
#include "trovana/platform/core/set.h"
#include "trovana/platform/core/startup.h"

namespace trovana {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

class IGreeter {
 public:
  virtual int Greet() = 0;

 protected:
  ~IGreeter() = default;
};

class TAnimal : public TObject {
  TROVANA_CLASS(TAnimal, TObject)

 public:
  virtual std::string Sound() const = 0;
  void BeginUpdate() { FLog->push_back("begin"); }
  void EndUpdate() { FLog->push_back("end"); }

  bool Busy = false;

 protected:
  virtual void Create(Log* log, bool fail) {
    FLog = log;
    FLog->push_back("create " + Sound());
    if (fail) throw EInvalidOperation(L"No room");
  }
  void AfterConstruction() override { FLog->push_back("after"); }
  void BeforeDestruction() override { FLog->push_back("before"); }
  void Destroy() override {
    FLog->push_back("destroy " + Sound());
    Free();
    Inherited::Destroy();
  }

 private:
  Log* FLog = nullptr;
};

class TDog : public TAnimal, public IGreeter {
  TROVANA_CLASS(TDog, TAnimal)

 public:
  std::string Sound() const override { return "woof"; }
  int Greet() override { return ++Greetings; }

  int Greetings = 0;
};

TROVANA_DEFINE_CLASS(TAnimal)
TROVANA_DEFINE_CLASS(TDog)

class ObjectTest : public testing::Test {
 protected:
  Owned<TDog> NewDog() { return New<TDog>(&log, false); }

  Log log;
};

TEST_F(ObjectTest, BirthAndDeathReachOverridesOnce) {
  NewDog();
  EXPECT_THAT(log, ElementsAre("create woof", "after", "before", "destroy woof"));
  log.clear();
  EXPECT_THROW(New<TDog>(&log, true), EInvalidOperation);
  EXPECT_THAT(log, ElementsAre("create woof", "destroy woof"));
}

TEST_F(ObjectTest, ClassReferencesMakeAndDescribeDescendants) {
  const ClassRef<TAnimal> dogs = ClassOf<TDog>();
  EXPECT_EQ(dogs->Sound(), "woof");
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(dogs.New(&log, false)->ClassName(), L"TDog");
  EXPECT_TRUE(dogs.InheritsFrom(ClassOf<TAnimal>()));
  EXPECT_FALSE(ClassOf<TAnimal>().Cast<TDog>());
  EXPECT_THROW(ClassOf<TAnimal>().New(&log, false), EAbstractError);
  EXPECT_THROW(ClassRef<TAnimal>().New(&log, false), EInvalidCast);
  EXPECT_THROW(As<TDog>(New<TObject>().get()), EInvalidCast);
}

TEST_F(ObjectTest, LinksClearThemselvesInWhateverOrderTheyCameAndWent) {
  auto dog = NewDog();
  const auto other = NewDog();
  std::vector<Link<TAnimal>> links(5, dog.get());
  const Link<IGreeter> greeter(dog.get());
  links.erase(links.begin() + 2);
  links[0] = other.get();
  EXPECT_EQ(greeter->Greet(), 1);
  dog.reset();
  EXPECT_THAT(links, ElementsAre(other.get(), nullptr, nullptr, nullptr));
  EXPECT_FALSE(greeter);
}

TEST_F(ObjectTest, APinnedObjectIsDestroyedAtOnceButStaysReadable) {
  TDog* dog = NewDog().release();
  const KeepAlive pin(dog);
  dog->Free();
  EXPECT_EQ(log.back(), "destroy woof");
  EXPECT_TRUE(pin.IsFreed());
  EXPECT_EQ(dog->Greetings, 0);
  EXPECT_FALSE(Link(dog));
}

TEST_F(ObjectTest, AFreeInsideDeferringScopesRunsOnceWhenTheLastEnds) {
  auto owner = NewDog();
  TDog* dog = owner.get();
  const Link<TDog> link(dog);
  {
    const DeferFree outer(dog);
    {
      const DeferFree inner(dog);
      owner.reset();
      dog->Free();
      EXPECT_TRUE(inner.IsFreeDeferred());
    }
    EXPECT_TRUE(link);
    EXPECT_EQ(dog->Greet(), 1);
    EXPECT_THAT(log, ElementsAre("create woof", "after"));
  }
  EXPECT_THAT(log, ElementsAre("create woof", "after", "before", "destroy woof"));
  EXPECT_FALSE(link);

  const auto kept = NewDog();
  { const DeferFree unused(kept.get()); }
  EXPECT_EQ(kept->Greet(), 1);
  EXPECT_EQ(log.size(), 6u);
}

// A scope that ends by an exception still runs the Free it held back; one taken on an object
// whose Free has already run holds nothing back and frees nothing again.
TEST_F(ObjectTest, ADeferredFreeRunsWhenAnExceptionLeavesTheScope) {
  TDog* dog = NewDog().release();
  const Link<TDog> link(dog);
  EXPECT_THROW(
      {
        const DeferFree deferral(dog);
        dog->Free();
        throw EInvalidOperation(L"Stopped");
      },
      EInvalidOperation);
  EXPECT_FALSE(link);
  EXPECT_EQ(log.back(), "destroy woof");

  TDog* pinned = NewDog().release();
  const KeepAlive pin(pinned);
  pinned->Free();
  const size_t logged = log.size();
  {
    const DeferFree late(pinned);
    pinned->Free();
    EXPECT_FALSE(late.IsFreeDeferred());
  }
  EXPECT_EQ(log.size(), logged);
  EXPECT_TRUE(pin.IsFreed());
}

TEST_F(ObjectTest, GuardsLeaveAFreedObjectAlone) {
  auto dog = NewDog();
  {
    UpdateLock lock(*dog);
    ScopedValue busy(dog->Busy, true, dog.get());
    dog.reset();
  }
  EXPECT_EQ(log.back(), "destroy woof");
}

TEST_F(ObjectTest, EventsCompareByObjectAndMethod) {
  const auto first = NewDog();
  const auto second = NewDog();
  const Event<int()> greet(first.get(), &TDog::Greet);
  const Event<int()> otherGreet(second.get(), &TDog::Greet);
  EXPECT_TRUE(greet == Event<int()>(first.get(), &TDog::Greet));
  EXPECT_FALSE(greet == otherGreet);
  EXPECT_TRUE(greet.HasSameCode(otherGreet));
  EXPECT_EQ(greet(), 1);
  EXPECT_EQ(second->Greetings, 0);
  EXPECT_EQ(Event<int()>()(), 0);
}

TEST(EventTest, ALambdaOutlivesItsReplacementAndAMove) {
  const std::string text(100, 'x');
  Event<std::string()> event;
  event = [&event, text] {
    event = nullptr;
    return text;
  };
  { const auto taken = std::move(event); }
  EXPECT_EQ(event(), text);
  EXPECT_FALSE(event);
}

TEST(ScopeExitTest, TheFirstExceptionTravelsOnAndTheSecondIsReported) {
  static int reports;
  reports = 0;
  const ExceptionReporter previous = SetExceptionReporter([](const Exception&) { ++reports; });
  const auto run = [](bool bodyFails) {
    ScopeExit guard([] { throw EListError(L"second"); });
    if (bodyFails) throw EConvertError(L"first");
  };
  EXPECT_THROW(run(false), EListError);
  EXPECT_THROW(run(true), EConvertError);
  EXPECT_EQ(reports, 1);
  SetExceptionReporter(previous);
}

TEST_F(ObjectTest, StartupRunsALibraryOnceAndUndoesItInReverse) {
  {
    Startup startup;
    ASSERT_TRUE(startup.Begin("kennel"));
    startup.OnShutdown([this] { log.push_back("first"); });
    startup.RegisterClasses<TDog>();
    startup.OnShutdown([this] { log.push_back("second"); });
    {
      Startup inner;
      EXPECT_FALSE(inner.Begin("kennel"));
      inner.RegisterClasses<TDog>();
    }
    EXPECT_TRUE(ClassRegistry::Find(L"tdog") == ClassOf<TDog>());
  }
  EXPECT_THAT(log, ElementsAre("second", "first"));
  EXPECT_THROW(ClassRegistry::Get(L"TDog"), EClassNotFound);
  EXPECT_TRUE(Startup().Begin("kennel"));
}

// The units' steps cannot capture, so they write to the running test's log.
Log* unitLog = nullptr;
bool leashFails = false;

constinit StartupUnit sKennel{[] { unitLog->push_back("open kennel"); },
                              [] { unitLog->push_back("close kennel"); }};
constinit StartupUnit sBowl{[] { unitLog->push_back("fill bowl"); },
                            [] { unitLog->push_back("empty bowl"); }};
constinit StartupUnit sLeash{[] {
                               if (leashFails) throw EInvalidOperation(L"No leash");
                               unitLog->push_back("find leash");
                             },
                             [] { unitLog->push_back("hang leash"); }};

TEST_F(ObjectTest, StartupUnitsRunWhileAnyGuardHoldsThem) {
  unitLog = &log;
  {
    std::optional<Startup> first(std::in_place);
    Startup second;
    for (Startup* guard : {&*first, &second}) {
      guard->Start(sKennel);
      guard->Start(sBowl);
    }
    EXPECT_THAT(log, ElementsAre("open kennel", "fill bowl"));
    EXPECT_EQ(sKennel.Users(), 2);
    first.reset();  // The guard that started them ends first.
    EXPECT_THAT(log, ElementsAre("open kennel", "fill bowl"));
    EXPECT_EQ(sBowl.Users(), 1);
  }
  EXPECT_THAT(log, ElementsAre("open kennel", "fill bowl", "empty bowl", "close kennel"));
  EXPECT_EQ(sKennel.Users(), 0);

  log.clear();
  {
    Startup again;
    again.Start(sKennel);
  }
  EXPECT_THAT(log, ElementsAre("open kennel", "close kennel"));

  // A unit whose start failed is not stopped, and the next guard starts it.
  log.clear();
  leashFails = true;
  {
    Startup failing;
    EXPECT_THROW(failing.Start(sLeash), EInvalidOperation);
    EXPECT_EQ(sLeash.Users(), 0);
  }
  leashFails = false;
  {
    Startup next;
    next.Start(sLeash);
  }
  EXPECT_THAT(log, ElementsAre("find leash", "hang leash"));
  unitLog = nullptr;
}

TROVANA_ENUM(TPaw, pwFront, pwLeft = 0x10, pwRight, pwLast = 63);

TEST(EnumTest, NamesAndSetsFollowGivenNumbers) {
  EXPECT_EQ(EnumName(pwRight), L"pwRight");
  EXPECT_EQ(EnumFromName<TPaw>(L"PWLAST"), pwLast);
  EXPECT_EQ(EnumFromName<TPaw>(L"pw"), std::nullopt);
  std::vector<TPaw> members;
  for (TPaw paw : Set<TPaw>{pwLast, pwFront, pwLeft} * Set<TPaw>::Range(pwLeft, pwLast)) {
    members.push_back(paw);
  }
  EXPECT_THAT(members, ElementsAre(pwLeft, pwLast));
}

}  // namespace
}  // namespace trovana
