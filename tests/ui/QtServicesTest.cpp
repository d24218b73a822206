#include "platform/qt/QtServices.h"
#include "platform/qt/Text.h"
#include "platform/FileSystemNames.h"
#include "platform/Windows1252.h"

#include "platform/qt/FileDialogs.h"
#include "platform/qt/FormWindow.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QRawFont>
#include <QMessageBox>
#include <QPushButton>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QHostAddress>
#include <QTcpServer>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <set>

namespace tw {
namespace {

HostLookup Answering(const QList<QHostAddress>& addresses)
{
    return [addresses](const QString&, QObject*, std::function<void(const QHostInfo&)> answer) {
        QHostInfo info;
        info.setAddresses(addresses);
        answer(info);
    };
}

// A name server that never answers: only the deadline ends the check.
const HostLookup kSilentLookup = [](const QString&, QObject*, std::function<void(const QHostInfo&)>) {};

TEST(InternetCheck, NameLookupThatNeverAnswersEndsAtTheDeadline)
{
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(ConnectsWithin("example.invalid", 443, 200, kSilentLookup));
    EXPECT_LT(clock.elapsed(), 5000) << "the check outlived its limit many times over";
}

TEST(InternetCheck, ConnectsToTheAddressTheLookupGives)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    EXPECT_TRUE(ConnectsWithin("local", server.serverPort(), 2000, Answering({QHostAddress::LocalHost})));
    EXPECT_FALSE(ConnectsWithin("unknown", server.serverPort(), 2000, Answering({})));
}

TEST(SaveDialogStart, ProposedNameLiesInTheStartFolder)
{
    struct Case {
        const char* name;
        const char* folder;
        const char* file;
        const char* start;
    };
    const Case cases[] = {
        {"NoFolderStaysInTheWorkingFolder", "", "plan.prm", "plan.prm"},
        {"FolderWithSlash", "/data/", "plan.prm", "/data/plan.prm"},
        {"FolderWithoutSlash", "/data", "plan.prm", "/data/plan.prm"},
        {"NoName", "/data/", "", "/data/"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.start, SaveDialogStartPath(c.folder, c.file)) << c.name;
}

TEST(OpenDialogStart, NoFolderIsTheWorkingFolder)
{
    EXPECT_EQ(FromQString(QDir::currentPath()) + "/", OpenDialogStartFolder(""));
    EXPECT_EQ("/data/", OpenDialogStartFolder("/data/"));
}

// Qt takes a filter's patterns from the parentheses after its description; the
// files a dialog lists on this filter are those QDir matches on these patterns.
QStringList FilesListed(const QString& folder, const QString& qtFilter)
{
    QRegularExpression form(R"(^.*\(([^()]*)\)$)");
    QRegularExpressionMatch match = form.match(qtFilter);
    if (!match.hasMatch()) return {};
    return QDir(folder).entryList(match.captured(1).split(' ', Qt::SkipEmptyParts), QDir::Files, QDir::Name);
}

TEST(MessageText, EachStoredLineBreakIsOneBreak)
{
    struct Case {
        const char* name;
        const char* prompt;
        const char* shown;
    };
    const Case cases[] = {
        {"CarriageReturnLineFeed", "Invalid Start Time\r\nUse hh:mm", "Invalid Start Time\nUse hh:mm"},
        {"LineFeedCarriageReturn", "Next Shift Cannot Start Before\n\rEarlier Shift Ends",
         "Next Shift Cannot Start Before\nEarlier Shift Ends"},
        {"LoneCarriageReturns", "Cannot Add Predecessor\r This Would Create A", "Cannot Add Predecessor\n This Would Create A"},
        {"BlankLineKept", "First\r\n\r\nSecond", "First\n\nSecond"},
    };
    for (const Case& c : cases) EXPECT_EQ(QString(c.shown), MessageText(c.prompt)) << c.name;
}

// A question that may replace a file the user has not seen keeps it on Enter:
// its default is the second button; other questions keep the first.
TEST(MessageBoxFrame, SecondButtonIsTheDefaultWhenAsked)
{
    struct Case {
        const char* name;
        int buttons;
        QMessageBox::StandardButton expected;
    };
    const Case cases[] = {
        {"YesNoSecond", kYesNo | kDefaultButton2, QMessageBox::No},
        {"YesNoCancelSecond", kYesNoCancel | kDefaultButton2, QMessageBox::No},
        {"OkCancelSecond", kOkCancel | kDefaultButton2, QMessageBox::Cancel},
        {"YesNoWithIconSecond", kYesNo | kExclamation | kDefaultButton2, QMessageBox::No},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QMessageBox box;
        PrepareMessageBox(box, "Replace it?", c.buttons, "Save As");
        ASSERT_NE(box.defaultButton(), nullptr);
        EXPECT_EQ(box.standardButton(box.defaultButton()), c.expected);
    }
    QMessageBox plain;
    PrepareMessageBox(plain, "Replace it?", kYesNo, "Save As");
    EXPECT_TRUE(plain.defaultButton() == nullptr || plain.standardButton(plain.defaultButton()) == QMessageBox::Yes);
}

// A short message under a long title: the box is wide enough for the title in
// bold beside the frame's icon and buttons, and keeps its size (nothing to maximise).
TEST(MessageBoxFrame, ShortMessageKeepsRoomForItsTitle)
{
    struct Case {
        const char* name;
        const char* prompt;
        const char* title;
    };
    const Case cases[] = {
        {"ProgramName", "Done.", ""},
        {"LongTitle", "OK?", "Select Currency Symbol"},
        {"ShortTitleLongText", "Enter key must be pressed to change duration.\r\nNew duration entry for Dig", "Warning"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QMessageBox box;
        PrepareMessageBox(box, c.prompt, 0, c.title);
        box.show();
        QApplication::processEvents();
        QFont bold = box.font();
        bold.setBold(true);
        EXPECT_GE(box.width(), QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + kTitleBarAllowance);
        EXPECT_EQ(box.minimumSize(), box.maximumSize());
        box.close();
    }
}

// A message or file dialog shown a moment after another dialog closed belongs
// to the window the user was working in, also before the window system has
// handed that window the keyboard back (the report's message comes at once
// when its file cannot be made). Shown without one, the window system gave the
// keyboard to another window when it closed, and a text report's window went
// behind the main window after its error. The main window is held disabled
// behind the report's window, as a child window holds its caller; a progress
// box shown and hidden meanwhile (the report generator's filing) is passed over.
// The window system may also have handed the keyboard to the held main window
// (when the progress box over a report that had just opened closed): a click
// on the report's Save As Text runs before the keyboard follows it, and its
// file dialog, given to the main window, brought that window to the front
// when it closed.
TEST(DialogOwner, DialogAfterAnotherClosedBelongsToTheWindowWorkedIn)
{
    enum class Meanwhile { KeyboardNotBack, ProgressBoxShownAndHidden, HeldWindowHasTheKeyboard };
    struct Case {
        const char* name;
        Meanwhile meanwhile;
        std::function<void()> show;
    };
    const auto message = [] {
        QtServices::Instance().MessageBox("The report could not be written.", kOkOnly, "Error");
    };
    const auto saveDialog = [] { QtServices::Instance().SaveFileDialog("Save As", "Reports (.txt)|*.TXT", "", ""); };
    const Case cases[] = {
        {"MessageBeforeTheKeyboardIsBack", Meanwhile::KeyboardNotBack, message},
        {"SaveDialogBeforeTheKeyboardIsBack", Meanwhile::KeyboardNotBack, saveDialog},
        {"MessageAfterAProgressBox", Meanwhile::ProgressBoxShownAndHidden, message},
        {"SaveDialogWhileTheHeldWindowHasTheKeyboard", Meanwhile::HeldWindowHasTheKeyboard, saveDialog},
        {"MessageWhileTheHeldWindowHasTheKeyboard", Meanwhile::HeldWindowHasTheKeyboard, message},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormWindow main("F_OwnerMain"), report("F_OwnerReport"), progress("F_OwnerProgress");
        main.show();
        main.setEnabled(false);
        report.show();
        report.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&report));
        {
            QDialog chooser(&report);   // the file dialog that chose where to write
            chooser.show();
            chooser.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&chooser));
        }
        switch (c.meanwhile) {
        case Meanwhile::KeyboardNotBack: QApplication::setActiveWindow(nullptr); break;
        case Meanwhile::ProgressBoxShownAndHidden:
            progress.show();
            progress.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&progress));
            progress.hide();
            break;
        case Meanwhile::HeldWindowHasTheKeyboard:
            main.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
            break;
        }
        QWidget* owner = &main;
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            shown = true;
            owner = dialog->parentWidget();
            dialog->reject();
        });
        c.show();
        ASSERT_TRUE(shown);
        EXPECT_EQ(&report, owner);
    }
}

