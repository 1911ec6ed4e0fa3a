#include "app/Settings.h"
#include "pack/sound/Recipe.h"
#include "pack/sound/VoiceScript.h"
#include "platform/core/Error.h"
#include "support/Sandbox.h"

#include <QDirIterator>

namespace dorplet {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

float peak(const Sound& sound, qsizetype from, qsizetype count) {
    float most = 0;
    for (qsizetype index = from; index < from + count; ++index)
        most = std::max(most, std::abs(sound.frame(index).left));
    return most;
}

/// The mean product of a stretch with the one `lag` frames later; without a lag, its power.
double likeness(const Sound& sound, qsizetype from, qsizetype count, qsizetype lag = 0) {
    double sum = 0;
    for (qsizetype index = from; index < from + count; ++index)
        sum += sound.frame(index).left * sound.frame(index + lag).left;
    return sum / double(count);
}

qsizetype loudestStretch(const Sound& sound, qsizetype count) {
    std::map<double, qsizetype> starts;
    for (qsizetype from = 0; from < sound.frameCount(); from += count / 4)
        starts.emplace(likeness(sound, from, count), from);
    return starts.rbegin()->second;
}

double decibels(const Sound& sound) {
    const qsizetype count = sound.sampleRate() / 5;
    return 10 * std::log10(likeness(sound, loudestStretch(sound, count), count));
}

/// The pitch where the sound is loudest, from 80 to 500 Hz.
double hertz(const Sound& sound) {
    const qsizetype count = sound.sampleRate() / 20, from = loudestStretch(sound, count);
    std::map<double, qsizetype> lags;
    for (qsizetype lag = sound.sampleRate() / 500; lag < sound.sampleRate() / 80; ++lag)
        lags.emplace(likeness(sound, from, count - lag, lag) * double(count - lag), lag);
    return sound.sampleRate() / double(lags.rbegin()->second);
}

class SoundsTest : public testing::Test {
protected:
    QString packed(const QString& path) const {
        return _sandbox.runtime.applicationDirectory().resolvePath(path).nativePath();
    }

    QString source(const QByteArray& text) const {
        QFile file(_folder.filePath("source"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    }

private:
    Sandbox _sandbox;
    QTemporaryDir _folder;
};

TEST_F(SoundsTest, EveryPackedSoundIsPromptEvenInLoudnessAndFreeOfClicksAndClipping) {
    int count = 0;
    for (QDirIterator files(packed("data"), {"*.wav"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();
         ++count) {
        SCOPED_TRACE(files.next().toStdString());
        const Sound sound = Sound::load(files.filePath());
        const qsizetype millisecond = sound.sampleRate() / 1000;
        EXPECT_GT(sound.length(), 250);
        EXPECT_LT(sound.length(), 4500);
        EXPECT_LT(peak(sound, 0, sound.frameCount()), 0.71);
        EXPECT_LT(peak(sound, 0, 2), 0.005);
        EXPECT_GT(peak(sound, 0, 200 * millisecond), 0.02);
        EXPECT_LT(peak(sound, sound.frameCount() - millisecond, millisecond), 0.001);
        EXPECT_NEAR(decibels(sound), files.filePath().contains("/snd/voice/") ? -17 : -21, 2.5);
    }
    EXPECT_GE(count, 16 + 2 + 11 * std::ssize(Settings::SUPPORTED_LOCALES));
}

TEST_F(SoundsTest, DorpletHasAChildsVoiceInEveryLocaleAndEndsTheTitleBeforeGiggling) {
    for (const QString& locale : Settings::SUPPORTED_LOCALES) {
        SCOPED_TRACE(locale.toStdString());
        const Sound title = Sound::load(packed("data/loc/" + locale + "/snd/voice/M_070.wav"));
        EXPECT_GT(hertz(title), 150);
        EXPECT_LT(title.length(), 2400);
    }
}

TEST_F(SoundsTest, ARecipePlaysItsNotesAtTheirTimeAndPitch) {
    const Sound sound = Recipe(source("room 0\n"
                                      "whistle for 0.2 pitch 200 level 0.3  # a lead-in\n"
                                      "whistle at 0.5 for 0.2 pitch C4,F#4 every 0.3 swell 0.5>1\n"))
                            .render();
    EXPECT_NEAR(hertz(sound), 370, 3);
    EXPECT_NEAR(sound.length(), 1020, 10);
    EXPECT_LT(peak(sound, sound.sampleRate() / 4, sound.sampleRate() / 5), 0.001);
}

TEST_F(SoundsTest, ABrokenRecipeNamesItsLine) {
    for (const char* line : {"tuba", "bell pitch", "bell pitch H4", "bell pitch 200>", "bell for -1", "bell for nan",
                             "bell loudly 2", "bell times 0", "room 7"})
        EXPECT_THAT([&] { Recipe(source(QByteArray("bell\n\n") + line)); },
                    ThrowsMessage<Error>(HasSubstr("source:3: ")))
            << line;
    EXPECT_THAT([&] { Recipe(source("bell level 0")).render(); }, ThrowsMessage<Error>(HasSubstr("source: ")));
}

TEST_F(SoundsTest, ALineThatCannotBeSpokenNamesItsScript) {
    for (const char* script : {"hello Hello", "language en\nbye Bye", "language en\nhello Hi\nhello Ho",
                               "language zz\nhello Hello", "language ko\nhello 안녕 welcome"})
        EXPECT_THAT([&] { VoiceScript(source(script)).speak("hello"); }, ThrowsMessage<Error>(HasSubstr("source:")))
            << script;
}

} // namespace
} // namespace dorplet
