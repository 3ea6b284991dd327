/*
 * Opens the desktop host with a real window and checks how it deals with its server, with
 * minimising, with the mouse wheel and with closing. Tests that need a server use a real one or a
 * small TCP peer on the local machine; the others point the game at port 1 and don't depend on an
 * answer. The host reads its data folder when it opens, so the fixture writes the store's file
 * first.
 */
#include "desktop/desktop_test.h"
#include "desktop/host.h"
#include "engine/widgets/table_view.h"
#include "ui/game.h"

#include <QApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWheelEvent>

namespace kelvaro::desktop {
namespace {

class Hosting : public DesktopTest {
protected:
    /// The game opens on the still sign-in screen.
    Hosting()
    {
        DiskFiles({}, data.path()).write({Folder::Documents, "nsuserdefault"}, R"({"tutorial": true})");
    }

    static Options playingOn(std::uint16_t port)
    {
        return parseOptions({"--server", "http://127.0.0.1:" + std::to_string(port)});
    }

    DataFolder data{folder + "/game"};
};

TEST_F(Hosting, AGameThatLosesTheSharedServerStartsItItself)
{
    server::ServerOptions shared = serverOptions();
    auto othersServer = std::make_unique<server::Server>(shared);
    // The port that the first server was given is passed on, so the game's own server will later
    // take over the same address.
    shared.port = othersServer->port();
    const HttpRequest probe{.url = othersServer->url() + "/probe"};

    LocalServer own(shared);
    // The other server still answers at this point, and the game shares it.
    own.ensureRunning();
    const Host host(playingOn(shared.port), findAssets(), data, &own);
    QtNetwork network(post);
    othersServer.reset();
    // Proves that the address went dead, so the success that follows can only come from the server
    // the game started.
    ASSERT_FALSE(network.requestBlocking(probe).isSuccess());
    EXPECT_TRUE(eventually([&] { return network.requestBlocking(probe).isSuccess(); }));
}

TEST_F(Hosting, AMinimisedGameStopsProbingUntilItIsRestored)
{
    int probes = 0;
    QTcpServer peer;
    peer.listen(QHostAddress::LocalHost);
    QObject::connect(&peer, &QTcpServer::newConnection, [&] {
        QTcpSocket* connection = peer.nextPendingConnection();
        QObject::connect(connection, &QTcpSocket::readyRead, [&probes, connection] {
            // Counts the chunks that mention the probe, while every chunk is answered, so that the
            // game sees a server that is there.
            probes += connection->readAll().contains("/probe") ? 1 : 0;
            connection->write("HTTP/1.1 204 No Content\r\n\r\n");
        });
    });
    Host host(playingOn(peer.serverPort()), findAssets(), data, nullptr);
    ASSERT_TRUE(eventually([&] { return probes > 0; }));

    host.window().showMinimized();
    const int before = probes;
    // Real time has to pass here, with events still running, to give a game that goes on probing
    // the chance to show it.
    ASSERT_TRUE(eventually([&, end = clock.running() + 1600ms] { return clock.running() > end; }));
    EXPECT_LE(probes, before + 1); // one may have been on its way

    host.window().showNormal();
    // One more than the late probe allowed above, so that one can't pass for a new one.
    EXPECT_TRUE(eventually([&] { return probes > before + 1; }));
}

TEST_F(Hosting, TheMouseWheelScrollsTheListUnderThePointer)
{
    Host host(playingOn(1), findAssets(), data, nullptr);
    Stage& stage = host.game().stage;
    auto& list = stage.root().add<TableView>(stage.box(), [](Group&, std::size_t) {});
    list.setRows(100, 48);

    const QPointF middle = host.window().rect().center();
    // Qt counts 120 units for one notch, so -240 is two notches down. The list moves by two rows
    // of 48, to an offset of -96.
    QWheelEvent twoNotchesDown(middle, middle, {}, {0, -240}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&host.window(), &twoNotchesDown);

    EXPECT_TRUE(eventually([&] { return list.offset() == -96; })) << list.offset();
}

TEST_F(Hosting, ClosingTheWindowKeepsWhatTheStoreHeldInMemory)
{
    const EpochSeconds sent{std::chrono::seconds{1'800'000'000}};
    {
        const Host host(playingOn(1), findAssets(), data, nullptr);
        // Nothing here asks for a save, so the value can reach the disk only as the host is
        // destroyed at the end of this block.
        host.game().store.setObjectForKey(keys::last_fb_invits, {{"42", {{RequestKind::sendLife, sent}}}});
    }
    // Fresh objects over the same folder read what was written, with nothing left over from the
    // closed game.
    DiskFiles saved({}, data.path());
    const InviteHistory kept = NSUserDefault(saved).valueForKey(keys::last_fb_invits);
    // A life sent to "42" one hour earlier must still block another, which holds only if the
    // history was kept.
    EXPECT_FALSE(canSendLife(kept, "42", sent + std::chrono::hours{1}));
}

} // namespace
} // namespace kelvaro::desktop
