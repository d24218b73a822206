// The layout of the Open and Save dialogs where Qt draws them itself.
// Entry point: FitFileDialogColumns.
#pragma once

class QFileDialog;

namespace tw {

// Wide enough that the Size, Type and Date columns show whole beside the
// names, which take what is left. A desktop's own dialog is left as it is.
void FitFileDialogColumns(QFileDialog& dialog);
constexpr int kFileDialogWidth = 760;   // pixels

}  // namespace tw
