/*
 * Builds the splash window's controls: five labels in one column, and a track widget holding a bar
 * that starts with no width.
 */
#include "start/forms/F_Welcome.h"

#include <QFont>
#include <QLabel>

namespace tw {

F_Welcome::F_Welcome(QWidget* parent) : FormWindow("F_Welcome", parent)
{
    // Only a title bar is shown, with no window buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto label = [this](const char* name, int top, int pointSize, bool bold) {
        auto* l = AddControl(name, new QLabel(Client()));
        QFont font = l->font();
        font.setPointSize(pointSize);
        font.setBold(bold);
        l->setFont(font);
        // The label's height follows its font size: 24 points gives 56 pixels, and 9 points gives
        // 26.
        l->setGeometry(36, top, 480, pointSize * 2 + 8);
        return l;
    };
    label("Label1", 24, 24, true);
    label("Label2", 80, 12, true);
    label("Label4", 116, 9, false);
    label("Label5", 140, 9, false);
    label("Label7", 240, 9, false);
    auto* track = AddControl("Picture2", new QWidget(Client()));
    track->setAutoFillBackground(true);
    auto* bar = AddControl("Picture3", new QWidget(track));
    bar->setAutoFillBackground(true);
    bar->setGeometry(0, 2, 0, 25);
}

}  // namespace tw
