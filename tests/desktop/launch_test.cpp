/*
 * Starts the built program as a separate process and checks its flags, error messages, exit codes
 * and data folder lock; parsing alone is tested directly through parseOptions(). Each process gets
 * the scratch folder as its data home, so runs don't touch the user's own games but do share a
 * folder within one test. A game counts as started once its log mentions the first frame, and
 * signals or a second game come only after that.
 */
#include "desktop/desktop_test.h"
#include "desktop/options.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <gmock/gmock.h>

#include <csignal>

namespace kelvaro::desktop {
namespace {

using testing::HasSubstr;

class Launch : public DesktopTest {
protected:
    struct Ending {
        int code = 0;
        std::string output;
        std::string errors;
    };

    void start(QProcess& process, const QStringList& arguments) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The game's files then land in kelvaro/game below the scratch folder, where the tests
        // look for the lock and the device id.
        environment.insert("XDG_DATA_HOME", scratch.path());
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
    }

    void startPlaying(QProcess& game)
    {
        start(game, playing);
        QByteArray log;
        // Reading takes the text out of the process's buffer, so the pieces are gathered until the
        // words are complete.
        ASSERT_TRUE(eventually([&] { return (log += game.readAllStandardError()).contains("first frame"); }))
            << log.toStdString();
    }

    Ending run(const QStringList& arguments) const
    {
        QProcess process;
        start(process, arguments);
        // False as well when the program couldn't be started, timed out or crashed, so the exit
        // code returned below has a meaning only if this holds.
        EXPECT_TRUE(process.waitForFinished(60'000) && process.exitStatus() == QProcess::NormalExit);
        return {process.exitCode(), process.readAllStandardOutput().toStdString(),
                process.readAllStandardError().toStdString()};
    }

    void expectRefusal(const QStringList& arguments, int code, const std::string& reason) const
    {
        const Ending ending = run(arguments);
        EXPECT_EQ(ending.code, code) << reason;
        EXPECT_THAT(ending.errors, HasSubstr(reason));
        // Exactly one line break: the reason and nothing more, such as a usage text or a second
        // message.
        EXPECT_EQ(std::ranges::count(ending.errors, '\n'), 1) << ending.errors;
    }

    const QStringList playing{"--server", "http://127.0.0.1:1", "--debug"};
    // Not const, because one test points it at a copy of the program.
    QString program = QCoreApplication::applicationDirPath() + "/kelvaro";
};

TEST_F(Launch, FlagsOverrideTheBuildsSettings)
{
    const Options plain = parseOptions({});
    EXPECT_EQ(plain.device.name, "iphone-tall");
    EXPECT_TRUE(plain.usesLocalServer);
    EXPECT_FALSE(plain.settings.debug);

    // Mixes both ways to give a value, after a space and after an equals sign. The secret ends in
    // "=" itself, which must be kept.
    const Options given =
        parseOptions({"--channels", "https://live.example", "--server=https://quiz.example:8/", "--device",
                      "ipad", "--lang", "de", "--channel-key", "k", "--channel-secret", "s=", "--debug"});
    EXPECT_FALSE(given.usesLocalServer);
    // The slash at the end of the given address is dropped before the path is added, so it isn't
    // doubled.
    EXPECT_EQ(given.settings.probeUrl, "https://quiz.example:8/probe");
    // The channels are reached over a web socket, so https becomes wss.
    EXPECT_EQ(given.settings.channelsUrl, "wss://live.example");
    EXPECT_EQ(given.device.name, "ipad");
    EXPECT_EQ(given.language, "de");
    EXPECT_EQ(given.settings.PUSHER_KEY, "k");
    EXPECT_EQ(given.settings.PUSHER_SECRET, "s=");
    EXPECT_TRUE(given.settings.debug);
}

TEST_F(Launch, HelpAndVersionSucceed)
{
    for (const auto& [flag, text] :
         {std::pair("--help", "--channel-secret"), std::pair("--version", "2.0.0")}) {
        const Ending ending = run({flag});
        EXPECT_EQ(ending.code, 0);
        EXPECT_THAT(ending.output, HasSubstr(text));
    }
}

TEST_F(Launch, EachMistakeGivesOneClearLine)
{
    expectRefusal({"--fullscreen"}, 2, "unknown flag --fullscreen");
    expectRefusal({"--device", "watch"}, 2, "unknown device watch");
    // A flag that follows is not taken as the value, so "--debug" doesn't become a folder name.
    expectRefusal({"--data", "--debug"}, 2, "--data needs a value");
    expectRefusal({"--server", "localhost:80"}, 2, "--server needs an address");
    // Mistakes on the command line end with 2, while a start that fails for other reasons ends
    // with 1. No folder can be made below /dev/null, whoever runs the test.
    expectRefusal({"--data", "/dev/null/game"}, 1, "cannot write to the data folder");

    // The copy lies in a folder without assets around it, so the search for them fails.
    ASSERT_TRUE(QDir().mkpath(scratch.filePath("a/b")) &&
                QFile::copy(program, scratch.filePath("a/b/kelvaro")));
    program = scratch.filePath("a/b/kelvaro");
    expectRefusal({}, 1, "the assets are missing");
}

TEST_F(Launch, ARunningGameHoldsItsDataFolderAndAKilledOneDoesNot)
{
    QProcess first;
    ASSERT_NO_FATAL_FAILURE(startPlaying(first));
    // The same arguments and data home as the running game, so both want the same folder.
    expectRefusal(playing, 1, "another game is using");

    // Kills the process outright, so it has no chance to release the folder itself.
    first.kill();
    ASSERT_TRUE(first.waitForFinished());
    // Opening the folder now shows that the dead game no longer holds it. The id has to be the
    // same on the next opening, while another folder gets its own.
    const std::string id = DataFolder(folder + "/kelvaro/game").deviceId();
    EXPECT_EQ(DataFolder(folder + "/kelvaro/game").deviceId(), id);
    EXPECT_NE(DataFolder(folder + "/other").deviceId(), id);
}

TEST_F(Launch, AStopSignalEndsTheGameInGoodOrder)
{
    for (const int signal : {SIGTERM, SIGINT}) {
        QProcess game;
        ASSERT_NO_FATAL_FAILURE(startPlaying(game));
        kill(static_cast<pid_t>(game.processId()), signal);
        ASSERT_TRUE(game.waitForFinished(60'000));
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << signal;
        EXPECT_EQ(game.exitCode(), 0) << game.readAllStandardError().toStdString();
        // A missing lock file shows that the game went through its normal ending. The second round
        // also starts in the folder that the first one left.
        EXPECT_FALSE(QFile::exists(scratch.filePath("kelvaro/game/lock")));
    }
}

} // namespace
} // namespace kelvaro::desktop
