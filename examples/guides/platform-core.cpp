// Reads a component and its children from form text, changes one of them and writes the text back.
#include <cstdio>
#include <string>
#include <vector>

#include "trovana/platform/core/component.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/startup.h"
#include "trovana/platform/core/streaming/component_streaming.h"

using namespace trovana;

// A shelf of a store room, holding a number of boxes; the room is a shelf whose children are the
// shelves that it owns.
class TShelf : public TComponent {
  TROVANA_CLASS(TShelf, TComponent)

 public:
  static void Publish(PropertyTable<Self>& table) {
    table.Add("Label", &Self::GetLabel, &Self::SetLabel);
    table.Add("Boxes", &Self::GetBoxes, &Self::SetBoxes).Default(0);
  }

  const std::wstring& GetLabel() const { return FLabel; }
  void SetLabel(std::wstring_view value) { FLabel = value; }
  int GetBoxes() const { return FBoxes; }
  void SetBoxes(int value) { FBoxes = value; }

  // TComponent
  std::vector<TComponent*> GetChildren(TComponent* root) override {
    return root == this ? GetComponents() : std::vector<TComponent*>();
  }

 private:
  std::wstring FLabel;
  int FBoxes = 0;
};

TROVANA_DEFINE_CLASS(TShelf)

constexpr wchar_t kStoreRoom[] =
    LR"(
object StoreRoom: TShelf
  Label = 'Store room'
  object Top: TShelf
    Label = 'Tea'
    Boxes = 12
  end
  object Bottom: TShelf
    Label = 'Flour'
    Boxes = 3
  end
end
)";

int main() {
  Startup startup;
  startup.RegisterClasses<TShelf>();  // Form text may name only the classes that are registered.

  const Owned<TShelf> room = New<TShelf>(nullptr);
  LoadComponentFromText(kStoreRoom, *room);
  for (TComponent* child : room->GetComponents()) {
    const auto& shelf = *As<TShelf>(child);
    std::printf("%ls: %d boxes of %ls\n", shelf.GetName().c_str(), shelf.GetBoxes(),
                shelf.GetLabel().c_str());
  }

  As<TShelf>(room->FindComponent(L"Bottom"))->SetBoxes(0);  // At its default: no longer stored.
  std::printf("%ls", ComponentToText(*room).c_str());
  return 0;
}
