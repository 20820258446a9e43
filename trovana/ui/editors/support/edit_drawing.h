// The measures of an editor's border and buttons, and the painting of its background.
#pragma once

namespace trovana::ui {

class TcxCanvas;
class TcxCustomEditProperties;
class TcxCustomEditViewData;
class TcxCustomEditViewInfo;
class TcxCustomLookAndFeelPainter;
struct TcxEditButtonViewInfoData;
enum class TcxEditBorderStyle;
enum class TcxEditButtonStyle;
enum class TcxEditFrameKind;

int GetEditBorderWidth(TcxEditBorderStyle style, const TcxCustomLookAndFeelPainter* skinPainter);
bool HasEditShadow(const TcxCustomEditViewData& viewData);

// The left and right margins together.
int GetEditButtonContentMargins(TcxCanvas& canvas, const TcxEditButtonViewInfoData& data);
// Clears the data's native flag when the button's theme does not open.
int CalculateEditButtonWidth(TcxCanvas& canvas, TcxEditButtonViewInfoData& data);
// The top and bottom margins together.
int GetButtonContentTopOffset(TcxCanvas& canvas, TcxEditButtonStyle style, bool native);
int GetInplaceButtonsHeightCorrection(const TcxCustomEditProperties& properties, bool inplace);

void DrawEditBackgroundAndButtons(TcxCanvas& canvas, TcxCustomEditViewInfo& viewInfo,
                                  bool fillContent, TcxEditFrameKind frameKind);

}  // namespace trovana::ui
