#pragma once

#include <vector>

#include "trovana/platform/core/component.h"
#include "trovana/platform/core/geometry.h"
#include "trovana/platform/graphics/color.h"

struct _IMAGELIST;  // NOLINT(bugprone-reserved-identifier): the system's name.

namespace trovana {

class TBitmap;
class TCanvas;
class TCustomImageList;
class TIcon;
class TStream;

using ImageListHandle = _IMAGELIST*;

TROVANA_ENUM(TDrawingStyle, dsFocus, dsSelected, dsNormal, dsTransparent);
TROVANA_ENUM(TImageType, itImage, itMask);

// Hears of the changes of one image list. Either of the two may be destroyed first.
class TChangeLink {
 public:
  TChangeLink() = default;
  TChangeLink(const TChangeLink&) = delete;
  TChangeLink& operator=(const TChangeLink&) = delete;
  ~TChangeLink();

  TCustomImageList* GetSender() const { return FSender; }
  void Change();

  TNotifyEvent OnChange;

 private:
  friend class TCustomImageList;

  TCustomImageList* FSender = nullptr;
};

// Pictures of one size, kept at 32 bits in an image list of the system and drawn by index.
class TCustomImageList : public TComponent {
  TROVANA_CLASS(TCustomImageList, TComponent)

 public:
  static constexpr int kDefaultSize = 16;
  static constexpr int kDefaultAllocBy = 4;

  void Destroy() override;

  // A new size, like a change of Masked, empties the list.
  void SetSize(int width, int height);
  int GetWidth() const { return FWidth; }
  void SetWidth(int value) { SetSize(value, FHeight); }
  int GetHeight() const { return FHeight; }
  void SetHeight(int value) { SetSize(FWidth, value); }
  bool GetMasked() const { return FMasked; }
  void SetMasked(bool value);
  int GetAllocBy() const { return FAllocBy; }
  void SetAllocBy(int value) { FAllocBy = value; }
  // When set, the handle belongs to someone else and is not destroyed.
  bool GetShareImages() const { return FShareImages; }
  void SetShareImages(bool value) { FShareImages = value; }
  TColor GetBkColor() const { return FBkColor; }
  void SetBkColor(TColor value);
  TColor GetBlendColor() const { return FBlendColor; }
  void SetBlendColor(TColor value);
  TDrawingStyle GetDrawingStyle() const { return FDrawingStyle; }
  void SetDrawingStyle(TDrawingStyle value);
  TImageType GetImageType() const { return FImageType; }
  void SetImageType(TImageType value);

  ImageListHandle GetHandle() const;
  // Takes the handle over, and its size with it; null releases the present one.
  void SetHandle(ImageListHandle value);
  bool HandleAllocated() const { return FHandle != nullptr; }

  int GetCount() const;
  // A wide bitmap is a strip of several images. Each returns the first new index, or -1. The mask
  // is white where the image is transparent; a 32-bit image that has alpha needs none.
  int Add(const TBitmap* image, const TBitmap* mask);
  // clDefault is the bitmap's own transparent colour; clNone masks nothing.
  int AddMasked(const TBitmap* image, TColor maskColor);
  int AddIcon(const TIcon* icon);
  void AddImages(const TCustomImageList& source);
  // Adds the strip in an RT_BITMAP resource; false when there is no such resource.
  bool AddFromResource(HINSTANCE module, const wchar_t* name, TColor maskColor);
  // These raise EInvalidOperation for an index that does not exist.
  void Replace(int index, const TBitmap* image, const TBitmap* mask);
  void ReplaceMasked(int index, const TBitmap* image, TColor maskColor);
  void Delete(int index);
  void Clear();

  // An index that does not exist draws nothing; a disabled image is pale and grey.
  void Draw(TCanvas& canvas, int x, int y, int index, bool enabled = true);
  // Sizes the bitmap and draws the image over its brush; false for an index that does not exist.
  bool GetBitmap(int index, TBitmap& bitmap);
  void GetIcon(int index, TIcon& icon) const;

  void RegisterChanges(TChangeLink* link);
  void UnRegisterChanges(TChangeLink* link);
  // Between these the list reports its changes once, at the end.
  void BeginUpdate() { ++FUpdateCount; }
  void EndUpdate();

  void Assign(const TPersistent* source) override;
  void DefineProperties(TFiler& filer) override;

  TNotifyEvent OnChange;

 protected:
  virtual void Change();
  // `style` holds the system's ILD_ flags.
  virtual void DoDraw(int index, TCanvas& canvas, int x, int y, UINT style, bool enabled);
  // The images as a form stores them: one 32-bit strip with alpha.
  virtual void ReadData(TStream& stream);
  virtual void WriteData(TStream& stream) const;

 private:
  template <class Value>
  void SetAndChange(Value& field, Value value);
  void DestroyHandle();
  void CheckIndex(int index) const;
  Owned<TBitmap> CaptureImages(int first, int count) const;

  int FWidth = kDefaultSize;
  int FHeight = kDefaultSize;
  int FAllocBy = kDefaultAllocBy;
  bool FMasked = true;
  bool FShareImages = false;
  TColor FBkColor = clNone;
  TColor FBlendColor = clNone;
  TDrawingStyle FDrawingStyle = dsNormal;
  TImageType FImageType = itImage;
  mutable ImageListHandle FHandle = nullptr;
  std::vector<TChangeLink*> FLinks;
  int FUpdateCount = 0;
  bool FChangePending = false;
};

// An image list one of whose images can follow the mouse during a drag.
class TDragImageList : public TCustomImageList {
  TROVANA_CLASS(TDragImageList, TCustomImageList)

 public:
  void Destroy() override;

  // Chooses the image, and the point of it that lies under the mouse.
  void SetDragImage(int index, int hotSpotX, int hotSpotY);
  bool IsDragging() const { return FDragging; }

  // Positions are in the coordinates of `window`'s whole rectangle; null stands for the screen.
  bool BeginDrag(HWND window, int x, int y);
  void DragMove(int x, int y);
  void EndDrag();
  // The image must be hidden while anything under it is painted.
  void HideDragImage();
  void ShowDragImage();

 private:
  int FDragIndex = 0;
  TPoint FHotSpot;
  HWND FDragWindow = nullptr;
  bool FDragging = false;
};

// The image list to put on a form.
class TImageList : public TDragImageList {
  TROVANA_CLASS(TImageList, TDragImageList)

 public:
  static void Publish(PropertyTable<Self>& table);
};

}  // namespace trovana
