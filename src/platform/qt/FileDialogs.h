// The Open and Save dialogs: their layout where Qt draws them itself, and the
// name they answer with. Entry points: FitFileDialogColumns, NamedFileDialog.
#pragma once

#include <QFileDialog>
#include <string>

namespace tw {

// Wide enough that the Size, Type and Date columns show whole beside the
// names, which take what is left. A desktop's own dialog is left as it is.
void FitFileDialogColumns(QFileDialog& dialog);
constexpr int kFileDialogWidth = 760;   // pixels

// A file dialog that answers with the name the program holds for the file
// chosen (platform/FileSystemNames.h), every character kept. Qt lists no file
// whose name on disk is no UTF-8, as older versions wrote names in
// Windows-1252; an Open dialog takes such a file where its name is typed as it
// shows and nothing stands at that name in UTF-8.
class NamedFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;
    // Runs the dialog: the chosen name, or "" when it was cancelled.
    std::string Run();
    // The name chosen, once the dialog was accepted.
    std::string Answer() const;
    void accept() override;

private:
    std::string olderForm_;   // the file taken by its older form, if so
};

}  // namespace tw
