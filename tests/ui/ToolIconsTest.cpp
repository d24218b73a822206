#include "platform/qt/ToolIcons.h"

#include "mainwindow/forms/F_MAIN1.h"
#include "projectlist/forms/F_Summary.h"
#include "timeline/forms/F_Timeline2.h"

#include "TestSupport.h"
#include "app/WindowNames.h"

#include <QAbstractButton>
#include <QImage>

#include <map>
#include <set>

namespace tw {
namespace {

constexpr int kPixels = 22;

QImage Picture(const QIcon& icon) { return icon.pixmap(kPixels).toImage(); }

class ToolIconsTest : public test::ProgramFolderTest {
protected:
    QAbstractButton* Button(const char* form, const char* control)
    {
        QWidget* window = windows_.at(form);
        return window->findChild<QAbstractButton*>(control);
    }

    F_Summary summary_;
    F_MAIN1 main_;
    F_Timeline2 timeline_;
    std::map<std::string, QWidget*> windows_{{kSummaryForm, &summary_}, {kMainForm, &main_}, {kTimelineForm, &timeline_}};
};

// The buttons that do the same thing in the project list, the main window and
// the Timeline window ("" where a window has no such button).
struct SameMeaning {
    const char* name;
    const char* summary;
    const char* main;
    const char* timeline;
};
constexpr SameMeaning kSameMeanings[] = {
    // name, project list, main window, Timeline window
    {"Open", "Toolbar1(1)", "Picture10(0)", "PB1(1)"},
    {"Save", "Toolbar1(2)", "Picture10(1)", "PB1(2)"},
    {"Print", "Toolbar1(3)", "Picture10(2)", "PB1(3)"},
    {"AssignResources", "Toolbar1(5)", "Picture10(9)", "PB1(6)"},
    {"ResourceList", "Toolbar1(6)", "Picture10(11)", "PB1(7)"},
    {"Calendar", "Toolbar1(7)", "PB1(9)", "PB1(9)"},
    {"TimelineView", "Toolbar1(12)", "PB1(10)", "PB1(10)"},
    {"Help", "Toolbar1(14)", "PB1(12)", "PB1(12)"},
    {"TaskLinks", "", "Picture10(5)", "PB1(4)"},
    {"TaskNotes", "", "Picture10(7)", "PB1(5)"},
    {"PlanningView", "Toolbar1(10)", "PB1(8)", "PB1(8)"},   // the list's Detail Project Schedule
    {"PertChart", "", "PB1(11)", "PB1(11)"},
};

TEST_F(ToolIconsTest, OneMeaningShowsOnePictureInEveryWindow)
{
    for (const SameMeaning& meaning : kSameMeanings) {
        SCOPED_TRACE(meaning.name);
        std::vector<QImage> pictures;
        for (auto [form, control] : {std::pair{kSummaryForm, meaning.summary}, std::pair{kMainForm, meaning.main},
                                     std::pair{kTimelineForm, meaning.timeline}}) {
            if (!*control) continue;
            QAbstractButton* button = Button(form, control);
            ASSERT_NE(nullptr, button) << form << " " << control;
            pictures.push_back(Picture(button->icon()));
        }
        for (const QImage& picture : pictures) EXPECT_EQ(pictures.front(), picture);
    }
}

// Within a window no two buttons that do different things look alike, and none is blank.
TEST_F(ToolIconsTest, DifferentMeaningsLookDifferentWithinAWindow)
{
    for (auto& [form, window] : windows_) {
        SCOPED_TRACE(form);
        std::vector<std::pair<QImage, QString>> pictures;
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (button->icon().isNull()) continue;
            const QImage picture = Picture(button->icon());
            EXPECT_FALSE(picture.isNull()) << button->objectName().toStdString();
            bool duplicate = false;
            for (auto& [other, name] : pictures) {
                if (other != picture) continue;
                // The main window shows the calendar twice: inside and outside its strip.
                const std::set<QString> calendars{"PB1(9)", "Picture10(13)"};
                duplicate = !(calendars.count(name) && calendars.count(button->objectName()));
                EXPECT_FALSE(duplicate) << name.toStdString() << " and " << button->objectName().toStdString();
            }
            pictures.emplace_back(picture, button->objectName());
        }
        EXPECT_GE(pictures.size(), 10u);
    }
}

// Where an icon of the main window is hidden (the Links icon on the TimeLine view of
// the project list, say), the picture under it shows: the same icon greyed, so its
// backing button is never blank.
TEST_F(ToolIconsTest, HiddenIconLeavesItsGreyedPictureOnTheButton)
{
    for (const char* shadow : {"Picture10(3)", "Picture10(4)", "Picture10(6)", "Picture10(8)"}) {
        SCOPED_TRACE(shadow);
        QWidget* under = main_.findChild<QWidget*>(shadow);
        ASSERT_NE(nullptr, under);
        under->resize(19, 19);
        const QImage seen = under->grab().toImage();
        std::set<QRgb> colours;
        for (int y = 0; y < seen.height(); ++y)
            for (int x = 0; x < seen.width(); ++x) colours.insert(seen.pixel(x, y));
        EXPECT_GT(colours.size(), 1u);   // a picture, not an empty patch of the background
    }
}

// The greyed picture under an icon is the icon's own picture at the icon's
// size: nothing of it shows round the icon above it (a theme's larger picture
// of the same name can be another drawing altogether).
TEST_F(ToolIconsTest, GreyedPictureStaysUnderItsIcon)
{
    const std::pair<const char*, const char*> pairs[] = {
        {"Picture10(3)", "Picture10(2)"}, {"Picture10(4)", "Picture10(5)"},
        {"Picture10(6)", "Picture10(7)"}, {"Picture10(8)", "Picture10(9)"},
    };
    for (auto [shadow, icon] : pairs) {
        SCOPED_TRACE(shadow);
        QWidget* under = main_.findChild<QWidget*>(shadow);
        QAbstractButton* above = Button(kMainForm, icon);
        ASSERT_NE(nullptr, under);
        ASSERT_NE(nullptr, above);
        under->resize(21, 21);
        const QImage seen = under->grab().toImage();
        QRect iconBox(QPoint(0, 0), above->iconSize());
        iconBox.moveCenter(under->rect().center());
        const QRgb background = seen.pixel(0, 0);
        int outside = 0;
        for (int y = 0; y < seen.height(); ++y)
            for (int x = 0; x < seen.width(); ++x)
                if (!iconBox.contains(x, y) && seen.pixel(x, y) != background) ++outside;
        EXPECT_EQ(0, outside);
    }
}

// Without any icon theme a button still shows a picture of the widget style.
TEST_F(ToolIconsTest, MissingThemeLeavesNoBlankButton)
{
    const QString theme = QIcon::themeName(), fallback = QIcon::fallbackThemeName();
    const QStringList folders = QIcon::themeSearchPaths();
    QIcon::setThemeSearchPaths({QString::fromStdString(Path("no-icons"))});
    QIcon::setThemeName("no-such-theme");
    QIcon::setFallbackThemeName("no-such-theme");
    for (ToolIcon meaning : {ToolIcon::Open, ToolIcon::TimelineView, ToolIcon::PertChart, ToolIcon::Help})
        EXPECT_FALSE(ToolbarIcon(meaning).pixmap(kPixels).isNull()) << static_cast<int>(meaning);
    QIcon::setThemeSearchPaths(folders);
    QIcon::setFallbackThemeName(fallback);
    QIcon::setThemeName(theme);
}

}  // namespace
}  // namespace tw
