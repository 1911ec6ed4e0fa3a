/*
 * Holds the steps that copy or lightly rewrite sources, and the one that runs the whole build.
 * Texts and fonts are copied as they are, while clips are checked and have their words filled in,
 * once in English and again for each locale if they show any. The steps share nothing but the
 * package, which records what they write.
 */
#include "pack/Steps.h"

#include "pack/SourceLines.h"
#include "pack/Words.h"

namespace dorplet {
namespace {

void fillInWords(SvgElement& element, const Words& words) {
    if (element.has("data-text"))
        element.text = words(element["data-text"]);
    for (SvgElement& child : element.children)
        fillInWords(child, words);
}

// Checks the words before anything is written. The words go into a copy of the source, so the same
// clip can be written again for the next locale.
void writeClip(Package& package, const QString& path, const Drawing& clip, const Words& words) {
    words.require(clip);
    SvgElement svg = clip.source();
    fillInWords(svg, words);
    package.write(path + ".svg", svg.toXml());
    if (!clip.timeline().text.isEmpty())
        package.write(path + ".keys", clip.timeline().text.toUtf8());
}

} // namespace

void packClips(Package& package) {
    const QStringList files = package.sources("clips", "*.svg");
    const Words english(package.source(""), Words::ENGLISH);
    for (const QString& file : files) {
        const Drawing clip(file);
        // A clip may hold others by name; one that is missing stops the build here, before this
        // clip is written.
        for (const QString& nested : clip.clipNames())
            if (!files.contains(package.source("clips/" + nested + ".svg")))
                throw Error(QString("%1: there is no clip \"%2\"").arg(file, nested));

        const QString path = "clips/" + QFileInfo(file).completeBaseName();
        writeClip(package, "data/" + path, clip, english);
        if (!clip.textIds().isEmpty())
            for (const QString& locale : package.locales())
                writeClip(package, "data/loc/" + locale + '/' + path, clip, Words(package.source(""), locale));
    }
}

void packTexts(Package& package) {
    package.write("data/loc/fallback.xml", readSource(package.source("locales/fallback.xml")));
    // The file name serves as the pattern, so a locale without that file gives an empty list and
    // is passed over.
    for (const QString& locale : package.locales())
        for (const char* name : {"fallback.xml", "locale.xml"})
            for (const QString& file : package.sources("locales/" + locale, name))
                package.write("data/loc/" + locale + '/' + name, readSource(file));
}

void packFonts(Package& package) {
    // The second word is used as a path as it stands, not one below content/. An error thrown here
    // gets the file and line from readSourceLines.
    readSourceLines(package.source("fonts.txt"), [&](const QStringList& words) {
        if (words.size() != 2)
            throw Error("expected a name and a path");
        package.write("fonts/" + words[0], readSource(words[1]));
    });
}

// The cleaning must come last, because it deletes what no step has written. If a step throws, it
// is not reached, and old files stay.
void packEverything(Package& package) {
    for (const auto step : {packTexts, packFonts, packClips, packAtlases, packLaunchImages, packSounds})
        step(package);
    package.removeStaleFiles();
}

} // namespace dorplet
