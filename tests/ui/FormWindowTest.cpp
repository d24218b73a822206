#include "InstallGuard.h"
#include "start/FormDesigns.h"
#include "platform/qt/FormWindow.h"
#include "start/forms/F_Welcome.h"
#include "windowmodels/Events.h"
#include "platform/FakeServices.h"
#include "windowmodels/Forms.h"
#include "projectlist/forms/F_Summary.h"
#include "app/WindowNames.h"
#include "start/InfoWindowControls.h"

#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QResizeEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(FormWindow, MirrorsCaptionsChecksAndVisibility)
{
    FakeServices services;
    test::InstallGuard installs;
    installs.Install(services);
    ResetForms();
    RegisterAllFormDesigns();
    F_Summary summary;
    F_Welcome welcome;
    FormState& model = Form(kSummaryForm);
    model.caption = "Projects";
    model["m2_Open"].enabled = false;
    model.visible = true;
    summary.Mirror();
    EXPECT_EQ("Projects", summary.windowTitle());
    auto* open = qobject_cast<QAction*>(summary.Control("m2_Open"));
    ASSERT_NE(nullptr, open);
    EXPECT_FALSE(open->isEnabled());
    auto* hint = qobject_cast<QAction*>(summary.Control("m2_ShowHintBar"));
    ASSERT_NE(nullptr, hint);
    EXPECT_TRUE(hint->isChecked());   // checked at design
    EXPECT_TRUE(summary.isVisible());
    EXPECT_EQ("m2_Open", open->objectName());

    Form(kWelcomeForm)["Label1"].caption = "TallowickPlus \x80";   // the euro sign in Windows-1252
    welcome.Mirror();
    auto* label = welcome.findChild<QLabel*>("Label1");
    ASSERT_NE(nullptr, label);
    EXPECT_EQ(QString::fromUtf8("TallowickPlus \u20ac"), label->text());
    model.visible = false;
    summary.Mirror();
    EXPECT_FALSE(summary.isVisible());
}

class NotesLikeWindow : public FormWindow {
public:
    NotesLikeWindow() : FormWindow("F_TestNotes") { box = AddControl("Text1", new QPlainTextEdit(Client())); }
    QPlainTextEdit* box;
};

TEST(FormWindow, MultiLineTextKeepsStoredLineBreaksAndIsNotResetByMirroring)
{
    FakeServices services;
    test::InstallGuard installs;
    installs.Install(services);
    ResetForms();
    NotesLikeWindow window;
    Form("F_TestNotes")["Text1"].text = "first\r\nsecond";
    window.Mirror();
    EXPECT_EQ(QString("first\nsecond"), window.box->toPlainText());
    window.box->moveCursor(QTextCursor::End);
    int caret = window.box->textCursor().position();
    window.Mirror();
    EXPECT_EQ(caret, window.box->textCursor().position());   // an unchanged text is left alone
    window.box->appendPlainText("third");
    EXPECT_EQ("first\r\nsecond\r\nthird", Form("F_TestNotes")["Text1"].text);
}


// A window hidden while maximised is restored by the desktop behind its back;
// shown again, it tells logic the size it has, so the layout follows it.
TEST(FormWindow, WindowShownAgainReportsTheSizeItTookWhileHidden)
{
    FakeServices services;
    test::InstallGuard installs;
    installs.Install(services);
    ResetForms();
    NotesLikeWindow window;
    FormState& model = Form("F_TestNotes");
    int resizes = 0;
    SetEventHandler("F_TestNotes", "", EventKind::Resize, [&](ControlEvent&) { ++resizes; });
    model.width = 9600;
    model.height = 7200;
    model.visible = true;
    window.Mirror();
    model.visible = false;
    window.Mirror();
    // As the desktop does it: the new size is delivered at once, while hidden.
    const QSize before = window.size();
    window.resize(500, 300);
    QResizeEvent unseen(window.size(), before);
    QApplication::sendEvent(&window, &unseen);
    window.setAttribute(Qt::WA_PendingResizeEvent, false);
    EXPECT_EQ(9600, model.width);
    resizes = 0;
    model.visible = true;
    window.Mirror();
    EXPECT_EQ(window.width() * kTwipsPerPixel, model.width);
    EXPECT_EQ(window.height() * kTwipsPerPixel, model.height);
    EXPECT_EQ(1, resizes);
    ClearEventHandlers();
}

// A hidden window's picture of itself is as large as the window; hidden by the
// program it gives it up, and shown again it is painted whole at its own size.
TEST(FormWindow, HiddenWindowKeepsNoBackingStoreAndIsPaintedWholeWhenShownAgain)
{
    FakeServices services;
    test::InstallGuard installs;
    installs.Install(services);
    ResetForms();
    NotesLikeWindow window;
    FormState& model = Form("F_TestNotes");
    model.width = 9600;
    model.height = 7200;
    model.visible = true;
    window.Mirror();
    QApplication::processEvents();
    ASSERT_NE(nullptr, window.backingStore());
    EXPECT_EQ(window.size(), window.backingStore()->size());
    model.visible = false;
    window.Mirror();
    QApplication::processEvents();
    EXPECT_LE(window.backingStore()->size().width() * window.backingStore()->size().height(), 1);
    model.visible = true;
    window.Mirror();
    QApplication::processEvents();
    EXPECT_EQ(window.size(), window.backingStore()->size());
}

}  // namespace
}  // namespace tw
