/*
 * Checks reading of WAV data, playback through the shared sound output, and the mixing of
 * channels. Where no device takes part, a virtual clock moves the playback on; elsewhere listen()
 * and heard() pull the mixed frames so that their levels can be compared. The sounds are steady
 * levels or pure tones, whose expected value at any frame can be worked out.
 */
#include "platform/core/Error.h"
#include "platform/core/VirtualScheduler.h"
#include "support/Sounds.h"

#include <numbers>

namespace dorplet {
namespace {

using namespace Qt::StringLiterals;

double sine(double hertz, double seconds) {
    return std::sin(2 * std::numbers::pi * hertz * seconds);
}

// Makes one second of a mono tone, as many samples as the rate. The frame counter is a double so
// that dividing it by the rate keeps the fraction.
Sound tone(double hertz, double level, int sampleRate) {
    QList<qint16> samples;
    for (double frame = 0; frame < sampleRate; ++frame)
        samples << static_cast<qint16>(32767 * level * sine(hertz, frame / sampleRate));
    return Sound(samples, sampleRate);
}

class SoundTest : public testing::Test, public Trackable {
protected:
    VirtualScheduler clock;
    SoundOutput& output = SoundOutput::current();
};

TEST_F(SoundTest, ReadsSamplesAndTagsPastChunksItDoesNotKnow) {
    QByteArray wav = steadySound(250, 0.5, -0.25).toWav();
    // Offset 12 is just past the RIFF header, before the first chunk. The junk chunk has an odd
    // length of 3, so a padding byte follows that the length does not count. The LIST chunk's 16
    // bytes are "INFO", "INAM", a length of 4 and "Pop" with its closing zero.
    wav.insert(12, "junk\3\0\0\0odd\0LIST\x10\0\0\0INFOINAM\4\0\0\0Pop\0"_ba);
    const Sound sound = Sound::fromWav(wav);
    EXPECT_EQ(sound.length(), 250);
    EXPECT_EQ(sound.frame(1999).left, 0.5);
    EXPECT_EQ(sound.frame(1999).right, -0.25);
    EXPECT_EQ(sound.tags()["INAM"], "Pop");
}

TEST_F(SoundTest, RefusesWhatItCannotPlay) {
    const QByteArray good = steadySound(1, 0.5, 0.5).toWav();
    // Covers each shorter length, from no bytes at all to a single missing one, so a cut inside
    // the samples is refused as well as one in the header.
    for (qsizetype size = 0; size < good.size(); ++size)
        EXPECT_THROW(Sound::fromWav(good.first(size)), Error) << "cut to " << size;
    // The encoding, the channels, the rate, the sample size and the length of the data.
    for (const auto& [offset, bytes] : {std::pair{20, "\3"_ba},
                                        {22, "\0"_ba},
                                        {22, "\6"_ba},
                                        {24, "\0\0"_ba},
                                        {34, "\x08"_ba},
                                        {40, "\xff\xff\xff\xff"_ba}})
        EXPECT_THROW(Sound::fromWav(QByteArray(good).replace(offset, bytes.size(), bytes)), Error) << offset;
    EXPECT_THAT([] { Sound::load("absent.wav"); }, testing::ThrowsMessage<IoError>(testing::HasSubstr("absent.wav")));
}

TEST_F(SoundTest, RunsOnTheClockWithNoDeviceAndLeavesNothingBehind) {
    // Starts 400 ms in, so 599 ms later it stands at 999, one short of its end. The volume halves
    // its levels of 0.5 and 0.25 to peaks of 0.25 and 0.125.
    const auto finishing = output.play(steadySound(1000, 0.5, 0.25), 400, {.volume = 0.5});
    const auto stopped = output.play(steadySound(1000, 0.5, 0.25));
    QStringList completed;
    finishing->onComplete.add(this, [&] { completed << "finishing"; });
    stopped->onComplete.add(this, [&] { completed << "stopped"; });

    clock.advance(599);
    // Stopping freezes the position at 599 and must not count as completion.
    stopped->stop();
    EXPECT_EQ(finishing->position(), 999);
    EXPECT_EQ(finishing->leftPeak(), 0.25);
    EXPECT_EQ(finishing->rightPeak(), 0.125);
    EXPECT_EQ(stopped->leftPeak(), 0);
    EXPECT_THAT(completed, testing::IsEmpty());

    clock.advance(1000);
    EXPECT_THAT(completed, testing::ElementsAre("finishing"));
    EXPECT_EQ(finishing->position(), 1000);
    EXPECT_EQ(stopped->position(), 599);
    EXPECT_TRUE(output.mixer().isIdle());
}

TEST_F(SoundTest, LetsALaggingDevicePlayTheEnd) {
    output.play(steadySound(100, 0.5, 0.5));
    // By the clock the sound of 100 ms is long over, but the device has fetched none of it yet. It
    // must stay in the mixer until its last part has been pulled.
    clock.advance(200);
    EXPECT_EQ(listen(99).back().left, 0.5);
    listen(2);
    EXPECT_TRUE(output.mixer().isIdle());
}

TEST_F(SoundTest, AppliesTheChannelsTransformAndThenTheGlobalOne) {
    const SoundTransform swapped{.leftToLeft = 0, .leftToRight = 1, .rightToLeft = 1, .rightToRight = 0};
    // The sound plays at 0.5 left and 0.25 right. Panning by 0.5 halves the left side, and a pan
    // of -3 acts like -1, which silences the right. The last case fixes the order: the channel's
    // pan leaves (0.5, 0) and the global swap makes it (0, 0.5), whereas swapping first would give
    // (0.25, 0).
    const struct {
        SoundTransform own, global;
        StereoFrame expected;
    } cases[] = {{{.volume = 0.5}, {.volume = 0.5}, {0.125, 0.0625}},
                 {{.pan = 0.5}, {}, {0.25, 0.25}},
                 {{}, {.pan = -3}, {0.5, 0}},
                 {swapped, {}, {0.25, 0.5}},
                 {{.pan = -1}, swapped, {0, 0.5}}};
    const auto channel = output.play(steadySound(1000, 0.5, 0.25));
    for (const auto& [own, global, expected] : cases) {
        channel->setTransform(own);
        output.setTransform(global);
        const StereoFrame frame = heard();
        EXPECT_EQ(frame.left, expected.left);
        EXPECT_EQ(frame.right, expected.right);
    }
}

TEST_F(SoundTest, KeepsThePitchAndShapeOfASoundOfAnotherRate) {
    output.play(tone(1000, 0.5, 22050));
    const auto frames = listen(100);
    for (std::size_t index = 10; index < frames.size(); ++index)
        ASSERT_NEAR(frames[index].right, 0.5 * sine(1000, double(index) / SoundMixer::SAMPLE_RATE), 0.001) << index;
}

TEST_F(SoundTest, NeverJumpsWhenStartedMidwayTurnedDownOrStopped) {
    const auto channel = output.play(steadySound(1000, 0.6, 0.6), 300);
    // The first entry changes nothing, because the start in the middle of the sound is itself the
    // first jump to smooth out. The others go to silence, back to full, and to silence again.
    const Callback changes[] = {[] {}, [&] { output.setTransform({.volume = 0}); }, [&] { output.setTransform({}); },
                                [&] { output.stopAll(); }};
    float last = 0;
    for (const Callback& change : changes) {
        const float before = last;
        change();
        for (const StereoFrame frame : listen(20)) {
            // A change of 0.6 in steps of at most 0.002 takes 300 frames or more, and it has to be
            // complete by the end of this stretch.
            ASSERT_NEAR(frame.left, last, 0.002);
            last = frame.left;
        }
        EXPECT_NEAR(std::abs(last - before), 0.6, 0.001);
    }
    EXPECT_TRUE(output.mixer().isIdle());
}

// Eight tones of 0.9 add up to 7.2. The mix has to follow a pure sine with a peak of 0.98, which
// clipping would not give.
TEST_F(SoundTest, TurnsAPileOfSoundsDownWithoutFlatteningThem) {
    for (int count = 0; count < 8; ++count)
        output.play(tone(441, 0.9, 44100));
    const auto frames = listen(100);
    for (std::size_t index = 0; index < frames.size(); ++index) {
        ASSERT_LT(std::abs(frames[index].left), 1);
        if (index > 100) {
            ASSERT_NEAR(frames[index].left, 0.98 * sine(441, double(index) / SoundMixer::SAMPLE_RATE), 0.02) << index;
        }
    }

    output.stopAll();
    // Gives the mixer time to raise its level again, so that a single sound afterwards comes
    // through at its full 0.5.
    listen(600);
    output.play(steadySound(100, 0.5, 0.5));
    EXPECT_EQ(heard().left, 0.5);
}

// The caller may keep a channel after the clock it played on is gone, so stop() must not depend on
// that clock.
TEST(SoundChannel, MayOutliveTheClock) {
    std::shared_ptr<SoundChannel> channel;
    {
        const VirtualScheduler clock;
        channel = SoundOutput::current().play(steadySound(1000, 0.5, 0.5));
    }
    channel->stop();
    EXPECT_FALSE(channel->isPlaying());
}

} // namespace
} // namespace dorplet
