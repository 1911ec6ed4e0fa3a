/*
 * Loads the files of one group into the shared stores and takes them out again when the group is
 * destroyed. The constructor sorts the members by kind; the loaders then cut the work into calls
 * of `step`, which decodes in the background and passes the result to a store. What is added
 * leaves a callback in `_releases`, which the destructor runs. A failure is logged and never stops
 * the other members or steps.
 */
#include "framework/assets/AssetGroup.h"

#include "framework/assets/AssetSettings.h"
#include "framework/assets/SoundAssets.h"
#include "framework/assets/TextAssets.h"
#include "framework/assets/TextureAssets.h"
#include "framework/logging/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/display/drawing/AtlasFile.h"

#include <QFileInfo>

namespace dorplet {
namespace {

// Cuts the last suffix only: `a.b.png` gives `a.b`.
QString idOf(const File& file) {
    return QFileInfo(file.name()).completeBaseName();
}

// An exact match wins, then the first sibling that differs in case alone. With neither, the path
// comes back as it was, so the failure is logged under the name asked for.
File inAnyCase(const File& file) {
    if (!file.exists())
        for (const File& sibling : file.parent().getDirectoryListing())
            if (sibling.name().compare(file.name(), Qt::CaseInsensitive) == 0)
                return sibling;
    return file;
}

// The error thrown here is caught in `step` and ends as a logged failure of this one picture.
QImage paintable(QImage image) {
    if (image.isNull())
        throw Error("the picture cannot be decoded");
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}

void logFailure(const File& file, const QString& reason) {
    log.warn("Cannot load " + file.nativePath() + ": " + reason);
}

} // namespace

AssetGroup::AssetGroup(const AssetGroupBuilder& files, const AssetStores& stores) : _stores(stores) {
    using enum AssetGroupBuilder::Member::Kind;
    for (const auto& [file, kind] : files.members()) {
        // Caught for each member, so the next ones still load. Only listing folders and reading an
        // atlas fail here; what goes wrong in decoding is caught in `step`.
        try {
            if (kind == SoundRoot)
                loadSounds(file);
            else if (kind == Locale)
                loadLocale(file);
            else
                loadPictures(file);
        } catch (const Error& error) {
            logFailure(file, error.message());
        }
    }
}

AssetGroup::~AssetGroup() {
    for (const Callback& release : _releases)
        release();
}

template <class Decode, class Store>
void AssetGroup::step(const File& file, Decode decode, Store store) {
    struct Outcome {
        std::optional<std::invoke_result_t<Decode>> asset;
        QString failure;
    };
    // Counted when queued, while `_stepsDone` follows on completion, so the two together tell the
    // progress.
    ++_steps;
    // Holds only its own copy of `decode` and turns an error into text, so that the failure
    // reaches the callback below as a value.
    const auto attempt = [decode]() -> Outcome {
        try {
            return {decode()};
        } catch (const Error& error) {
            return {.failure = error.message()};
        }
    };
    runInBackground(this, attempt, [this, file, store](const Outcome& outcome) {
        if (outcome.asset)
            store(*outcome.asset);
        else
            logFailure(file, outcome.failure);
        // Counts failed steps too; otherwise one broken file would keep the group from ever being
        // done.
        ++_stepsDone;
        onStepDone.dispatch();
    });
}

void AssetGroup::loadPictures(const File& file) {
    // For a path `x`, an atlas at `x` plus the extension goes before a folder `x`, and that before
    // a single picture.
    if (const File atlas(file.nativePath() + AtlasFile::EXTENSION); atlas.exists()) {
        loadAtlas(atlas);
    } else if (file.isDirectory()) {
        for (const File& image : file.getDirectoryListing())
            loadImage(image);
    } else {
        loadImage(inAnyCase(file));
    }
}

void AssetGroup::loadAtlas(const File& file) {
    // Read and parsed at once; only the unpacking of the pictures is left to the background.
    const AtlasFile atlas = AtlasFile::fromBytes(file.read());
    for (int index = 0; index < atlas.pictures.size(); ++index) {
        // Copies the picture, as the atlas is gone when this method returns.
        const auto unpack = [picture = atlas.pictures[index]] {
            return std::make_shared<const RunLengthImage>(picture.unpack());
        };
        // One step for each picture, not each texture. If three textures name picture 2, it is
        // unpacked once and all three share its pixels through the pointer.
        step(file, unpack, [this, index, textures = atlas.textures](const auto& runs) {
            for (const AtlasFile::Texture& texture : textures)
                if (texture.picture == index)
                    addTexture(texture.name, {.image = runs,
                                              .offset = texture.offset,
                                              .untrimmedSize = texture.untrimmedSize,
                                              .naturalSize = texture.size});
        });
    }
}

void AssetGroup::loadImage(const File& file) {
    const auto decode = [file] { return paintable(QImage::fromData(file.read())); };
    step(file, decode, [this, file](const QImage& image) {
        addTexture(idOf(file), {image, _stores.settings.scaleFactor()});
    });
}

void AssetGroup::addTexture(const QString& id, const TexturePixels& pixels) {
    _stores.gfx.add(id, pixels);
    // Noted only after the adding, so a texture that never arrived is not released.
    _releases.emplace_back([this, id] { _stores.gfx.release(id); });
}

void AssetGroup::loadSounds(const File& root) {
    // Caught in the constructor, which logs it for the whole member.
    if (!root.isDirectory())
        throw IoError("there is no such folder");
    for (const File& folder : root.getDirectoryListing()) {
        for (const File& file : folder.getDirectoryListing()) {
            const auto decode = [file] { return Sound::fromWav(file.read()); };
            // The folder gives the group and the file the id: `root/a/b.wav` is stored as `b` in
            // group `a`.
            step(file, decode, [this, group = folder.name(), id = idOf(file)](const Sound& sound) {
                _stores.snd.add(group, id, sound);
                _releases.emplace_back([this, group, id] { _stores.snd.release(group, id); });
            });
        }
    }
}

// For `texts/de/x.xml` the order is `texts/fallback.xml`, `texts/de/fallback.xml`, then the file
// itself. The later two are loaded only if they exist.
void AssetGroup::loadLocale(const File& file) {
    const auto loadTexts = [this](const File& source) {
        const auto parse = [source] { return TextAssets::parse(source.read()); };
        step(source, parse, [this](const TextAssets::Texts& texts) { _stores.txt.add(texts); });
    };
    // Steps report in order, so the locale's texts replace the English ones. English itself has no file. Beside the
    // file, the locale's own fallback holds the texts that are in no locale file.
    loadTexts(file.parent().parent().resolvePath("fallback.xml"));
    if (const File own = file.parent().resolvePath("fallback.xml"); own.exists())
        loadTexts(own);
    if (file.exists())
        loadTexts(file);
    else
        log.info("No locale file, using the English texts: " + file.nativePath());
    // Empties the text store as a whole, unlike the releases by id above, and is noted at once,
    // whether or not a text arrives.
    _releases.emplace_back([this] { _stores.txt.clear(); });
}

} // namespace dorplet
