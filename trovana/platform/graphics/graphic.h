#pragma once

#include <string>
#include <string_view>

#include "trovana/platform/core/enum.h"
#include "trovana/platform/core/event.h"
#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/geometry.h"
#include "trovana/platform/core/persistent.h"

namespace trovana {

class TCanvas;
class TStream;

// Picture data that is damaged or of another format.
class EInvalidGraphic : public Exception {
 public:
  using Exception::Exception;
};

// Something was asked of a graphic that it cannot do.
class EInvalidGraphicOperation : public Exception {
 public:
  using Exception::Exception;
};

TROVANA_ENUM(TProgressStage, psStarting, psRunning, psEnding);

using TProgressEvent = Event<void(TObject* sender, TProgressStage stage, int percentDone,
                                  bool redrawNow, const TRect& rect, std::wstring_view message)>;

// A picture of any format that can be drawn, loaded and saved.
class TGraphic : public TPersistent {
  TROVANA_CLASS(TGraphic, TPersistent)

 public:
  virtual bool IsEmpty() const = 0;
  virtual int GetWidth() const = 0;
  virtual int GetHeight() const = 0;
  TSize GetSize() const { return {GetWidth(), GetHeight()}; }
  TRect GetBounds() const { return {0, 0, GetWidth(), GetHeight()}; }

  // Whether drawing leaves some of the rectangle as it was.
  virtual bool GetTransparent() const { return FTransparent; }
  void SetTransparent(bool value);
  bool GetModified() const { return FModified; }
  void SetModified(bool value);

  // Draws the picture stretched to the rectangle.
  virtual void Draw(TCanvas& canvas, const TRect& rect) const = 0;

  // The format's own file, from the stream's position on.
  virtual void LoadFromStream(TStream& stream) = 0;
  virtual void SaveToStream(TStream& stream) const = 0;
  void LoadFromFile(const std::wstring& fileName);
  void SaveToFile(const std::wstring& fileName) const;

  // The picture as a form stores it: by default the file itself.
  virtual void ReadData(TStream& stream) { LoadFromStream(stream); }
  virtual void WriteData(TStream& stream) const { SaveToStream(stream); }

  // True for a graphic of the same class with the same data.
  bool Equals(const TGraphic* other) const;

  void DefineProperties(TFiler& filer) override;

  TNotifyEvent OnChange;
  TProgressEvent OnProgress;

 protected:
  virtual void Changed();
  virtual void Progress(TProgressStage stage, int percentDone, bool redrawNow, const TRect& rect,
                        std::wstring_view message);

 private:
  bool FTransparent = false;
  bool FModified = false;
};

using TGraphicClass = ClassRef<TGraphic>;

}  // namespace trovana
