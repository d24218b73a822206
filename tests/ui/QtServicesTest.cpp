#include "platform/qt/QtServices.h"
#include "platform/qt/Text.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QHostAddress>
#include <QTcpServer>
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tw
