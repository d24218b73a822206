/*
 * Runs the window tests headless, with the icon theme set up and each test started fresh.
 */
#include "FreshStart.h"
#include "platform/qt/ToolIcons.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Must come before QApplication is built, because Qt picks its platform plugin then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tw::SetUpIconTheme();
    testing::InitGoogleTest(&argc, argv);
    tw::test::StartEveryTestFresh();
    return RUN_ALL_TESTS();
}
