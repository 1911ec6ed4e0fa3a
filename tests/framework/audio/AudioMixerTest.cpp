/*
 * Plays two constant-level sounds on a virtual clock and checks what can be heard, what state the
 * items report and which events the bell announces. The fixture builds a small tree, with the bell
 * directly in the mixer and the drum one level down in a group, so that lookup by id, volume flow
 * and stopping can be told apart at each level. Time passes only through clock.advance(), so
 * positions and completions are exact. Reading events() also empties the log, so each expectation
 * covers just the steps since the previous reading.
 */
#include "framework/audio/AudioMixer.h"

#include "platform/core/Error.h"
#include "platform/core/VirtualScheduler.h"
#include "support/Sounds.h"

namespace dorplet {
namespace {

/// A second of "bell" in the mixer itself, and a second of "drum" in its group "fx".
class AudioMixerTest : public testing::Test, public Trackable {
protected:
    AudioMixerTest() {
        bell.onPlay.add(this, [this] { _events << "play"; });
        bell.onStop.add(this, [this] { _events << "stop"; });
        bell.onResume.add(this, [this] { _events << "resume"; });
        bell.onComplete.add(this, [this](const QString& id) { _events << id + "-complete"; });
    }

    /// What the bell has announced since the last call.
    QString events() { return std::exchange(_events, {}).join(' '); }

