// The test services of the window tests that show calendar and picker windows.
// Include after the schedule test headers: Qt's headers define "slots".
#pragma once

#include "platform/FakeServices.h"
#include "platform/qt/PictureBox.h"
#include "platform/qt/QtServices.h"

#include <QApplication>
#include <QWidget>

#include <string>

namespace tw::test {

// The test services, except that painters draw on the real picture boxes of the
// windows (a grab of a window shows what was painted, and a click on a picture
// box lands in its user scale), and that letting window events run mirrors the
// changed windows, as the program does.
class WidgetSurfaceServices : public FakeServices {
public:
    void FormChanged(const std::string& formName) override
    {
        FakeServices::FormChanged(formName);
        QtServices::Instance().FormChanged(formName);
    }
    void Yield() override
    {
        FakeServices::Yield();
        QtServices::Instance().MirrorPending();
    }
    Surface& ControlSurface(const std::string& formName, const std::string& control) override
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName().toStdString() == formName)
                if (auto* box = window->findChild<PictureBox*>(QString::fromStdString(control))) return box->Surface();
        return FakeServices::ControlSurface(formName, control);
    }
};

}  // namespace tw::test
