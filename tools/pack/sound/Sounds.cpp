/*
 * Gathers one job for each sound, from recipes, the shared voice script and the script of each
 * locale, and hands them all to runInParallel at the end. A job makes its sound inside the
 * function it passes to the package's cache.
 */
#include "pack/Steps.h"
#include "pack/Words.h"
#include "pack/sound/Recipe.h"
#include "pack/sound/VoiceScript.h"
#include "platform/display/drawing/SourceFile.h"

namespace dorplet {

void packSounds(Package& package) {
    std::vector<std::function<void()>> jobs;
    const auto add = [&](const QString& folder, const QString& id, const QString& source, std::function<Sound()> make) {
        // One script yields many sounds, so the id is needed to tell their keys apart.
        const QByteArrayList ingredients = {DORPLET_SOUND_HASH, readSource(source), id.toUtf8()};
        // The job runs after this call has returned, so it copies everything but the package.
        jobs.push_back([&package, path = folder + '/' + id + ".wav", ingredients, make] {
            package.write(path, package.cached(ingredients, [&] { return make().toWav(); }));
        });
    };
    const auto addLines = [&](const QString& folder, const QString& source, const QStringList& ids) {
        const VoiceScript script(source);
        for (const QString& id : ids)
            add(folder, id, source, [script, id] { return script.speak(id); });
    };

    for (const QString& source : package.sources("sounds", "*.recipe"))
        add("data/snd/fx", QFileInfo(source).completeBaseName(), source, [source] { return Recipe(source).render(); });

    const QString shared = package.source("sounds/voice.txt");
    addLines("data/snd/voice", shared, VoiceScript(shared).ids());

    const auto scriptOf = [&](const QString& locale) { return package.source("locales/" + locale + "/voice.txt"); };
    const QString english = scriptOf(Words::ENGLISH);
    // The English ids apply to every locale, so a locale's own script that lacks one of them fails
    // in speak().
    const QStringList ids = VoiceScript(english).ids();
    for (const QString& locale : package.locales())
        addLines("data/loc/" + locale + "/snd/voice", QFile::exists(scriptOf(locale)) ? scriptOf(locale) : english,
                 ids);

    runInParallel(jobs);
}

} // namespace dorplet
