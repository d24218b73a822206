#include "platform/qt/QtServices.h"

#include <QElapsedTimer>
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

}  // namespace
}  // namespace tw
