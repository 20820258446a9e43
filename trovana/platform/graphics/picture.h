#pragma once

#include <string>
#include <string_view>

#include "trovana/platform/graphics/graphic.h"

namespace trovana {

class TBitmap;
class TIcon;
class TMetafile;

// Holds a graphic of any registered class, and knows the classes by file extension and by name.
class TPicture : public TPersistent {
  TROVANA_CLASS(TPicture, TPersistent)

 public:
  // `extension` has no dot. Of two classes with one extension the later answers for it; both are
  // found by name.
  static void RegisterFileFormat(std::wstring_view extension, std::wstring_view description,
                                 TGraphicClass graphicClass);
  static void UnregisterGraphicClass(TGraphicClass graphicClass);
  // Both ignore case, and give an empty reference when there is no such class.
  static TGraphicClass FindClassByExtension(std::wstring_view extension);
  static TGraphicClass FindClassByName(std::wstring_view className);

  TGraphic* GetGraphic() const { return FGraphic.get(); }
  // Keeps a copy of the graphic; null empties the picture.
  void SetGraphic(const TGraphic* value);
  // Each of these first replaces a graphic of another kind by an empty one.
  TBitmap& GetBitmap();
  TIcon& GetIcon();
  TMetafile& GetMetafile();

  bool IsEmpty() const { return !FGraphic || FGraphic->IsEmpty(); }
  int GetWidth() const { return FGraphic ? FGraphic->GetWidth() : 0; }
  int GetHeight() const { return FGraphic ? FGraphic->GetHeight() : 0; }

  // Chooses the class by the extension. A failure leaves the picture as it was.
  void LoadFromFile(const std::wstring& fileName);
  void SaveToFile(const std::wstring& fileName) const;

  // The picture as a form stores it: a length byte, the class name in UTF-8, the graphic's data.
  void ReadData(TStream& stream);
  void WriteData(TStream& stream) const;

  // Takes null, a picture or a graphic.
  void Assign(const TPersistent* source) override;
  void DefineProperties(TFiler& filer) override;

  TNotifyEvent OnChange;
  TProgressEvent OnProgress;

 protected:
  void AssignTo(TPersistent* destination) const override;

 private:
  template <class Graphic>
  Graphic& Force();
  Owned<TGraphic> NewGraphic(TGraphicClass graphicClass);
  void Adopt(Owned<TGraphic> graphic);

  Owned<TGraphic> FGraphic;
};

// A file dialog's filter for the registered formats of a class and its descendants.
std::wstring GraphicFilter(TGraphicClass graphicClass);

// The class's usual file extension, without the dot; empty when it is not registered.
std::wstring GraphicExtension(TGraphicClass graphicClass);

}  // namespace trovana
