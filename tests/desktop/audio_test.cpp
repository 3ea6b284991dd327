/*
 * Plays generated sounds through SDL's disk driver, which writes the mixed output to a file
 * instead of a loudspeaker, and reads that file to tell what is playing. Each sound is one
 * constant level, so levels add up: music at 1000 and a click at 30 give 1030 together. The
 * fixture's hears() moves forward through the output and never looks back, so the checks in a test
 * must follow the order of the sounds.
 */
#include "desktop/desktop_test.h"
#include "desktop/device/sdl_audio.h"

#include <QDataStream>
#include <QtEndian>

namespace kelvaro::desktop {
namespace {

using Repeat = Audio::Repeat;

/// 50 ms of one unchanging sample, so that the mixer's output tells which sounds are playing.
std::string flatWave(qint16 level)
{
    // 44100 frames a second for 50 ms is 2205 frames, and two channels make 4410 samples.
    constexpr quint32 samples = 2 * 2205;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // WAV numbers are little-endian, while QDataStream writes big-endian by default.
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The size of all that follows this field: 4 bytes of "WAVE", 24 of format chunk and 8 of data
    // header, plus 8820 bytes of samples, which is 8856.
    out << 36 + 2 * samples;
    out.writeRawData("WAVEfmt ", 8);
    // A 16-byte format chunk: PCM, two channels, 44100 frames a second, 176400 bytes a second, 4
    // bytes a frame, 16 bits a sample.
    out << 16U << quint16{1} << quint16{2} << 44100U << 4 * 44100U << quint16{4} << quint16{16};
    out.writeRawData("data", 4);
    out << 2 * samples;
    for (quint32 i = 0; i < samples; ++i)
        out << level;
    return bytes.toStdString();
}

class Sound : public DesktopTest {
protected:
    Sound()
    {
        // The audio member is already constructed when this body runs, so the driver chosen here
        // counts only because the device is opened later, by playing.
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", (folder + "/caches/output").c_str());
        files.write({Folder::Caches, "music.wav"}, flatWave(1000));
        files.write({Folder::Caches, "click.wav"}, flatWave(30));
    }

    // The environment belongs to the process, so later tests would otherwise inherit the disk
    // driver.
    ~Sound() override { qputenv("SDL_AUDIODRIVER", "dummy"); }

    /// Waits for that many samples in a row within those levels, after what was heard before.
    bool hears(int lowest, int highest, std::size_t samples = 100)
    {
        // Kept outside the condition so that a run may continue from one poll to the next as the
        // file grows.
        std::size_t run = 0;
        return eventually([&] {
            const std::string output = files.read({Folder::Caches, "output"}).value_or("");
            // Stops right after the sample that completes the run, and the next call starts there.
            // A half-written sample at the end waits for the next poll.
            for (; position + 2 <= output.size() && run < samples; position += 2) {
                const int level = qFromLittleEndian<qint16>(&output[position]);
                // One sample outside the levels starts the count again, so short transitions are
                // skipped.
                run = level >= lowest && level <= highest ? run + 1 : 0;
            }
            return run == samples;
        });
    }

    DiskFiles sounds{folder + "/caches", folder};
    SdlAudio audio{sounds};
    std::size_t position = 0;
};

TEST_F(Sound, EffectsMixOverALoopThatPausesAndStops)
{
    const auto music = audio.play("music.wav", Repeat::Forever);
    // 10000 samples are more than two rounds of the 4410-sample wave, so a gap where the loop
    // starts over would show.
    ASSERT_TRUE(hears(1000, 1000, 10'000));
    audio.play("missing.wav", Repeat::Once);
    audio.play("click.wav", Repeat::Once);
    ASSERT_TRUE(hears(1030, 1030));
    ASSERT_TRUE(hears(1000, 1000));

    audio.suspend();
    ASSERT_TRUE(hears(0, 0));
    audio.resume();
    ASSERT_TRUE(hears(1000, 1000));
    audio.stop(music);
    EXPECT_TRUE(hears(0, 0));
}

TEST_F(Sound, AFadedChannelIsLoudAgainAndDeafToItsOldName)
{
    const auto first = audio.play("music.wav", Repeat::Forever);
    ASSERT_TRUE(hears(1000, 1000));
    audio.fadeOut(first, 1s);
    // Levels strictly between silence and full volume prove a gradual fade rather than a cut.
    ASSERT_TRUE(hears(1, 999));
    ASSERT_TRUE(hears(0, 0, 10'000));

    audio.play("music.wav", Repeat::Forever);
    // The first sound has faded out, so its old name may not stop the music that has just started.
    audio.stop(first);
    EXPECT_TRUE(hears(1000, 1000, 10'000));
}

TEST_F(Sound, NoDeviceMeansSilence)
{
    qputenv("SDL_AUDIODRIVER", "none-such");
    {
        SdlAudio mute(sounds);
        const auto music = mute.play("music.wav", Repeat::Forever);
        mute.suspend();
        mute.resume();
        mute.fadeOut(music, 1s);
        mute.stop(music);
    }
    EXPECT_FALSE(files.exists({Folder::Caches, "output"}));
}

// Two games in one process, as the tests that play two windows have: the sound library's state is the
// process's.
TEST_F(Sound, GamesInOneProcessShareTheDeviceTillTheLastOneGoes)
{
    // Both games go at the end of each round, possibly with their clicks still sounding, and the
    // next round must be able to open the device again.
    for (int round = 0; round < 20; ++round) {
        SdlAudio ada(sounds);
        SdlAudio ben(sounds);
        ada.play("click.wav", Repeat::Once);
        ben.play("click.wav", Repeat::Once);
    }

    // A name gone stale on one game's voice that the other took over.
    auto ben = std::make_unique<SdlAudio>(sounds);
    const auto click = audio.play("click.wav", Repeat::Once);
    ASSERT_TRUE(hears(30, 30));
    // Silence means the click has ended and its voice is free for the other game.
    ASSERT_TRUE(hears(0, 0));
    ben->play("music.wav", Repeat::Forever);
    audio.play("music.wav", Repeat::Forever);
    audio.stop(click);
    audio.play("click.wav", Repeat::Forever);
    // Two loops of 1000 and a click of 30. Had the stale name stopped one of the loops, the level
    // would be 1030.
    ASSERT_TRUE(hears(2030, 2030));

    ben.reset();
    EXPECT_TRUE(hears(1030, 1030));
}

} // namespace
} // namespace kelvaro::desktop
