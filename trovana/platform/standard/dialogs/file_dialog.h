#pragma once

#include <string>

#include "trovana/platform/core/component.h"

namespace trovana {

TROVANA_ENUM(TOpenOption, ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofPathMustExist,
             ofFileMustExist, ofEnableSizing);
using TOpenOptions = Set<TOpenOption>;

// The system's dialog for choosing a file to open.
class TOpenDialog : public TComponent {
  TROVANA_CLASS(TOpenDialog, TComponent)

 public:
  static void Publish(PropertyTable<Self>& table);

  // Shows the dialog; true when the user has chosen a file.
  virtual bool Execute();

  const std::wstring& GetFileName() const { return FFileName; }
  void SetFileName(std::wstring_view value) { FFileName = value; }
  // Pairs of a description and patterns: "Texts|*.txt;*.log|All files|*.*".
  const std::wstring& GetFilter() const { return FFilter; }
  void SetFilter(std::wstring_view value) { FFilter = value; }
  // Counts from 1.
  int GetFilterIndex() const { return FFilterIndex; }
  void SetFilterIndex(int value) { FFilterIndex = value; }
  // Without the dot; added to a name that is typed without one.
  const std::wstring& GetDefaultExt() const { return FDefaultExt; }
  void SetDefaultExt(std::wstring_view value) { FDefaultExt = value; }
  const std::wstring& GetInitialDir() const { return FInitialDir; }
  void SetInitialDir(std::wstring_view value) { FInitialDir = value; }
  const std::wstring& GetTitle() const { return FTitle; }
  void SetTitle(std::wstring_view value) { FTitle = value; }
  TOpenOptions GetOptions() const { return FOptions; }
  void SetOptions(TOpenOptions value) { FOptions = value; }

 protected:
  virtual bool IsForSaving() const { return false; }

 private:
  static constexpr TOpenOptions kDefaultOptions{ofHideReadOnly, ofEnableSizing};

  std::wstring FFileName;
  std::wstring FFilter;
  std::wstring FDefaultExt;
  std::wstring FInitialDir;
  std::wstring FTitle;
  int FFilterIndex = 1;
  TOpenOptions FOptions = kDefaultOptions;
};

// The system's dialog for choosing where to save a file.
class TSaveDialog : public TOpenDialog {
  TROVANA_CLASS(TSaveDialog, TOpenDialog)

 protected:
  bool IsForSaving() const override { return true; }
};

// An open dialog whose filter starts as that of all registered picture formats.
class TOpenPictureDialog : public TOpenDialog {
  TROVANA_CLASS(TOpenPictureDialog, TOpenDialog)

 public:
  void Create(TComponent* owner) override;
};

// The same for saving.
class TSavePictureDialog : public TOpenPictureDialog {
  TROVANA_CLASS(TSavePictureDialog, TOpenPictureDialog)

 protected:
  bool IsForSaving() const override { return true; }
};

}  // namespace trovana
