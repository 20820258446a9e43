#include "trovana/skin/window/data/skin_data.h"

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/control.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/win_control.h"
#include "trovana/platform/core/io/files.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/streaming/filer.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/skin/window/archive/quick_ini.h"
#include "trovana/skin/window/archive/skin_reader.h"
#include "trovana/skin/window/drawing/pictures.h"
#include "trovana/skin/window/manager/skin_manager.h"

namespace trovana::winskin {
namespace {

constexpr int kLongestHint = 500;
constexpr TColor kMenuGlyphMask = clWhite;

// The classes of other libraries that are skinned as a known kind of control, by kind.
constexpr struct {
  const wchar_t* Kind;
  std::initializer_list<const wchar_t*> Classes;
} kDefaultSkin3rd[] = {
    {L"scrollbar",
     {L"TCategoryButtons", L"TVirtualStringTree", L"TVirtualDrawTree", L"TAdvPanelGroup",
      L"THTMLViewer", L"TDBCtrlGrid", L"TImageEnMView", L"TImageEnView", L"TAdvMemo",
      L"TDBAdvMemo"}},
    {L"pngspeedbutton", {L"TPngSpeedbutton"}},
    {L"pngbitbtn", {L"TPngBitBtn"}},
    {L"panel",
     {L"TTBXDockablePanel", L"TControlBar", L"TTBDock", L"TTBToolbar", L"TRzGroup",
      L"TLMDCalculator", L"TLMDGROUPBOX", L"TLMDSIMPLEPANEL", L"TLMDDBCalendar", L"TLMDButtonPanel",
      L"TLMDLMDCalculator", L"TLMDHeaderPanel", L"TLMDTechnicalLine", L"TLMDLMDClock",
      L"TLMDTrackbar"}},
    {L"combobox", {L"TComboboxex",          L"TcxDBLookupComboBox",    L"TcxDBComboBox",
                   L"TcxDBDateEdit",        L"TcxDBImageComboBox",     L"TcxDBCalcEdit",
                   L"TcxDBBlobEdit",        L"TcxDBPopupEdit",         L"TcxDBFontNameComboBox",
                   L"TcxDBShellComboBox",   L"TRxLookupEdit",          L"TRxDBLookupCombo",
                   L"TRzDateTimeEdit",      L"TRzColorEdit",           L"TRzDateTimePicker",
                   L"TRzDBDateTimeEdit",    L"TRzDbColorEdit",         L"TRzDBDateTimePicker",
                   L"TLMDListCombobox",     L"TLMDCheckListCombobox",  L"TLMDHeaderListCombobox",
                   L"TLMDImageCombobox",    L"TLMDColorCombobox",      L"TLMDFontCombobox",
                   L"TLMDFontSizeCombobox", L"TLMDFontSizeCombobox",   L"TLMDPrinterCombobox",
                   L"TLMDDriveCombobox",    L"TLMDCalculatorComboBox", L"TLMDTrackBarComboBox",
                   L"TLMDCalendarComboBox", L"TLMDTreeComboBox",       L"TDBLookupCombobox",
                   L"TWWDBCombobox",        L"TWWDBCombobox",          L"TWWDBLookupCombo",
                   L"TWWKeyCombo",          L"TWWTempKeyCombo",        L"TWWDBDateTimePicker"}},
    {L"speedbutton", {L"TRxSpeedButton", L"TfrSpeedButton", L"TfrTBButton"}},
    {L"button", {L"TRzButton"}},
    {L"bitbtn", {L"TRzBitbtn", L"TLMDButton", L"TcxButton"}},
    {L"menubtn", {L"TRzMenuButton"}},
    {L"checkgroup", {L"TRzCheckGroup", L"TLMDCheckGroup", L"TLMDDBCheckGroup"}},
    {L"radiogroup",
     {L"TRzRadioGroup", L"TRzDBRadioGroup", L"TLMDRADIOGROUP", L"TLMDDBRADIOGROUP",
      L"TWWRADIOGROUP", L"TcxDBRadioGroup", L"TcxRadioGroup"}},
    {L"edit",
     {L"TRzButtonEdit",     L"TLMDCalculatorEdit", L"TLMDEDIT",           L"TLMDMASKEDIT",
      L"TLMDBROWSEEDIT",    L"TLMDEXTSPINEDIT",    L"TLMDCALENDAREDIT",   L"TLMDFILEOPENEDIT",
      L"TLMDFILESAVEEDIT",  L"TLMDCOLOREDIT",      L"TLMDDBEDIT",         L"TLMDDBMASKEDIT",
      L"TLMDDBEXTSPINEDIT", L"TLMDDBSPINEDIT",     L"TLMDDBEDITDBLookup", L"TLMDEDITDBLookup",
      L"TWWDBEDIT",         L"TOVCPICTUREFIELD",   L"TOVCDBPICTUREFIELD", L"TOVCSLIDEREDIT",
      L"TOVCDBSLIDEREDIT",  L"TOVCSIMPLEFIELD",    L"TOVCDBSIMPLEFIELD",  L"TO32DBFLEXEDIT",
      L"TOVCNUMERICFIELD",  L"TOVCDBNUMERICFIELD"}},
    {L"radiobutton", {L"TRzDBRadioButton", L"TLMDRadiobutton"}},
    {L"groupbox", {L"TLMDGroupBox", L"TcxGroupbox"}},
    {L"checkbox", {L"TDBCheckboxEh", L"TDBCheckboxEh", L"TLMDCHECKBOX", L"TLMDDBCHECKBOX"}},
};

}  // namespace

TROVANA_DEFINE_CLASS(TSkinData)

void TSkinData::Publish(PropertyTable<Self>& table) {
  table.Add("Active", &Self::GetActive, &Self::SetActive);
  table.Add("DisableTag", &Self::GetDisableTag, &Self::SetDisableTag);
  table.Add("SkinControls", &Self::GetSkinControls, &Self::SetSkinControls);
  table.Add("Options", &Self::GetOptions, &Self::SetOptions);
  table.Add("Skin3rd", &Self::GetSkin3rd, &Self::SetSkin3rd);
  table.Add("SkinFile", &Self::GetSkinFile, &Self::SetSkinFile);
  table.Add("SkinStore", &Self::GetSkinStore, &Self::SetSkinStore);
  table.Add("SkinFormtype", &Self::GetSkinFormtype, &Self::SetSkinFormtype);
  table.Add("Version", &Self::GetVersion, &Self::SetVersion);
  table.Add("MenuUpdate", &Self::GetMenuUpdate, &Self::SetMenuUpdate);
  table.Add("MenuMerge", &Self::GetMenuMerge, &Self::SetMenuMerge);
  table.Add("OnFormSkin", &Self::OnFormSkin);
  table.Add("OnSkinChanged", &Self::OnSkinChanged);
  table.Add("OnSkinControl", &Self::OnSkinControl);
  table.Add("OnBeforeSkinForm", &Self::OnBeforeSkinForm);
  table.Add("OnAfterSkinForm", &Self::OnAfterSkinForm);
}

void TSkinData::Create(TComponent* owner) {
  FSkin3rd = New<TStringList>();
  for (const auto& [kind, classes] : kDefaultSkin3rd) {
    for (const wchar_t* name : classes) FSkin3rd->Add(std::wstring(name) + L"=" + kind);
  }
  FCaptionFont = New<TFont>();
  FIconBitmap = New<TBitmap>();
  Inherited::Create(owner);
  FMenuGlyphs = New<TImageList>(nullptr);
  FMenuGlyphs->AddFromResource(::GetModuleHandleW(nullptr), L"OSTRUNEMENU", kMenuGlyphMask);
  FHint = NewIn<THintWindow>(this);
}

void TSkinData::Destroy() {
  if (TSkinManage* manager = SkinManager()) manager->RemoveSkinData(this);
  Inherited::Destroy();
}

void TSkinData::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  filer.DefineBinaryProperty(
      L"SkinStream", [this](TStream& stream) { ReadSkinStream(stream); },
      [this](TStream& stream) { WriteSkinStream(stream); }, true);
}