TEST(FileDialogFilter, EachFilterListsTheFilesItNames)
{
    QTemporaryDir folder;
    for (const char* name : {"plan.prm", "OLD.PRM", "tasks.csv", "notes.txt"}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    struct Case {
        const char* name;
        const char* filter;
        QStringList listed;   // by the first entry of the filter
    };
    const Case cases[] = {
        {"DescriptionWithoutStar", "Project Files (.prm)|*.PRM", {"OLD.PRM", "plan.prm"}},
        {"DescriptionWithPattern", "Project Files (*.prm)|*.prm|All Files (*.*)|*.*", {"OLD.PRM", "plan.prm"}},
        {"DescriptionWithoutParentheses", "Spreadsheet|*.csv", {"tasks.csv"}},
        {"SeveralPatterns", "Lists (*.csv;*.txt)|*.csv;*.txt", {"notes.txt", "tasks.csv"}},
    };
    for (const Case& c : cases) {
        const QStringList entries = QString::fromStdString(QtFileFilter(c.filter)).split(";;");
        EXPECT_EQ(c.listed, FilesListed(folder.path(), entries.first())) << c.name;
    }
}

// Where Qt draws the Open and Save dialogs, the Size, Type and Date columns
// show their headers and entries whole beside the names.
TEST(FileDialogColumns, SizeTypeAndDateShowWhole)
{
    QTemporaryDir folder;
    for (const char* name : {"Stra\u00dfenbau S\u00fcd Bauabschnitt 2 Planung.prm", "a.prm"}) {
        QFile file(folder.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(123456, 'x'));
    }
    for (QFileDialog::AcceptMode mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
        SCOPED_TRACE(mode == QFileDialog::AcceptOpen ? "Open" : "Save");
        QFileDialog dialog(nullptr, "Open Project", folder.path(), "Project Files (*.prm)");
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(mode);
        FitFileDialogColumns(dialog);
        dialog.show();
        auto* view = dialog.findChild<QTreeView*>("treeView");
        ASSERT_NE(nullptr, view);
        QElapsedTimer clock;
        clock.start();
        while (view->model()->rowCount(view->rootIndex()) < 2 && clock.elapsed() < 5000) QApplication::processEvents();
        QApplication::processEvents();
        ASSERT_EQ(2, view->model()->rowCount(view->rootIndex()));
        QHeaderView* header = view->header();
        for (int column = 1; column < header->count(); ++column) {
            SCOPED_TRACE(column);
            EXPECT_GE(header->sectionSize(column), static_cast<QAbstractItemView*>(view)->sizeHintForColumn(column));
            EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column));
        }
        EXPECT_GE(header->sectionSize(0), header->sectionSize(1));   // the names keep room too
        EXPECT_LE(header->length(), view->viewport()->width());
        dialog.close();
    }
}

