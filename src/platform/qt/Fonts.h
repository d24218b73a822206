// The program's fonts. The windows are laid out in twips for the old system
// font "MS Sans Serif" 8.25, which Linux does not have; every window uses
// ProgramFont instead, an installed face at a pixel size whose texts take about
// the room the old font's did, so captions fit the controls sized for them. A
// control or window that names a font of its own gets the installed face that
// stands in for it, its size scaled alike.
#pragma once

#include <QFont>
#include <string>

namespace tw {

// The font every window starts from.
QFont ProgramFont();
// The stand-in for a font by its old name ("MS Sans Serif", "Arial", "Courier
// New", "Times New Roman" ...) and point size; "" and 0 are the program font's.
QFont ProgramFont(const std::string& name, double points, bool bold);
// The installed family that stands in for an old font name; an installed
// family's own name gives that family.
QString StandInFamily(const std::string& name);
// The pixel size that stands in for an old point size.
int StandInPixelSize(double points);
// The same size in points at the screen's 96 dots an inch, for a drawing surface
// that may be a printer page: a chart's texts match the windows' on the screen.
double StandInPointSize(double points);

}  // namespace tw
