// Skinned controls for the tests, and a manager with a small skin of their sections.
#pragma once

#include <string>
#include <vector>

#include "tests/skin/manager/skins/skin_files.h"
#include "trovana/platform/standard/containers/panel.h"
#include "trovana/platform/standard/text/edit.h"
#include "trovana/skin/manager/pixels/bitmaps.h"
#include "trovana/skin/manager/skins/skin_manager.h"
#include "trovana/skin/manager/state/common_data.h"

namespace trovana::skin::test {

using namespace trovana::test;

// A control that hands its messages to its skin state first, as skinned controls do.
template <class Base>
class TSkinned : public Base {
 public:
  TsCommonData& Data() { return *FData; }

  void WndProc(TMessage& message) override {
    if (FData && FData->CommonWndProc(message)) return;
    Base::WndProc(message);
  }

 protected:
  void Create(TComponent* owner) override {
    Base::Create(owner);
    FData = New<TsCommonData>(this, true);
  }

 private:
  Owned<TsCommonData> FData;
};

class TSkinnedPanel : public TSkinned<TPanel> {
  TROVANA_CLASS(TSkinnedPanel, TPanel)
};

class TSkinnedEdit : public TSkinned<TEdit> {
  TROVANA_CLASS(TSkinnedEdit, TEdit)
};

inline constexpr TColor kGrey = RGBColor(120, 120, 120);
inline constexpr TColor kGreen = RGBColor(0, 160, 0);

// 30 x 40: a border image of three 10 x 20 states with its mask below, grey but for two key
// pixels, in the top-left and the bottom-right corner of the first state.
inline Owned<TBitmap> Master() {
  Owned<TBitmap> master = CreateBitmap24(30, 40);
  FillSolidRect(master->GetCanvas().GetBareHandle(), {0, 0, 30, 20}, kGrey);
  FillSolidRect(master->GetCanvas().GetBareHandle(), {0, 0, 1, 1}, KeyColor);
  FillSolidRect(master->GetCanvas().GetBareHandle(), {9, 19, 10, 20}, KeyColor);
  return master;
}

inline constexpr std::string_view kOptions =
    "[GLOBALINFO]\r\nMASTERBITMAP=MASTER.BMP\r\nCOLOR=8421504\r\n"
    "[EDIT]\r\nCOLOR=16777215\r\nFONTCOLOR=255\r\n"
    "BORDERSMASK=^0000 0000 0030 0040 0003 0005 0002 0004 3 1 0 0\r\n"
    "[FLAT]\r\nCOLOR=0\r\nGIVEOWNFONT=TRUE\r\nFONTCOLOR=65280\r\n"
    "[SEEN]\r\nCOLOR=16777215\r\nTRANSPARENCY=20\r\n"
    "[CLEAR]\r\nTRANSPARENCY=100\r\n"
    "[HIDDENBORDER]\r\nBORDERSMASK=^0000 0000 0030 0040 0003 0005 0002 0004 3 1 2 0\r\n"
    "[TOOLBAR]\r\nCOLOR=0\r\n";

// Active, with the skin above stored in it. The test forms keep their own frames: the manager's
// dialog hook gives no form a provider of its own.
inline Owned<TsSkinManager> ManagerWithTestSkin() {
  TMemoryStream master;
  Master()->SaveToStream(master);
  Owned<TsSkinManager> manager = New<TsSkinManager>(nullptr);
  manager->SetSkinningRules({srStdDialogs, srThirdParty});
  TsStoredSkin* stored = manager->GetInternalSkins().Add();
  stored->Name = L"TEST";
  stored->GetPackedData().WriteBytes(PackedSkin(
      {{"Options.dat", std::string(kOptions)}, {"MASTER.BMP", AsText(master.GetBytes())}}));
  manager->SetSkinName(L"TEST");
  return manager;
}

// A plain window class whose windows record every message that reaches them.
inline constexpr const wchar_t* kRecordingWindowClass = L"TMessageRecorder";
// Registers the class on first use; the messages that reached its windows since the last clear.
std::vector<UINT>& RecordedMessages();

}  // namespace trovana::skin::test
