// The texts of the editors. Read them with cxGetLocalizedResString, so that they can be replaced.
#pragma once

#include "trovana/ui/foundation/base/resource_strings.h"

namespace trovana {
class Startup;
}

namespace trovana::ui {

void RegisterEditorStrings(Startup& startup);

// Editor messages and captions.
TROVANA_RESOURCE_STRING(cxSEditButtonCancel, L"Cancel");
TROVANA_RESOURCE_STRING(cxSEditButtonOK, L"OK");
TROVANA_RESOURCE_STRING(cxSEditDateConvertError, L"Could not convert to date");
TROVANA_RESOURCE_STRING(cxSEditInvalidRepositoryItem, L"The repository item is not acceptable");
TROVANA_RESOURCE_STRING(cxSEditNumericValueConvertError, L"Could not convert to numeric value");
TROVANA_RESOURCE_STRING(cxSEditPopupCircularReferencingError,
                        L"Circular referencing is not allowed");
TROVANA_RESOURCE_STRING(cxSEditPostError, L"An error occured during posting edit value");
TROVANA_RESOURCE_STRING(cxSEditTimeConvertError, L"Could not convert to time");
TROVANA_RESOURCE_STRING(cxSEditValidateErrorText,
                        L"Invalid input value. Use escape key to abandon changes");
TROVANA_RESOURCE_STRING(cxSEditValueOutOfBounds, L"Value out of bounds");
TROVANA_RESOURCE_STRING(cxSEditCheckBoxChecked, L"True");
TROVANA_RESOURCE_STRING(cxSEditCheckBoxGrayed, L"");
TROVANA_RESOURCE_STRING(cxSEditCheckBoxUnchecked, L"False");
TROVANA_RESOURCE_STRING(cxSRadioGroupDefaultCaption, L"");
TROVANA_RESOURCE_STRING(cxSTextTrue, L"True");
TROVANA_RESOURCE_STRING(cxSTextFalse, L"False");

// Memo, picture and blob captions, clipboard menu.
TROVANA_RESOURCE_STRING(cxSBlobButtonOK, L"&OK");
TROVANA_RESOURCE_STRING(cxSBlobButtonCancel, L"&Cancel");
TROVANA_RESOURCE_STRING(cxSBlobButtonClose, L"&Close");
TROVANA_RESOURCE_STRING(cxSBlobMemo, L"(MEMO)");
TROVANA_RESOURCE_STRING(cxSBlobMemoEmpty, L"(memo)");
TROVANA_RESOURCE_STRING(cxSBlobPicture, L"(PICTURE)");
TROVANA_RESOURCE_STRING(cxSBlobPictureEmpty, L"(picture)");
TROVANA_RESOURCE_STRING(cxSMenuItemCaptionCut, L"Cu&t");
TROVANA_RESOURCE_STRING(cxSMenuItemCaptionCopy, L"&Copy");
TROVANA_RESOURCE_STRING(cxSMenuItemCaptionPaste, L"&Paste");
TROVANA_RESOURCE_STRING(cxSMenuItemCaptionDelete, L"&Delete");
TROVANA_RESOURCE_STRING(cxSMenuItemCaptionLoad, L"&Load...");
TROVANA_RESOURCE_STRING(cxSMenuItemCaptionSave, L"Save &As...");

// Date, calculator and hyperlink.
TROVANA_RESOURCE_STRING(cxSDatePopupClear, L"Clear");
TROVANA_RESOURCE_STRING(cxSDatePopupNow, L"Now");
TROVANA_RESOURCE_STRING(cxSDatePopupOK, L"OK");
TROVANA_RESOURCE_STRING(cxSDatePopupToday, L"Today");
TROVANA_RESOURCE_STRING(cxSDateError, L"Invalid Date");
TROVANA_RESOURCE_STRING(scxSCalcError, L"Error");
TROVANA_RESOURCE_STRING(scxSHyperLinkPrefix, L"http://");
TROVANA_RESOURCE_STRING(scxSHyperLinkDoubleSlash, L"//");

// Navigator hints.
TROVANA_RESOURCE_STRING(cxNavigatorHint_First, L"First record");
TROVANA_RESOURCE_STRING(cxNavigatorHint_Prior, L"Prior record");
TROVANA_RESOURCE_STRING(cxNavigatorHint_PriorPage, L"Prior page");
TROVANA_RESOURCE_STRING(cxNavigatorHint_Next, L"Next record");
TROVANA_RESOURCE_STRING(cxNavigatorHint_NextPage, L"Next page");
TROVANA_RESOURCE_STRING(cxNavigatorHint_Last, L"Last record");
TROVANA_RESOURCE_STRING(cxNavigatorHint_Insert, L"Insert record");
TROVANA_RESOURCE_STRING(cxNavigatorHint_Append, L"Append record");
TROVANA_RESOURCE_STRING(cxNavigatorHint_Delete, L"Delete record");
TROVANA_RESOURCE_STRING(cxNavigatorHint_Edit, L"Edit record");
TROVANA_RESOURCE_STRING(cxNavigatorHint_Post, L"Post edit");
TROVANA_RESOURCE_STRING(cxNavigatorHint_Cancel, L"Cancel edit");
TROVANA_RESOURCE_STRING(cxNavigatorHint_Refresh, L"Refresh data");
TROVANA_RESOURCE_STRING(cxNavigatorHint_SaveBookmark, L"Save Bookmark");
TROVANA_RESOURCE_STRING(cxNavigatorHint_GotoBookmark, L"Goto Bookmark");
TROVANA_RESOURCE_STRING(cxNavigatorHint_Filter, L"Filter data");
TROVANA_RESOURCE_STRING(cxNavigator_DeleteRecordQuestion, L"Delete record?");

// Editor repository items (an editor name and its description, separated by a vertical bar).
TROVANA_RESOURCE_STRING(scxSEditRepositoryBlobItem, L"BlobEdit|Represents the BLOB editor");
TROVANA_RESOURCE_STRING(scxSEditRepositoryButtonItem,
                        L"ButtonEdit|Represents an edit control with embedded buttons");
TROVANA_RESOURCE_STRING(scxSEditRepositoryCalcItem,
                        L"CalcEdit|Represents an edit control with a dropdown calculator window");
TROVANA_RESOURCE_STRING(scxSEditRepositoryCheckBoxItem,
                        L"CheckBox|Represents a check box control that allows selecting an option");
TROVANA_RESOURCE_STRING(scxSEditRepositoryComboBoxItem,
                        L"ComboBox|Represents the combo box editor");
TROVANA_RESOURCE_STRING(scxSEditRepositoryCurrencyItem,
                        L"CurrencyEdit|Represents an editor enabling editing currency data");
TROVANA_RESOURCE_STRING(scxSEditRepositoryDateItem,
                        L"DateEdit|Represents an edit control with a dropdown calendar");
TROVANA_RESOURCE_STRING(scxSEditRepositoryHyperLinkItem,
                        L"HyperLink|Represents a text editor with hyperlink functionality");
TROVANA_RESOURCE_STRING(scxSEditRepositoryImageComboBoxItem,
                        L"ImageComboBox|Represents an editor displaying the list of images and "
                        L"text strings within the dropdown window");
TROVANA_RESOURCE_STRING(scxSEditRepositoryImageItem, L"Image|Represents an image editor");
TROVANA_RESOURCE_STRING(scxSEditRepositoryLookupComboBoxItem,
                        L"LookupComboBox|Represents a lookup combo box control");
TROVANA_RESOURCE_STRING(scxSEditRepositoryMaskItem,
                        L"MaskEdit|Represents a generic masked edit control.");
TROVANA_RESOURCE_STRING(scxSEditRepositoryMemoItem,
                        L"Memo|Represents an edit control that allows editing memo data");
TROVANA_RESOURCE_STRING(scxSEditRepositoryMRUItem,
                        L"MRUEdit|Represents a text editor displaying the list of most recently "
                        L"used items (MRU) within a dropdown window");
TROVANA_RESOURCE_STRING(scxSEditRepositoryPopupItem,
                        L"PopupEdit|Represents an edit control with a dropdown list");
TROVANA_RESOURCE_STRING(scxSEditRepositorySpinItem, L"SpinEdit|Represents a spin editor");
TROVANA_RESOURCE_STRING(scxSEditRepositoryRadioGroupItem,
                        L"RadioGroup|Represents a group of radio buttons");
TROVANA_RESOURCE_STRING(scxSEditRepositoryTextItem,
                        L"TextEdit|Represents a single line text editor");
TROVANA_RESOURCE_STRING(scxSEditRepositoryTimeItem,
                        L"TimeEdit|Represents an editor displaying time values");

// Regular-expression, mask and spin-edit messages.
TROVANA_RESOURCE_STRING(scxRegExprLine, L"Line");
TROVANA_RESOURCE_STRING(scxRegExprChar, L"Char");
TROVANA_RESOURCE_STRING(scxRegExprNotAssignedSourceStream, L"The source stream is not assigned");
TROVANA_RESOURCE_STRING(scxRegExprEmptySourceStream, L"The source stream is empty");
TROVANA_RESOURCE_STRING(scxRegExprCantUsePlusQuantifier,
                        L"The '+' quantifier cannot be applied here");
TROVANA_RESOURCE_STRING(scxRegExprCantUseStarQuantifier,
                        L"The '*' quantifier cannot be applied here");
TROVANA_RESOURCE_STRING(scxRegExprCantCreateEmptyAlt, L"The alternative should not be empty");
TROVANA_RESOURCE_STRING(scxRegExprCantCreateEmptyBlock, L"The block should not be empty");
TROVANA_RESOURCE_STRING(scxRegExprIllegalSymbol, L"Illegal '%s'");
TROVANA_RESOURCE_STRING(scxRegExprIllegalQuantifier, L"Illegal quantifier '%s'");
TROVANA_RESOURCE_STRING(scxRegExprNotSupportQuantifier,
                        L"The parameter quantifiers are not supported");
TROVANA_RESOURCE_STRING(scxRegExprIllegalIntegerValue, L"Illegal integer value");
TROVANA_RESOURCE_STRING(scxRegExprTooBigReferenceNumber, L"Too big reference number");
TROVANA_RESOURCE_STRING(scxRegExprCantCreateEmptyEnum, L"Can't create empty enumeration");
TROVANA_RESOURCE_STRING(
    scxRegExprSubrangeOrder,
    L"The starting character of the subrange must be less than the finishing one");
TROVANA_RESOURCE_STRING(scxRegExprHexNumberExpected0, L"Hexadecimal number expected");
TROVANA_RESOURCE_STRING(scxRegExprHexNumberExpected, L"Hexadecimal number expected but '%s' found");
TROVANA_RESOURCE_STRING(scxRegExprMissing, L"Missing '%s'");
TROVANA_RESOURCE_STRING(scxRegExprUnnecessary, L"Unnecessary '%s'");
TROVANA_RESOURCE_STRING(scxRegExprIncorrectSpace, L"The space character is not allowed after '\\'");
TROVANA_RESOURCE_STRING(scxRegExprNotCompiled, L"Regular expression is not compiled");
TROVANA_RESOURCE_STRING(scxRegExprIncorrectParameterQuantifier, L"Incorrect parameter quantifier");
TROVANA_RESOURCE_STRING(scxRegExprCantUseParameterQuantifier,
                        L"The parameter quantifier cannot be applied here");
TROVANA_RESOURCE_STRING(scxMaskEditRegExprError, L"Regular expression errors:");
TROVANA_RESOURCE_STRING(scxMaskEditInvalidEditValue, L"The edit value is invalid");
TROVANA_RESOURCE_STRING(scxMaskEditNoMask, L"None");
TROVANA_RESOURCE_STRING(scxMaskEditIllegalFileFormat, L"Illegal file format");
TROVANA_RESOURCE_STRING(scxMaskEditEmptyMaskCollectionFile, L"The mask collection file is empty");
TROVANA_RESOURCE_STRING(scxMaskEditMaskCollectionFiles, L"Mask collection files");
TROVANA_RESOURCE_STRING(cxSSpinEditInvalidNumericValue, L"Invalid numeric value");

}  // namespace trovana::ui
