#pragma once

#include <array>
#include <memory>

#include "trovana/platform/standard/buttons/button_layout.h"
#include "trovana/ui/editors/button/image_info.h"
#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/foundation/painters/painter_types.h"

namespace trovana::ui {

class TcxGlyphCache;
class TcxGlyphList;

// How picture and caption are arranged on a button.
struct TcxButtonContent {
  std::wstring_view Caption = {};
  TButtonLayout Layout = blGlyphLeft;
  // From the edge to the picture; -1 centres picture and caption.
  int Margin = -1;
  // From the picture to the caption; -1 centres the caption in the rest.
  int Spacing = 0;
  bool WordWrap = false;
  // The system's DT_ flags for the reading direction.
  UINT BiDiFlags = 0;
  TPoint Offset = {};
};

// The picture of a custom-drawn button, and the drawing of it with the caption.
//
// A glyph is a strip of up to four frames: normal, disabled and pressed are used.
class TcxButtonGlyph : public TObject {
  TROVANA_CLASS(TcxButtonGlyph, TObject)

 public:
  static constexpr int kMaxGlyphs = 4;

  struct Places {
    TPoint Picture;
    TRect Caption;
  };

  void Create() override;
  void Destroy() override;

  TBitmap& GetGlyph() const { return FImageInfo.GetGlyph(); }
  // Also sets NumGlyphs, taking the frames to be square.
  void SetGlyph(const TBitmap* value);
  int GetNumGlyphs() const { return FNumGlyphs; }
  void SetNumGlyphs(int value);
  TCustomImageList* GetImages() const { return FImageInfo.GetImages(); }
  void SetImages(TCustomImageList* value) { FImageInfo.SetImages(value); }
  int GetImageIndex() const { return FImageInfo.GetImageIndex(); }
  void SetImageIndex(int value) { FImageInfo.SetImageIndex(value); }
  TSize GetFrameSize() const;

  // The slot of the state's picture in the shared list, prepared if need be; -1 without a picture.
  virtual int GetStateSlot(TcxButtonState state);
  Places CalculateLayout(TcxCanvas& canvas, const TRect& client,
                         const TcxButtonContent& content) const;
  // In the canvas's font.
  void Draw(TcxCanvas& canvas, const TRect& client, TcxButtonState state,
            const TcxButtonContent& content);

  TNotifyEvent OnChange;

 protected:
  // The room round the caption.
  virtual TRect GetTextOffsets() const;

 private:
  enum Frame { kNormalFrame, kDisabledFrame, kPressedFrame, kFrameCount };

  void Changed();
  void ReleaseFrames();
  int PrepareFrame(Frame frame);
  void RenderFrame(Frame frame, TBitmap& image, TBitmap& mask) const;
  UINT GetTextFlags(const TcxButtonContent& content) const;
  void DrawCaption(TcxCanvas& canvas, const TRect& rect, bool enabled,
                   const TcxButtonContent& content) const;

  TcxImageInfo FImageInfo;
  std::shared_ptr<TcxGlyphCache> FCache;
  TcxGlyphList* FSharedList = nullptr;
  std::array<int, kFrameCount> FSlots{-1, -1, -1};
  int FNumGlyphs = 1;
};

}  // namespace trovana::ui