    // Declared before the mixer, so it exists before any sound is added and is destroyed after
    // them all. The references below likewise need the mixer to be built first.
    VirtualScheduler clock;
    AudioMixer mixer;
    AudioItem& bell = mixer.addItem("bell", steadySound(1000, 0.25, 0.125));
    AudioGroup& fx = mixer.addGroup("fx");
    AudioItem& drum = fx.addItem("drum", steadySound(1000, 0.3125, 0), {.volume = 0.8});

private:
    QStringList _events;
};

TEST_F(AudioMixerTest, PlayingAgainCutsTheEarlierPlaybackUnlessToldNotTo) {
    mixer.play("bell");
    clock.advance(300);
    mixer.play("bell");
    EXPECT_EQ(bell.position(), 0);
    EXPECT_EQ(heard().left, 0.25);

    clock.advance(300);
    mixer.play("bell", 0, false);
    EXPECT_EQ(heard().left, 0.5);
    clock.advance(800);
    // The clock stands at 1400: the playback begun at 300 ended at 1300, while the newest, begun
    // at 600, still has 200 ms to go.
    EXPECT_TRUE(bell.isPlaying()) << "the end of the earlier playback is not the item's";
    mixer.stop("bell");
    EXPECT_EQ(heard().left, 0.25);
    EXPECT_EQ(events(), "play play play stop");
}

TEST_F(AudioMixerTest, ADelayedStartComesOnTimeUnlessTheItemIsSteeredMeanwhile) {
    mixer.play("bell", 1000);
    clock.advance(999);
    EXPECT_FALSE(mixer.isPlaying());
    clock.advance(1001);
    EXPECT_EQ(events(), "play bell-complete");

    // Each action falls halfway through a 1000 ms delay and must cancel the pending start,
    // otherwise a late "play" would appear within the 3000 ms that follow. Seeking cancels it
    // silently. Destroying comes last because all the cases share one bell.
    const std::pair<Callback, QString> cases[] = {{[&] { mixer.stopAll(); }, "stop"},
                                                  {[&] { bell.play(); }, "play bell-complete"},
                                                  {[&] { mixer.resume("bell"); }, "resume bell-complete"},
                                                  {[&] { bell.seek(10); }, ""},
                                                  {[&] { bell.destroy(); }, ""}};
    for (const auto& [steer, expected] : cases) {
        bell.play(1000);
        clock.advance(500);
        steer();
        clock.advance(3000);
        EXPECT_EQ(events(), expected);
    }
}

TEST_F(AudioMixerTest, ResumesWhereItStoppedOrWasSent) {
    bell.play();
    clock.advance(300);
    bell.stop();
    clock.advance(5000);
    bell.resume();
    clock.advance(100);
    EXPECT_EQ(bell.position(), 400);
    bell.seekPercent(0.75);
    // A seek during playback is announced as a stop and a resume. From 750 ms the sound needs 250
    // ms more to complete.
    EXPECT_EQ(bell.playProgress(), 0.75);
    clock.advance(250);
    EXPECT_EQ(events(), "play stop resume stop resume bell-complete");

    bell.stop();
    EXPECT_EQ(bell.position(), 0);
    // Seeking a stopped item only moves its position; resuming from 900 then leaves 100 ms to
    // play.
    bell.seek(900);
    EXPECT_FALSE(bell.isPlaying());
    bell.resume();
    clock.advance(100);
    EXPECT_EQ(events(), "stop resume bell-complete");
}

TEST_F(AudioMixerTest, UsesUpItsLoops) {
    bell.setLoops(2);
    bell.play();
    clock.advance(3000);
    EXPECT_EQ(events(), "play play play bell-complete");
    // The first run took 1 + 2 plays and used the loops up. They are not refilled, so this run
    // plays once.
    bell.play();
    clock.advance(3000);
    EXPECT_EQ(events(), "play bell-complete");
}

TEST_F(AudioMixerTest, VolumeAndMuteFlowDownAndCombineWithDefaults) {
    drum.play();
    mixer.setVolume(0.5);
    EXPECT_DOUBLE_EQ(drum.volume(), 0.4);
    // Volume 0 acts as a mute and keeps the earlier 0.5, which returns on unmuting: 0.3125 * 0.8 *
    // 0.5 = 0.125. An item added meanwhile starts out muted too.
    mixer.setVolume(0);
    EXPECT_EQ(heard().left, 0);
    const AudioItem& late = fx.addItem("late", {});
    EXPECT_TRUE(late.mute());
    mixer.setMute(false);
    EXPECT_FLOAT_EQ(heard().left, 0.125);
    EXPECT_EQ(late.volume(), 0.5);

    // A new default leaves the current volume alone until the next change from above. The pan then
    // triggers the sum: volume 0.5 * 0.5 = 0.25, pan 0.25 + 0.5 = 0.75.
    drum.setDefaultTransform({.volume = 0.5, .pan = 0.25});
    EXPECT_DOUBLE_EQ(drum.volume(), 0.4);
    fx.setPan(0.5);
    EXPECT_EQ(drum.transform(), (SoundTransform{.volume = 0.25, .pan = 0.75}));
    // Without relative transforming the item takes its group's values as they are, and its own
    // defaults no longer count.
    drum.setRelativeTransforming(false);
    fx.setVolume(1);
    EXPECT_EQ(drum.transform(), (SoundTransform{.volume = 1, .pan = 0.5}));
}

TEST_F(AudioMixerTest, MonoReplacesReversedStereoAndSurvivesItsGroupsChanges) {
    bell.play();
    bell.setReverseStereo(true);
    EXPECT_EQ(heard().right, 0.25);
    bell.setMono(true);
    mixer.setVolume(0.5);
    EXPECT_TRUE(bell.mono());
    // Mono puts both channels together, 0.25 + 0.125 = 0.375, and the mixer's volume halves that.
    EXPECT_EQ(heard().left, 0.1875);
    bell.setMono(false);
    EXPECT_EQ(bell.transform(), (SoundTransform{.volume = 0.5}));
}

TEST_F(AudioMixerTest, ReachesOnlyDirectItemsByIdButStopsAndMetersThemAll) {
    for (const char* id : {"drum", "fx", "Bell"})
        EXPECT_EQ(mixer.play(id), nullptr) << id;
    EXPECT_TRUE(mixer.hasGroupChildren());
    EXPECT_FALSE(fx.hasGroupChildren());

    bell.play();
    EXPECT_EQ(mixer.rightPeak(), 0.125);
    drum.play();
    // Peaks are averaged over what plays: (0.125 + 0) / 2, as the drum is silent on the right.
    EXPECT_EQ(mixer.rightPeak(), 0.0625);

    mixer.setExclusive(true);
    // In exclusive mode the others are stopped before the id is looked up, so even an unknown id
    // silences the mixer.
    mixer.play("unknown");
    EXPECT_FALSE(mixer.isPlaying());
    EXPECT_EQ(mixer.leftPeak(), 0);
}

TEST_F(AudioMixerTest, KeepsIdsUniqueAndSilencesARemovedChildOnlyWhenDestroyingIt) {
    EXPECT_THAT([&] { mixer.addGroup("bell"); },
                testing::ThrowsMessage<Error>(testing::StrEq("Child with id (bell) already added.")));
    EXPECT_EQ(mixer.ids(), QStringList({"bell", "fx"}));

    bell.play();
    drum.play();
    mixer.remove("bell");
    mixer.remove("fx", true);
    EXPECT_EQ(mixer.remove("fx"), nullptr);
    EXPECT_EQ(mixer.numChildren(), 0);
    // Only the bell is left at 0.25; a surviving drum would add another 0.3125 * 0.8 = 0.25. Once
    // removed, the bell's end is no longer announced either.
    EXPECT_EQ(heard().left, 0.25);
    clock.advance(1000);
    EXPECT_EQ(events(), "play");
}

TEST_F(AudioMixerTest, GlobalControlsReachEverySound) {
    bell.play();
    bell.play(0, false);
    mixer.setGlobalVolume(0.5);
    mixer.setGlobalVolume(0);
    mixer.setGlobalMute(true);
    mixer.setGlobalPan(-1);
    EXPECT_EQ(heard().left, 0);
    mixer.setGlobalMute(false);
    // The global volume also remembers 0.5 across the 0, so two overlapping bells give 2 * 0.25 *
    // 0.5.
    EXPECT_EQ(heard().left, 0.25);
    EXPECT_EQ(heard().right, 0);

    mixer.globalStop();
    EXPECT_EQ(heard().left, 0);
    EXPECT_FALSE(mixer.isPlaying());
}

} // namespace
} // namespace dorplet
