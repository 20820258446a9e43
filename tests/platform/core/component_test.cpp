#include "trovana/platform/core/component.h"

#include <gtest/gtest.h>

#include "trovana/platform/core/exceptions.h"

namespace trovana {
namespace {

class TListener : public TComponent {
  TROVANA_CLASS(TListener, TComponent)

 public:
  void Notification(TComponent* component, TOperation operation) override {
    Inherited::Notification(component, operation);
    if (operation == opRemove) OnRemove(component);
  }

  Event<void(TComponent*)> OnRemove;
};

TROVANA_DEFINE_CLASS(TListener)

TEST(ComponentTest, NamesAreIdentifiersUniqueWithinTheOwner) {
  const auto owner = New<TComponent>(nullptr);
  TComponent* first = NewIn<TComponent>(owner.get());
  TComponent* second = NewIn<TComponent>(owner.get());
  first->SetName(L"Edit1");
  first->SetName(L"EDIT1");
  for (const wchar_t* name : {L"edit1", L"1st", L"a.b", L"a b"}) {
    EXPECT_THROW(second->SetName(name), EComponentError) << name;
  }
  EXPECT_EQ(owner->FindComponent(L"eDiT1"), first);
  EXPECT_EQ(owner->FindComponent(L""), nullptr);

  const auto stranger = New<TComponent>(nullptr);
  stranger->SetName(L"Edit1");
  EXPECT_THROW(owner->InsertComponent(stranger.get()), EComponentError);
  EXPECT_EQ(stranger->GetOwner(), nullptr);
}

TEST(ComponentTest, AnOwnerFreesWhatItStillOwnsLastFirst) {
  auto owner = New<TListener>(nullptr);
  const auto heir = New<TComponent>(nullptr);
  TComponent* first = NewIn<TComponent>(owner.get());
  TComponent* last = NewIn<TComponent>(owner.get());
  const Link moved(NewIn<TComponent>(owner.get()));
  heir->InsertComponent(moved);
  std::vector<TComponent*> removed;
  owner->OnRemove = [&](TComponent* component) {
    removed.push_back(component);
    EXPECT_TRUE(first->IsDestroying());
  };
  owner.reset();
  EXPECT_EQ(removed, (std::vector{last, first}));
  EXPECT_TRUE(moved);
}

TEST(ComponentTest, FreeNotificationWorksBothWaysUntilRemoved) {
  const auto listener = New<TListener>(nullptr);
  int heard = 0;
  listener->OnRemove = [&](TComponent*) { ++heard; };
  New<TComponent>(nullptr)->FreeNotification(listener.get());
  listener->FreeNotification(New<TComponent>(nullptr).get());
  EXPECT_EQ(heard, 2);

  auto dropped = New<TComponent>(nullptr);
  dropped->FreeNotification(listener.get());
  dropped->RemoveFreeNotification(listener.get());
  dropped.reset();
  EXPECT_EQ(heard, 2);
}

TEST(ComponentTest, AListenerMayFreeItsSiblingsOrItsOwner) {
  for (const bool freesOwner : {false, true}) {
    const auto application = New<TComponent>(nullptr);
    const Link owner(NewIn<TComponent>(application.get()));
    const Link sibling(NewIn<TComponent>(owner));
    auto* listener = NewIn<TListener>(owner);
    listener->OnRemove = [&](TComponent*) {
      listener->OnRemove = nullptr;
      (freesOwner ? owner : sibling)->Free();
    };
    NewIn<TComponent>(application.get())->Free();
    EXPECT_FALSE(sibling);
    EXPECT_EQ(!owner, freesOwner);
  }
}

TEST(ComponentTest, AWatcherThatComesDuringDestructionIsStillTold) {
  const auto owner = New<TListener>(nullptr);
  const auto latecomer = New<TListener>(nullptr);
  bool told = false;
  owner->OnRemove = [&](TComponent* component) { component->FreeNotification(latecomer.get()); };
  latecomer->OnRemove = [&](TComponent*) { told = true; };
  NewIn<TComponent>(owner.get())->Free();
  EXPECT_TRUE(told);
  latecomer->OnRemove = nullptr;
}

TEST(ComponentTest, AssigningAForeignClassNamesBoth) {
  try {
    New<TListener>(nullptr)->Assign(New<TPersistent>().get());
    FAIL();
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.Message(), L"Cannot assign a TPersistent to a TListener");
  }
}

// An owner freed while one of its components is held goes at once; the held component leaves it
// and is freed, without an owner, when the scope ends.
TEST(ComponentTest, AnOwnerFreedWhileAComponentIsHeldLeavesItToTheScope) {
  const Link owner(New<TComponent>(nullptr).release());
  const Link held(NewIn<TComponent>(owner));
  const Link other(NewIn<TComponent>(owner));
  {
    const DeferFree deferral(held);
    owner->Free();
    EXPECT_FALSE(owner);
    EXPECT_FALSE(other);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->GetOwner(), nullptr);
    EXPECT_TRUE(held->IsDestroying());
  }
  EXPECT_FALSE(held);
}

}  // namespace
}  // namespace trovana
