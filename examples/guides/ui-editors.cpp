// A form of editors: a text edit, a masked edit and a combo box. The caption follows the values.
#include <windows.h>

#include <initializer_list>

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/core/startup.h"
#include "trovana/platform/standard/display/label.h"
#include "trovana/ui/editors/dropdown/combo/combo_box.h"
#include "trovana/ui/editors/library.h"
#include "trovana/ui/editors/masks/mask_edit.h"
#include "trovana/ui/editors/text/text_edit.h"

using namespace trovana;
using namespace trovana::ui;

constexpr int kLabelWidth = 72;
constexpr int kEditWidth = 200;
constexpr int kRowHeight = 32;

// Adds a labelled editor in the next row of the form.
template <class Editor>
Editor* AddRow(TForm* form, int row, const wchar_t* caption) {
  auto* label = NewIn<TLabel>(form);
  label->SetCaption(caption);
  label->SetBounds(12, 16 + row * kRowHeight, kLabelWidth, 16);
  label->SetParent(form);
  auto* editor = NewIn<Editor>(form);
  editor->SetBounds(12 + kLabelWidth, 12 + row * kRowHeight, kEditWidth, 24);
  editor->SetParent(form);
  label->SetFocusControl(editor);
  return editor;
}

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  Startup startup;
  StartEditors(startup);

  TForm* form = Application().CreateForm<TForm>();
  form->SetCaption(L"Contact");
  form->SetClientSize({kLabelWidth + kEditWidth + 24, 3 * kRowHeight + 20});

  auto* name = AddRow<TcxTextEdit>(form, 0, L"&Name:");
  name->SetTextHint(L"First and last name");

  // An editor's settings are its properties object, which a grid's column can share.
  auto* phone = AddRow<TcxMaskEdit>(form, 1, L"&Phone:");
  phone->GetProperties()->SetEditMask(L"(9999) 000-0000;1;_");

  auto* way = AddRow<TcxComboBox>(form, 2, L"&Contact by:");
  for (const wchar_t* item : {L"Phone", L"E-mail", L"Letter"}) {
    way->GetProperties()->GetItems().Add(item);
  }
  way->GetProperties()->SetDropDownListStyle(lsFixedList);  // Only the items can be chosen.
  way->SetEditValue(L"Phone");

  const auto showValues = [=](TObject*) {
    form->SetCaption(name->GetEditValue().ToString() + L", " + way->GetEditValue().ToString() +
                     L" " + phone->GetEditValue().ToString());
  };
  for (TcxCustomEdit* editor : std::initializer_list<TcxCustomEdit*>{name, phone, way}) {
    editor->GetProperties()->OnEditValueChanged = showValues;
  }

  Application().Run();
  return 0;
}
