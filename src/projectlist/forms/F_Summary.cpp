#include "projectlist/forms/F_Summary.h"

#include "files/FileCommands.h"
#include "projectlist/ProjectListCommands.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QStatusBar>

namespace tw {

F_Summary::F_Summary(QWidget* parent) : FormWindow("F_Summary", parent)
{
    QMenu* file = AddMenu("m2_File", "&File");
    AddMenuEntry(file, "m2_New", "&New");
    connect(AddMenuEntry(file, "m2_Open", "&Open..."), &QAction::triggered, this, [] { OpenProjectFile(); });
    connect(AddMenuEntry(file, "m2_Save", "&Save"), &QAction::triggered, this, [] { SaveProjectFile(); });
    AddMenuEntry(file, "m2_SaveAs", "Save &As...");
    file->addSeparator();
    connect(AddMenuEntry(file, "m2_Exit", "E&xit"), &QAction::triggered, this, [] { ExitFromProjectList(); });
    QMenu* options = AddMenu("m2_Options", "&Options");
    AddMenuEntry(options, "m2_ShowHintBar", "Show Hint Bar");
    AddMenuEntry(options, "m2_AutomaticDataBackup", "Automatic Data Backup (Every 5 Minutes)");
    QMenu* overall = options->addMenu("Overall");
    overall->setObjectName("m2_OptionsOverall");
    AddMenuEntry(overall, "m2_Calendar", "Set Calendar");
    AddControl("MSFlexGrid1", new QListWidget(Client()))->setGeometry(8, 8, 600, 400);
    statusBar();
}

void F_Summary::OnCloseRequested() { ExitFromProjectList(); }

}  // namespace tw
