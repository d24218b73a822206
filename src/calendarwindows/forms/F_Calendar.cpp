/*
 * Builds the calendar window's widgets and registers each one under a name through AddControl,
 * which is how other code reaches them. The constructor adds the month panel, the calculator
 * group, the day-type group and the shift boxes, each on the client area or on a panel inside it.
 * It then limits the Tab key to the shift boxes. That step must run last, because it changes only
 * the children that exist when it runs. The helpers at the top make labels with a given alignment,
 * sunken bordered labels and sunken horizontal rules.
 */
#include "calendarwindows/forms/F_Calendar.h"

#include "calendarwindows/CalendarWindowDesign.h"
#include "windowmodels/Forms.h"
#include "platform/qt/PictureBox.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tw {

namespace {

QLabel* Label(QWidget* parent, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* label = new QLabel(parent);
    label->setAlignment(alignment);
    return label;
}

QLabel* BorderedLabel(QWidget* parent, Qt::Alignment alignment)
{
    QLabel* label = Label(parent, alignment);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return label;
}

QFrame* Rule(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// A pointSize of 0 or less keeps the widget's own size and only sets bold.
void SetBold(QWidget* widget, double pointSize = 0)
{
    QFont font = widget->font();
    font.setBold(true);
    if (pointSize > 0) font.setPointSizeF(pointSize);
    widget->setFont(font);
}

}  // namespace

F_Calendar::F_Calendar(QWidget* parent) : FormWindow("F_Calendar", parent)
{
    // No close box: Done and Cancel are the way back.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    AddMonthPanel();
    AddCalculator();
    AddDayTypes();
    AddShiftBoxes();
    // This must follow every Add call: a widget added after it would keep its default focus policy
    // and take Tab.
    KeepTabForShiftBoxes();
}

void F_Calendar::AddMonthPanel()
{
    auto* panel = AddControl("Picture1", new QWidget(Client()));
    // Four buttons registered under the name Command1 with indices 0 to 3.
    for (int k = 0; k < 4; ++k) AddControl(ControlName("Command1", k), new QPushButton(panel));
    SetBold(AddControl("Label1", Label(panel, Qt::AlignCenter)));
    AddControl("Picture2", new PictureBox("Picture2", panel));
}

void F_Calendar::AddCalculator()
{
    auto* frame = AddControl("Frame2", new QGroupBox("WorkDay Calculator", Client()));
    AddControl("Text1", new QLineEdit(frame));
    AddControl("Text5", new QLineEdit(frame));
    AddControl("Label3", Label(frame, Qt::AlignCenter));
    AddControl("Text2", new QLineEdit(frame));
    AddControl("Label4", Label(frame));
    AddControl("Line2", Rule(frame));
    AddControl("Label5", Label(frame, Qt::AlignCenter));
    AddControl("Label7", BorderedLabel(frame, Qt::AlignLeft | Qt::AlignVCenter));
    AddControl("Label8", BorderedLabel(frame, Qt::AlignLeft | Qt::AlignVCenter));
}

void F_Calendar::AddDayTypes()
{
    auto* frame = AddControl("Frame1", new QGroupBox("Make", Client()));
    for (int k = 0; k < 3; ++k) {
        // Each of the three indices gets a bold right-aligned caption and a bordered, centred
        // label with a pointing-hand cursor.
        SetBold(AddControl(ControlName("Label6", k), Label(frame, Qt::AlignRight | Qt::AlignVCenter)));
        auto* dayType = AddControl(ControlName("Label2", k), BorderedLabel(frame, Qt::AlignCenter));
        dayType->setCursor(Qt::PointingHandCursor);
    }
}

void F_Calendar::AddShiftBoxes()
{
    AddControl("Line1", Rule(Client()));
    SetBold(AddControl("Label12", Label(Client())), 12);
    for (const char* name : {"Label25", "Label26", "Label21", "Label22", "Label24", "Label23", "Label27"})
        AddControl(name, Label(Client()));
    // Twelve shift boxes with indices 0 to 11; KeepTabForShiftBoxes finds them again by these
    // names.
    for (int i = 0; i < 12; ++i) AddControl(ControlName("Text4", i), new QLineEdit(Client()));
    for (int k = 0; k < 5; ++k) AddControl(ControlName("Command3", k), new QPushButton(Client()));
    for (int k = 0; k < 2; ++k) AddControl(ControlName("Option1", k), new QRadioButton(Client()));
    for (int k = 0; k < 4; ++k) AddControl(ControlName("Command2", k), new QPushButton(Client()));
}

// Only the shift boxes take the Tab key, each start box followed by its end box.
void F_Calendar::KeepTabForShiftBoxes()
{
    // Any child whose policy includes the Tab bit, StrongFocus among them, drops to ClickFocus, so
    // a click still focuses it but Tab passes over it.
    for (QWidget* widget : Client()->findChildren<QWidget*>())
        if (widget->focusPolicy() & Qt::TabFocus) widget->setFocusPolicy(Qt::ClickFocus);
    QWidget* previous = nullptr;
    // Each box in kShiftBoxTabOrder gets StrongFocus back and is chained after the box before it;
    // the first has no predecessor to link to.
    for (int index : kShiftBoxTabOrder) {
        auto* box = qobject_cast<QWidget*>(Control(ControlName("Text4", index)));
        box->setFocusPolicy(Qt::StrongFocus);
        if (previous) setTabOrder(previous, box);
        previous = box;
    }
}

}  // namespace tw