// The length is checked against what the stream holds, so that a damaged form cannot ask for
// more memory than it brings.
void TSkinData::ReadSkinStream(TStream& stream) {
  const auto length = stream.ReadValue<int32_t>();
  if (length <= 0) return;
  if (length > stream.GetRemaining()) throw EReadError(L"The skin is shorter than it claims");
  LoadSkinStream(stream.ReadBytes(static_cast<size_t>(length)));
}

void TSkinData::WriteSkinStream(TStream& stream) const {
  const auto archive = FSkinStream.GetBytes();
  stream.WriteValue<int32_t>(static_cast<int32_t>(archive.size()));
  stream.WriteBytes(archive);
}

void TSkinData::LoadSkinStream(std::span<const uint8_t> archive) {
  FSkinStream.Clear();
  FSkinStream.WriteBytes(archive);
  FSkinStream.SetPosition(0);
  if (!IsDesigning()) LoadSkin();
}

void TSkinData::SetSkinFile(const std::wstring& value) {
  FNotReady = true;
  FSkinFile = value;
  if (IsDesigning()) {
    if (!value.empty()) FSkinStream.Clear();
    return;
  }
  if (!FileExists(value)) return;
  FSkinStream.Clear();
  FSkinStream.LoadFromFile(value);
  LoadSkin();
  SkinChanged();
}

