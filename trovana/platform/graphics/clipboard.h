#pragma once

#include <string>
#include <string_view>

#include "trovana/platform/core/win32.h"

namespace trovana {

class TBitmap;
class TGraphic;
class TPicture;

// The system's clipboard. An operation raises EInvalidOperation when another program keeps it open.
class Clipboard {
 public:
  Clipboard() = delete;

  // The registered format under which a graphic of any class travels whole.
  static UINT PictureFormat();

  // PictureFormat is also there when the clipboard holds a plain bitmap or metafile.
  static bool HasFormat(UINT format);
  static bool HasText() { return HasFormat(CF_UNICODETEXT); }
  static void Clear();

  // Empty when the clipboard holds no text.
  static std::wstring GetAsText();
  static void SetAsText(std::wstring_view text);

  // Offers the graphic as itself and, for other programs, as a bitmap or metafile.
  static void SetGraphic(const TGraphic& graphic);
  // Both raise EInvalidGraphic when the clipboard holds nothing of the kind.
  static void GetBitmap(TBitmap& bitmap);
  static void GetPicture(TPicture& picture);
};

}  // namespace trovana