// A name crosses between the windows and the program whole, in any script: a
// dialog's answer becomes the name the program holds, which shows (in a
// caption, a message, a menu entry) as the dialog showed it and reaches Qt's
// file functions as the same file. A name an older version wrote in
// Windows-1252 shows readably; one holding U+0080..U+009F shows their numbers,
// never the Windows-1252 characters of those numbers nor nothing, and one
// holding a control character shows its mark, never a blank.
TEST(FileNamesAtTheWindows, ANameShowsAndReturnsAsTheFileSystemHoldsIt)
{
    struct Row {
        const char* name;
        const char* disk;
        const char* shown;   // UTF-8
    } const rows[] = {
        {"LatinLetter", "Plan ü.prm", "Plan ü.prm"},
        {"EuroSign", "Plan €.prm", "Plan €.prm"},
        {"Cyrillic", "План.prm", "План.prm"},
        {"Chinese", "计划.prm", "计划.prm"},
        {"Emoji", "Plan 😀.prm", "Plan 😀.prm"},
        {"ExtensionInCapitals", "plan2.PRM", "plan2.PRM"},
        {"NoUtf8AsAnOlderVersionWroteIt", "Plan \xFC.prm", "Plan ü.prm"},
        {"FirstC1Control", "Ctl\xC2\x80.prm", "Ctl∇80.prm"},
        {"C1ControlInAWord", "Bob\xC2\x92s plan.prm", "Bob∇92s plan.prm"},
        {"LastC1Control", "a\xC2\x9F.prm", "a∇9F.prm"},
        {"LineBreak", "a\nb.prm", "a∇0Ab.prm"},
        {"Tab", "a\tb.prm", "a∇09b.prm"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string name = NameFromDisk(row.disk);
        EXPECT_EQ(QString::fromUtf8(row.shown), ToQString(name));
        EXPECT_EQ("Saved to " + QString::fromUtf8(row.shown) + " \u00FC", ToQString("Saved to " + name + " \xFC"))
            << "a name inside a message of the program's own text";
        if (QByteArray(row.disk).isValidUtf8()) {
            EXPECT_EQ(name, NameFromQString(QString::fromUtf8(row.disk)));
            EXPECT_EQ(QByteArray(row.disk), QFile::encodeName(NameToQString(name)));
        }
    }
}

// Each control character a name may hold (C0, DEL, U+0080..U+009F) shows as a
// mark of its own that every face of the fonts the program installs (DejaVu)
// draws, so that none shows as the box of a missing character, alike for all;
// and each mark holds a character that no text of the program's own shows
// (so no name without control characters shows alike) and that is no letter,
// digit or bracket, which a reader would take for a part of the name.
TEST(FileNamesAtTheWindows, EachControlCharacterShowsAMarkEveryInstalledFaceDraws)
{
    std::vector<QRawFont> faces;
    for (const QString& family : QFontDatabase::families()) {
        if (!family.startsWith("DejaVu")) continue;
        for (const QString& style : QFontDatabase::styles(family)) {
            QFont font = QFontDatabase::font(family, style, 12);
            font.setStyleStrategy(QFont::NoFontMerging);
            faces.push_back(QRawFont::fromFont(font));
        }
    }
    ASSERT_FALSE(faces.empty()) << "tools/ensure-deps.sh installs the DejaVu fonts";
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
    const QList<uint> plainCharacters = ToQString(everyByte).toUcs4();
    std::set<QString> marks;
    for (char32_t control = 0; control <= 0x9F; control = control == 0x1F ? 0x7F : control + 1) {
        SCOPED_TRACE(static_cast<unsigned>(control));
        std::string disk = "a";
        AppendUtf8(disk, control);
        const QString shown = ToQString(NameFromDisk(disk + "b"));
        ASSERT_TRUE(shown.startsWith('a') && shown.endsWith('b')) << shown.toStdString();
        const QString mark = shown.mid(1, shown.size() - 2);
        EXPECT_TRUE(marks.insert(mark).second) << "two control characters show alike";
        bool standsOut = false;
        for (const uint character : mark.toUcs4()) {
            for (const QRawFont& face : faces)
                EXPECT_TRUE(face.supportsCharacter(character))
                    << face.familyName().toStdString() << " " << face.styleName().toStdString() << " lacks U+"
                    << std::hex << character;
            const QChar::Category category = QChar::category(character);
            standsOut = standsOut || (!plainCharacters.contains(character) && !QChar::isLetterOrNumber(character) &&
                                      category != QChar::Punctuation_Open && category != QChar::Punctuation_Close);
        }
        EXPECT_TRUE(standsOut) << shown.toStdString();
    }
}

// Qt lists no file whose name on disk is no UTF-8; the Open dialog still
// takes one where its name is typed as it shows and no file of that name in
// UTF-8 stands. Where one does, that file is the one chosen.
TEST(FileNamesAtTheWindows, TheOpenDialogTakesANameAnOlderVersionWrote)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Qt passes over the older name when it clears the folder: the test removes it.
    const std::string older = folder.path().toStdString() + "/Plan \xFC.prm";
    struct Removal {
        std::string file;
        ~Removal() { std::remove(file.c_str()); }
    } const removal{older};
    const auto write = [](const std::string& bytes) {
        FILE* out = std::fopen(bytes.c_str(), "w");
        ASSERT_NE(nullptr, out);
        std::fclose(out);
    };
    write(older);
    const QString typed = folder.path() + QString::fromUtf8("/Plan ü.prm");
    for (const bool utf8Stands : {false, true}) {
        SCOPED_TRACE(utf8Stands ? "the UTF-8 name stands too" : "only the older name stands");
        if (utf8Stands) write(typed.toStdString());
        NamedFileDialog dialog(nullptr, "Open", folder.path(), "Project Files (*.prm)");
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.selectFile(typed);
        dialog.accept();
        EXPECT_EQ(QDialog::Accepted, dialog.result());
        EXPECT_EQ(utf8Stands ? NameFromQString(typed) : NameFromDisk(older), dialog.Answer());
    }
}

}  // namespace
}  // namespace tw
