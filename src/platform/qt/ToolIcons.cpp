/*
 * Gives each toolbar meaning an icon by trying its freedesktop theme names in table order, with a
 * widget-style picture when none of them draws. SetUpIconTheme has to run before ToolbarIcon, so
 * that the system icon folder is searched and a theme name is set.
 */
#include "platform/qt/ToolIcons.h"

#include <QApplication>
#include <QDir>
#include <QStyle>

namespace tw {

namespace {

// The theme that carries every name below (a Debian package the scripts install).
constexpr const char* kInstalledTheme = "breeze";
// Added to Qt's search paths where they lack it, so that the installed theme is found.
constexpr const char* kSystemIconFolder = "/usr/share/icons";
constexpr int kToolbarIconPixels = 22;

// Name slots left out in the table are null by aggregate initialisation, and ToolbarIcon stops at
// the first null one.
struct IconNames {
    ToolIcon meaning;
    const char* names[4];            // tried in order; the standard name where one exists
    QStyle::StandardPixmap fallback;   // where the theme draws none of them
};
constexpr IconNames kIconNames[] = {
    // meaning, theme names, style picture
    {ToolIcon::Open, {"document-open"}, QStyle::SP_DialogOpenButton},
    {ToolIcon::Save, {"document-save"}, QStyle::SP_DialogSaveButton},
    {ToolIcon::Print, {"document-print"}, QStyle::SP_FileIcon},
    {ToolIcon::TaskLinks, {"insert-link", "edit-link"}, QStyle::SP_ArrowRight},
    {ToolIcon::TaskNotes, {"view-pim-notes", "accessories-text-editor", "text-x-generic"}, QStyle::SP_FileDialogContentsView},
    {ToolIcon::AssignResources, {"list-resource-add", "contact-new"}, QStyle::SP_DialogApplyButton},
    {ToolIcon::ResourceList, {"resource-group", "system-users", "x-office-address-book"}, QStyle::SP_DirIcon},
    {ToolIcon::Calendar, {"x-office-calendar", "view-calendar"}, QStyle::SP_FileDialogInfoView},
    {ToolIcon::ProjectSummary, {"go-home"}, QStyle::SP_DirHomeIcon},
    {ToolIcon::PlanningView, {"view-list-tree", "x-office-spreadsheet"}, QStyle::SP_FileDialogListView},
    {ToolIcon::TimelineView, {"view-time-schedule", "view-calendar-timeline", "x-office-presentation"}, QStyle::SP_FileDialogDetailedView},
    {ToolIcon::PertChart, {"distribute-graph-directed", "network-workgroup"}, QStyle::SP_DirLinkIcon},
    {ToolIcon::Help, {"help-contents", "help-browser"}, QStyle::SP_DialogHelpButton},
};

// A theme entry whose picture cannot be drawn (an SVG without the SVG plugin)
// counts as missing.
bool IsDrawable(const QIcon& icon) { return !icon.isNull() && !icon.pixmap(kToolbarIconPixels).isNull(); }

bool IsThemeInstalled(const QString& theme)
{
    for (const QString& folder : QIcon::themeSearchPaths())
        if (QDir(folder).exists(theme + "/index.theme")) return true;
    return false;
}

}  // namespace

void SetUpIconTheme()
{
    QStringList folders = QIcon::themeSearchPaths();
    if (!folders.contains(kSystemIconFolder)) QIcon::setThemeSearchPaths(folders << kSystemIconFolder);
    const QString desktopTheme = QIcon::themeName();
    // An empty name, or hicolor, counts as no desktop theme, and so does a name whose index.theme
    // lies in no search folder.
    const bool desktopHasTheme = !desktopTheme.isEmpty() && desktopTheme != "hicolor" && IsThemeInstalled(desktopTheme);
    // Otherwise the desktop's theme stays in front, and the installed one answers only the names
    // it lacks.
    if (!desktopHasTheme) QIcon::setThemeName(kInstalledTheme);
    else QIcon::setFallbackThemeName(kInstalledTheme);
}

QIcon ToolbarIcon(ToolIcon meaning)
{
    for (const IconNames& entry : kIconNames) {
        if (entry.meaning != meaning) continue;
        for (const char* name : entry.names) {
            if (!name) break;
            QIcon icon = QIcon::fromTheme(name);
            if (IsDrawable(icon)) return icon;
        }
        return QApplication::style()->standardIcon(entry.fallback);
    }
    // Reached only for a meaning that has no row in the table: a null icon.
    return {};
}

}  // namespace tw
