#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "trovana/platform/core/values/variant.h"
#include "trovana/platform/graphics/picture.h"

namespace trovana::ui {

// The graphic classes that the image and blob editors know, in the order in which they are offered:
// bitmap, icon, metafile, PNG when it is registered, JPEG.
std::vector<TGraphicClass> GetGraphicClassList();
// Ignores case; none when the list has no such class.
TGraphicClass GetGraphicClassByName(std::wstring_view name);

// Fills the picture from a binary value: the bytes a graphic writes when saved, after an optional
// 8-byte header. Data that cannot be read, and any value that is no string or array, empty the
// picture. Without a class the picture is read as a bitmap.
void LoadPicture(TPicture& picture, TGraphicClass graphicClass, const Variant& value);
// The bytes of the picture's graphic; empty for an empty picture. No header is written.
std::string SavePicture(const TPicture* picture);

// Whether a picture must be scaled into the room: always when stretched, and when proportional and
// too large.
bool NeedsPictureScaling(bool stretch, bool proportional, TSize picture, TSize available);
// The largest rectangle of the picture's shape that fits the rectangle at its top left.
TRect FitRectProportionally(const TRect& rect, int pictureWidth, int pictureHeight);

}  // namespace trovana::ui
