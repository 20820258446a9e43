// A converter's job list, read from jobs_page.form as the program's own window would be: the grid,
// its view, columns, properties and styles all come from the form text. The rows are samples, and
// a timer moves the running jobs on, a row at a time inside an update lock, as the converter
// reports its progress.
#include <algorithm>
#include <string>

#include "gallery/catalog.h"
#include "trovana/platform/controls/menus/popup_menu.h"
#include "trovana/platform/controls/windows/timer.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/image_list.h"
#include "trovana/platform/standard/bars/status_bar.h"
#include "trovana/platform/standard/containers/frame.h"
#include "trovana/ui/foundation/styles/style.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/records/data/data_controller.h"
#include "trovana/ui/grid/table/column.h"
#include "trovana/ui/grid/table/table_view.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::gallery {
namespace {

using namespace ui;

// The status column's values, one for each of its images.
constexpr const wchar_t* kWaiting = L"0";
constexpr const wchar_t* kConverting = L"1";
constexpr const wchar_t* kFinished = L"2";
constexpr const wchar_t* kFailed = L"3";

enum StatusPanel { kMessagePanel, kCountPanel };

struct SampleJob {
  const wchar_t* Folder;
  const wchar_t* File;
  int Seconds;
  int Megabytes;
  int Progress;
  const wchar_t* Status;
};

constexpr SampleJob kSampleJobs[] = {
    {L"D:\\Video\\Holidays\\", L"harbour_walk_2019.avi", 760, 412, 100, kFinished},
    {L"D:\\Video\\Lectures\\", L"signals_and_systems_04.mkv", 3912, 1331, 37, kConverting},
    {L"D:\\Video\\Lectures\\", L"signals_and_systems_05.mkv", 3866, 1302, 12, kConverting},
    {L"D:\\Video\\Garden\\", L"pond_timelapse.mov", 235, 96, 0, kWaiting},
    {L"E:\\Camera\\DCIM\\", L"MVI_0412.MP4", 94, 187, 0, kWaiting},
    {L"E:\\Camera\\DCIM\\", L"MVI_0415.MP4", 51, 102, 64, kFailed},
    {L"D:\\Video\\Concerts\\", L"spring_recital_full.mp4", 2850, 880, 0, kWaiting},
    {L"D:\\Video\\Family\\", L"birthday_cake.wmv", 187, 41, 100, kFinished},
};

// How far a running job moves in a tick, in percent, and the frames it converts a second.
constexpr int kSteps[] = {3, 2, 4, 1, 3, 2};
constexpr int kFrameRates[] = {47, 52, 49, 55, 51, 44};
// The output is about a third of the source.
constexpr int kOutputShare = 3;
constexpr int kRunningAtOnce = 2;
// The list's parts that the timer and the menu read and write.
constexpr const wchar_t* kListParts[] = {
    L"lvFilesTableView1", L"colFulPath", L"colStatus", L"ColProgress", L"ColFPS",
    L"ColTime",           L"ColSize"};

std::wstring Clock(int seconds) {
  return Format(L"%.2d:%.2d:%.2d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::wstring Size(int megabytes) {
  if (megabytes < 1024) return Format(L"%d MB", megabytes);
  return Format(L"%d.%d GB", megabytes / 1024, megabytes % 1024 * 10 / 1024);
}

std::wstring OutputName(const SampleJob& job) {
  const std::wstring file = job.File;
  return std::wstring(job.Folder) + L"Converted\\" + file.substr(0, file.rfind(L'.')) + L".mp4";
}

class TJobsPage : public TFrame {
  TROVANA_CLASS(TJobsPage, TFrame)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Create(TComponent* owner) override;

 private:
  template <class T>
  T& Find(std::wstring_view name) const {
    return *As<T>(FindComponent(name));
  }
  TcxGridTableView& View() const { return Find<TcxGridTableView>(L"lvFilesTableView1"); }
  // A handler may free the grid, the view or a column: the page then leaves the list alone.
  bool HasList() const;
  int ColumnIndex(std::wstring_view name) const { return Find<TcxGridColumn>(name).GetIndex(); }
  std::wstring Text(int record, std::wstring_view column) const;
  const SampleJob& JobOf(int record) const;

  void LoadPictures();
  void AddSampleJobs();
  void SetProgress(int record, int progress);
  void StartWaitingJobs();
  void ShowCounts();
  void Say(std::wstring_view text, StatusPanel panel = kMessagePanel);

  void AdvanceJobs(TObject* sender);
  void CopySelectedJob(TObject* sender);
  void RemoveFinishedJobs(TObject* sender);
  void ShowSelectedPath(TObject* sender);
  void ShowFullPath(TcxCustomGridTableView* sender, TcxGridTableDataCellViewInfo* cell,
                    TMouseButton button, TShiftState shift, bool& handled);

  int FTicks = 0;
};

TROVANA_DEFINE_CLASS(TJobsPage)

void TJobsPage::Publish(PropertyTable<Self>& table) {
  table.AddMethod("AdvanceJobs", &Self::AdvanceJobs);
  table.AddMethod("CopySelectedJob", &Self::CopySelectedJob);
  table.AddMethod("RemoveFinishedJobs", &Self::RemoveFinishedJobs);
  table.AddMethod("ShowFullPath", &Self::ShowFullPath);
  table.AddMethod("ShowSelectedPath", &Self::ShowSelectedPath);
}

void TJobsPage::Create(TComponent* owner) {
  Inherited::Create(owner);
  LoadPictures();
  AddSampleJobs();
  ShowCounts();
}

bool TJobsPage::HasList() const {
  return std::ranges::all_of(
      kListParts, [this](const wchar_t* name) { return FindComponent(name) != nullptr; });
}

std::wstring TJobsPage::Text(int record, std::wstring_view column) const {
  return View().GetDataController()->GetValue(record, ColumnIndex(column)).ToString();
}

// The sample that a row was made from, found by its full path, which stays with the row when
// others are removed.
const SampleJob& TJobsPage::JobOf(int record) const {
  const std::wstring path = Text(record, L"colFulPath");
  for (const SampleJob& job : kSampleJobs) {
    if (std::wstring(job.Folder) + job.File == path) return job;
  }
  return kSampleJobs[0];
}

void TJobsPage::LoadPictures() {
  const HINSTANCE module = ::GetModuleHandleW(nullptr);
  Find<TImageList>(L"StatusImages").AddFromResource(module, L"JOB_STATUS", clFuchsia);
  const auto header = New<TBitmap>();
  header->LoadFromResourceName(module, L"JOB_HEADER");
  Find<TcxStyle>(L"JobHeader").SetBitmap(header.get());
}

// Jobs are added one by one as the user drops files, without a lock: each shows as it comes.
void TJobsPage::AddSampleJobs() {
  TcxDataController* data = View().GetDataController();
  for (const SampleJob& job : kSampleJobs) {
    const int record = data->AppendRecord();
    const auto set = [&](std::wstring_view column, const Variant& value) {
      data->SetValue(record, ColumnIndex(column), value);
    };
    set(L"ColFile", Variant(job.File));
    set(L"ColTotalTime", Variant(Clock(job.Seconds)));
    set(L"ColFileSize", Variant(Size(job.Megabytes)));
    set(L"ColOutput", Variant(OutputName(job)));
    set(L"colFulPath", Variant(std::wstring(job.Folder) + job.File));
    set(L"colStatus", Variant(job.Status));
    set(L"ColFPS", Variant(L"0"));
    SetProgress(record, job.Progress);
  }
  data->ChangeFocusedRow(1);
}

// The cells that follow a job's progress: its time and size so far and the bar.
void TJobsPage::SetProgress(int record, int progress) {
  TcxDataController* data = View().GetDataController();
  const SampleJob& job = JobOf(record);
  data->SetValue(record, ColumnIndex(L"ColTime"), Variant(Clock(job.Seconds * progress / 100)));
  data->SetValue(record, ColumnIndex(L"ColSize"),
                 Variant(Size(job.Megabytes * progress / 100 / kOutputShare)));
  data->SetValue(record, ColumnIndex(L"ColProgress"), Variant(progress));
}

void TJobsPage::AdvanceJobs(TObject* sender) {
  if (!HasList()) return;
  TcxGridTableView& view = View();
  const Link<TcxGridTableView> alive(&view);
  TcxDataController* data = view.GetDataController();
  view.BeginUpdate();
  try {
    ++FTicks;
    for (int record = 0; record < data->GetRecordCount(); ++record) {
      if (Text(record, L"colStatus") != kConverting) continue;
      const int step = kSteps[(record + FTicks) % std::size(kSteps)];
      const int progress =
          std::min(100, data->GetValue(record, ColumnIndex(L"ColProgress")).ToInteger() + step);
      SetProgress(record, progress);
      if (progress < 100) {
        const int fps = kFrameRates[(record * 7 + FTicks) % std::size(kFrameRates)];
        data->SetValue(record, ColumnIndex(L"ColFPS"), Variant(std::to_wstring(fps)));
      } else {
        data->SetValue(record, ColumnIndex(L"ColFPS"), Variant(L"0"));
        data->SetValue(record, ColumnIndex(L"colStatus"), Variant(kFinished));
      }
    }
    StartWaitingJobs();
  } catch (...) {
    view.EndUpdate();
    throw;
  }
  view.EndUpdate();
  // The layout that the lock's end brings raises handlers that may free the grid, or the page.
  if (alive && HasList()) ShowCounts();
}

// The converter keeps two jobs running; a finished one makes way for the next in the list.
void TJobsPage::StartWaitingJobs() {
  TcxDataController* data = View().GetDataController();
  int running = 0;
  for (int record = 0; record < data->GetRecordCount(); ++record) {
    if (Text(record, L"colStatus") == kConverting) ++running;
  }
  for (int record = 0; record < data->GetRecordCount() && running < kRunningAtOnce; ++record) {
    if (Text(record, L"colStatus") != kWaiting) continue;
    data->SetValue(record, ColumnIndex(L"colStatus"), Variant(kConverting));
    ++running;
  }
}

void TJobsPage::ShowCounts() {
  TcxDataController* data = View().GetDataController();
  int finished = 0;
  for (int record = 0; record < data->GetRecordCount(); ++record) {
    if (Text(record, L"colStatus") == kFinished) ++finished;
  }
  Say(Format(L"%d of %d jobs finished", finished, data->GetRecordCount()), kCountPanel);
}

void TJobsPage::Say(std::wstring_view text, StatusPanel panel) {
  Find<TStatusBar>(L"Status").GetPanels().GetItem(panel)->SetText(text);
}

void TJobsPage::CopySelectedJob(TObject* sender) {
  if (FindComponent(L"lvFilesTableView1")) View().CopyToClipboard(false);
}

void TJobsPage::RemoveFinishedJobs(TObject* sender) {
  if (!HasList()) return;
  TcxGridTableView& view = View();
  const Link<TcxGridTableView> alive(&view);
  TcxDataController* data = view.GetDataController();
  view.BeginUpdate();
  for (int record = data->GetRecordCount() - 1; record >= 0; --record) {
    if (Text(record, L"colStatus") == kFinished) data->DeleteRecord(record);
  }
  view.EndUpdate();
  if (alive && HasList()) ShowCounts();
}

void TJobsPage::ShowSelectedPath(TObject* sender) {
  if (!HasList()) return;
  const int record = View().GetDataController()->GetFocusedRecordIndex();
  if (record >= 0) Say(Text(record, L"colFulPath"));
}

void TJobsPage::ShowFullPath(TcxCustomGridTableView* sender, TcxGridTableDataCellViewInfo* cell,
                             TMouseButton button, TShiftState shift, bool& handled) {
  ShowSelectedPath(sender);
}

// The list as the user works in it: the grid has the focus, so its selected row shows.
void FocusTheList(TWinControl& page) {
  As<TcxGridTableView>(page.FindComponent(L"lvFilesTableView1"))->GetSite()->SetFocus();
}

const Registration kPage(Page{.Title = L"Jobs",
                              .Order = 1,
                              .Create = MakePage<TJobsPage>,
                              .Scenes = {{L"Selected row", FocusTheList}}});

}  // namespace
}  // namespace trovana::gallery
