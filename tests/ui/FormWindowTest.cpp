#include "app/FormDesigns.h"
#include "app/forms/F_Welcome.h"
#include "platform/FakeServices.h"
#include "platform/Forms.h"
#include "projectlist/forms/F_Summary.h"

#include <QAction>
#include <QLabel>
#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(FormWindow, MirrorsCaptionsChecksAndVisibility)
{
    InstallFakeServices();
    ResetForms();
    RegisterAllFormDesigns();
    F_Summary summary;
    F_Welcome welcome;
    FormState& model = Form("F_Summary");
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

    Form("F_Welcome")["Label1"].caption = "TallowickPlus \x80";   // the euro sign in Windows-1252
    welcome.Mirror();
    auto* label = welcome.findChild<QLabel*>("Label1");
    ASSERT_NE(nullptr, label);
    EXPECT_EQ(QString::fromUtf8("TallowickPlus \u20ac"), label->text());
    model.visible = false;
    summary.Mirror();
    EXPECT_FALSE(summary.isVisible());
}

}  // namespace
}  // namespace tw