std::wstring TSkinData::GetSkinStore() const {
  return IsDesigning() && !FSkinStream.GetBytes().empty() ? L"(Good)" : L"(none)";
}

bool TSkinData::LoadSkin() {
  FNotReady = true;
  if (IsDesigning()) return false;
  TSkinReader reader;
  if (!reader.LoadFromStream(FSkinStream)) return false;
  TMemoryStream description;
  std::wstring name;
  reader.FindFile(L".ini", description, name);
  TQuickIni ini;
  ini.LoadFromStream(description);
  LoadSkinData(reader, ini);
  return true;
}

void TSkinData::LoadSkinData(const TSkinReader& archive, const TQuickIni& ini) {
  FSkin = Skin::Load(archive, ini);
  FDialogBrush.reset(::CreateSolidBrush(ColorToRGB(FaceColor())));
  FNotReady = false;
}

void TSkinData::Loaded() {
  Inherited::Loaded();
  if (IsDesigning()) return;
  TSkinManage& manager = EnsureSkinManager();
  manager.AddSkinData(this);
  MakeCaptionFont();
  if (FSkinFormtype != sfMainform) {
    manager.SetEnabled(true);
    manager.SetState(TSkinManage::kRunning);  // Raised by one in older designs; it means running.
    auto* form = dynamic_cast<TCustomForm*>(GetOwner());
    if (form && FActive) manager.SkinWindow(form->GetHandle());
  } else {
    manager.InstallHook();
    if (FActive) {
      if (FNotReady) {
        FActive = false;
      } else {
        manager.SetPendingSkinData(this);
        manager.RequestUpdate(TSkinManage::kSkin, TSkinManage::kRequestDelay);
      }
    }
  }
  if (FSkinControls.Contains(xcMainMenu)) {
    FSkinControls.Exclude(xcMenuItem);
  } else {
    FSkinControls.Exclude(xcSystemMenu);
  }
  MakeIconBitmap();
}

void TSkinData::SetActive(bool value) {
  if (value == FActive) return;
  FActive = value;
  if (IsDesigning() || IsLoading() || FSkinFormtype == sfDialog || FSkinFormtype == sfDLL) return;
  TSkinManage& manager = EnsureSkinManager();
  if (value && FNotReady) return;
  manager.SetPendingSkinData(this);
  manager.RequestUpdate(value ? TSkinManage::kSkin : TSkinManage::kUnskin,
                        TSkinManage::kRequestDelay);
  if (value && FSkinFormtype == sfMainform) manager.SetState(TSkinManage::kRunning);
}

void TSkinData::SkinChanged() {
  if (IsLoading()) return;
  if (!SkinManager()) Loaded();
  TSkinManage& manager = EnsureSkinManager();
  manager.SetPendingSkinData(this);
  manager.RefreshFormSkins();
  if (manager.GetState() == TSkinManage::kRunning)
    manager.RequestUpdate(TSkinManage::kSkinChanged, TSkinManage::kRequestDelay);
}

void TSkinData::CanSkinForm(HWND handle, const std::wstring& className, bool& doSkin) {
  FLastAsked = handle;
  if (OnFormSkin) return OnFormSkin(this, className, doSkin);
  if (className == L"SysMonthCal32" ||
      (FSkinControls.Contains(xcFastReport) && className.starts_with(L"Tfr"))) {
    doSkin = false;
  }
}

void TSkinData::ShowHint(const TRect& rect, const std::wstring& text) {
  if (FHintShowing) return;
  const TRect place = FHint->CalcHintRect(kLongestHint, text).Moved(rect.TopLeft());
  FHint->ActivateHint(place, text);
  FHintShowing = true;
}

void TSkinData::HideHint() {
  if (!FHintShowing) return;
  FHint->HideHint();
  FHintShowing = false;
}

void TSkinData::MakeCaptionFont() {
  NONCLIENTMETRICSW metrics{.cbSize = sizeof metrics};
  if (!::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return;
  FCaptionFont->SetHandle(::CreateFontIndirectW(&metrics.lfCaptionFont));
}

void TSkinData::MakeIconBitmap() {
  const UniqueIcon icon = CopySmallIcon(Application().GetHandle());
  if (!icon) return;
  const TSize size(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON));
  auto bitmap = New<TBitmap>(size.cx, size.cy, pf24bit);
  bitmap->GetCanvas().GetBrush().SetColor(kKeyColor);
  bitmap->GetCanvas().FillRect(bitmap->GetBounds());
  ::DrawIconEx(bitmap->GetCanvas().GetHandle(), 0, 0, icon.get(), size.cx, size.cy, 0, nullptr,
               DI_NORMAL);
  bitmap->SetTransparentColor(kKeyColor);
  FIconBitmap = std::move(bitmap);
}

}  // namespace trovana::winskin
