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

}  // namespace
}  // namespace tw
