/*
 * Lays out Qt's own file dialog and decides the name NamedFileDialog answers with. Run fits the
 * columns, clears any older-form name left from an earlier run, then runs the dialog modally.
 * accept may set that older form, and Answer then prefers it over Qt's selection.
 */
#include "platform/qt/FileDialogs.h"

#include "platform/FileSystemNames.h"
#include "platform/qt/Text.h"

#include <QHeaderView>
#include <QTreeView>
#include <algorithm>

namespace tw {

void FitFileDialogColumns(QFileDialog& dialog)
{
    auto* view = dialog.findChild<QTreeView*>("treeView");
    if (!view) return;   // the desktop's own dialog lays itself out
    QHeaderView* header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    // Only widens: a dialog already wider than kFileDialogWidth keeps its width, and the height
    // never changes.
    dialog.resize(std::max(dialog.width(), kFileDialogWidth), dialog.height());
}

std::string NamedFileDialog::Run()
{
    FitFileDialogColumns(*this);
    // Cleared before exec, so a name taken in an earlier run of the same dialog cannot stand in
    // for this one.
    olderForm_.clear();
    return exec() == QDialog::Accepted ? Answer() : "";
}

std::string NamedFileDialog::Answer() const
{
    if (!olderForm_.empty()) return olderForm_;
    return selectedFiles().isEmpty() ? "" : NameFromQString(selectedFiles().constFirst());
}

void NamedFileDialog::accept()
{
    const QStringList chosen = selectedFiles();
    if (acceptMode() == QFileDialog::AcceptOpen && chosen.size() == 1) {
        const std::string name = NameFromQString(chosen.constFirst());
        const std::string found = ExistingNameOrOlderForm(name);
        // ExistingNameOrOlderForm gave another name, so the file is taken by that form. The dialog
        // closes through QDialog::accept, which skips QFileDialog's own check of the typed name.
        if (found != name) {
            olderForm_ = found;
            QDialog::accept();   // Qt would say that no file of the name stands
            return;
        }
    }
    QFileDialog::accept();
}

}  // namespace tw
