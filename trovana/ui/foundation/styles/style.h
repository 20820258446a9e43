#pragma once

#include <vector>

#include "trovana/platform/core/component.h"
#include "trovana/platform/graphics/color.h"

namespace trovana {
class TBitmap;
class TFont;
}  // namespace trovana

namespace trovana::ui {

class TcxCustomStyles;
class TcxStyleRepository;

// What styles and style sheets share: a place in a repository, and styles objects that use them.
class TcxStyleRepositoryItem : public TComponent {
  TROVANA_CLASS(TcxStyleRepositoryItem, TComponent)

 public:
  TcxStyleRepository* GetStyleRepository() const { return FRepository; }
  void SetStyleRepository(TcxStyleRepository* repository);

  bool HasParent() const override { return FRepository != nullptr; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;

 protected:
  void Destroy() override;

  // Tells every styles object that uses this item. Any of them may be freed meanwhile.
  void Changed();

 private:
  friend class TcxCustomStyles;

  TcxStyleRepository* FRepository = nullptr;
  std::vector<TcxCustomStyles*> FUsers;  // Once for each use.
};

TROVANA_ENUM(TcxStyleValue, svBitmap, svColor, svFont, svTextColor);
using TcxStyleValues = Set<TcxStyleValue>;

// A named choice of colours, font and background bitmap. Only what was assigned takes effect.
class TcxStyle : public TcxStyleRepositoryItem {
  TROVANA_CLASS(TcxStyle, TcxStyleRepositoryItem)

 public:
  // Changing the bitmap or the font in place assigns it too; an empty bitmap and a colour of
  // clDefault count as not assigned.
  TBitmap& GetBitmap() const { return *FBitmap; }
  void SetBitmap(const TBitmap* value);
  TColor GetColor() const { return FColor; }
  void SetColor(TColor value);
  TFont& GetFont() const { return *FFont; }
  void SetFont(const TFont& value);
  TColor GetTextColor() const { return FTextColor; }
  void SetTextColor(TColor value);

  TcxStyleValues GetAssignedValues() const;
  // The values left out go back to their defaults.
  void SetAssignedValues(TcxStyleValues value);
  void RestoreDefaults() { SetAssignedValues({}); }

  void Assign(const TPersistent* source) override;

 protected:
  void Create(TComponent* owner) override;

 private:
  static void Publish(PropertyTable<Self>& table);

  template <TcxStyleValue kValue>
  bool IsAssigned() const {
    return GetAssignedValues().Contains(kValue);
  }
  void SetValues(const TBitmap* bitmap, TColor color, const TFont* font, TColor textColor);

  Owned<TBitmap> FBitmap;
  Owned<TFont> FFont;
  TColor FColor = clDefault;
  TColor FTextColor = clDefault;
  bool FFontAssigned = false;
  bool FSettingValues = false;
};

}  // namespace trovana::ui
