/*
 * Draws the art into texture atlases and the launch drawing into PNG files. For atlases, a plan
 * first collects which picture belongs in which atlas, merging those whose pixels would be the
 * same; then the missing pictures are drawn in parallel, and at last the atlases are put together
 * and written. Launch images skip the plan and are drawn, cut and encoded one job per file. Both
 * ways go through the package's cache, keyed by what the pixels depend on.
 */
#include "pack/Steps.h"

#include "pack/Words.h"
#include "platform/display/drawing/AtlasFile.h"

#include <QDataStream>

namespace dorplet {
namespace {

struct ArtSize {
    const char* folder;
    double scale;
};
constexpr ArtSize ART_SIZES[]{{"@4x", 1}, {"@2x", 0.75}, {"@1x", 0.25}};

// One file to make. The size is that of the lying picture, before any turn: {1136, 640} with
// isStoredUpright gives a file 640 wide and 1136 high.
struct LaunchImage {
    const char* name;
    QSize landscapeSize;
    bool isStoredUpright;
};
constexpr LaunchImage LAUNCH_IMAGES[]{{"Default-LandscapeLeft@2x.png", {2048, 1536}, false},
                                      {"Default-Landscape.png", {1024, 768}, false},
                                      {"Default-568h@2x.png", {1136, 640}, true},
                                      {"Default@2x.png", {960, 640}, true},
                                      {"Default.png", {480, 320}, true}};

/// All that a drawing's pixels depend on, its scale aside.
QByteArrayList ingredientsOf(const Drawing& drawing, const Words& words) {
    // This must come first: an unknown id would stand for itself below, and end up as text in the
    // picture.
    words.require(drawing);
    QByteArrayList ingredients{DORPLET_PAINTER_HASH, qVersion(), drawing.source().toXml(),
                               drawing.timeline().text.toUtf8()};
    // Only the words that this drawing shows count, not the locale's name. Two locales with the
    // same wording and fonts thus get equal ingredients, and share one picture.
    for (const QString& id : drawing.textIds())
        ingredients << words(id).toUtf8() << words.fontFamilies().join(',').toUtf8();
    return ingredients;
}

// Gives the bytes of a small atlas with one drawing's textures. A drawing without numbers gives
// one texture under its bare name. Otherwise frames are taken in order from 1, while the numbers
// only name them: with 3 and 7 in the list, frame 1 becomes name0003 and frame 2 name0007.
QByteArray drawTextures(const QString& file, const Words& words, double scale) {
    const Drawing drawing(file);
    const DrawingPainter painter = words.painter();
    const QString name = QFileInfo(file).completeBaseName();
    AtlasFile atlas;
    const QList<int>& numbers = drawing.timeline().numbers;
    if (numbers.isEmpty())
        atlas.add(name, painter.render(drawing, 1, scale), drawing.size());
    for (int frame = 1; const int number : numbers)
        atlas.add(name + QString::number(number).rightJustified(4, '0'), painter.render(drawing, frame++, scale),
                  drawing.size());
    return atlas.toBytes();
}

/// Draws each picture once, however many atlases hold it.
class AtlasPlan {
public:
    explicit AtlasPlan(Package& package) : _package(package) {}

    // Plans the picture at each art size. Nothing is drawn until carryOut.
    void add(const QString& atlas, const QString& file, const Drawing& drawing, const Words& words) {
        // Textures go by the file's base name, so two files may not share one, even in different
        // atlases. The same file may come again, as it does for each locale.
        const QString name = QFileInfo(file).completeBaseName();
        if (const QString other = _files.value(name, file); other != file)
            throw Error(QString("%1: %2 has the same name").arg(file, other));
        _files[name] = file;

        // The name belongs to the key as well, since the cached bytes hold the texture names.
        const QByteArrayList common = ingredientsOf(drawing, words) << name.toUtf8();
        for (const auto& [folder, scale] : ART_SIZES) {
            const QByteArrayList ingredients = common + QByteArrayList{QByteArray::number(scale)};
            // A std::map keeps its entries in place as it grows, so the pointers held by the
            // atlases and jobs stay good. An entry that exists already has its job, and only joins
            // one more atlas.
            const auto [entry, isNew] = _textures.try_emplace(ingredients);
            AtlasFile* const textures = &entry->second;
            _atlases[QString("data/vis/%1/%2").arg(folder, atlas)] << textures;
            if (!isNew)
                continue;
            // The job runs after this call has returned, so it holds copies of the file name,
            // words and ingredients. It loads the drawing anew, and only if the cache lacks the
            // result.
            _jobs.emplace_back([=, this, scale = scale] {
                *textures = AtlasFile::fromBytes(
                    _package.cached(ingredients, [&] { return drawTextures(file, words, scale); }));
            });
        }
    }

    // Each job fills its own entry, so no lock is needed. The atlases are joined only after all
    // jobs are done, and a failed job throws before any atlas is written.
    void carryOut() {
        runInParallel(_jobs);
        for (const auto& [path, members] : _atlases) {
            AtlasFile atlas;
            for (const AtlasFile* member : members)
                atlas.add(*member);
            _package.write(path + AtlasFile::EXTENSION, atlas.toBytes());
        }
    }

private:
    Package& _package;
    QHash<QString, QString> _files;
    std::map<QByteArrayList, AtlasFile> _textures;
    std::map<QString, QList<const AtlasFile*>> _atlases;
    std::vector<std::function<void()>> _jobs;
};

// The CRC-32 that ends each PNG chunk, worked out bit by bit from the lowest. The term 0 - (crc &
// 1) is all ones or zero, so the polynomial is applied only when the bit shifted out is set.
quint32 crcOf(QByteArrayView bytes) {
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        // Where char is signed, a byte such as 0x89 would otherwise widen to 0xFFFFFF89 and spoil
        // the upper bits.
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

/// The image is shown before the first frame, so its file is made to decode quickly: its rows are stored as they are,
/// with none of the filters that a reader must undo pixel by pixel, and with the quickest compression. That decodes in
/// half the time of the file that Qt writes, and is smaller for flat art.
QByteArray unfilteredPng(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_RGB888);
    // QImage pads its rows to a multiple of four bytes, which PNG does not: five pixels take 15
    // bytes, but the next row starts after 16. So rows are copied one at a time, at this length.
    const auto rowBytes = static_cast<qsizetype>(pixels.width()) * 3;
    QByteArray rows;
    rows.reserve((1 + rowBytes) * pixels.height());
    for (int y = 0; y < pixels.height(); ++y) {
        // Each row of a PNG starts with the number of its filter; 0 means none.
        rows.append('\0');
        rows.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), rowBytes);
    }

    QByteArray png("\x89PNG\r\n\x1a\n");
    QDataStream out(&png, QIODevice::Append);
    // A chunk is length, type, data and checksum. The length counts the data alone, while the
    // checksum covers the type too. QDataStream writes numbers with the high byte first, as PNG
    // wants them.
    const auto chunk = [&out](const char* type, const QByteArray& data) {
        const QByteArray typed = type + data;
        out << static_cast<quint32>(data.size());
        // The operator << would put a length of its own before the bytes.
        out.writeRawData(typed.constData(), static_cast<int>(typed.size()));
        out << crcOf(typed);
    };
    QByteArray header;
    QDataStream(&header, QIODevice::WriteOnly) << static_cast<quint32>(pixels.width())
                                               << static_cast<quint32>(pixels.height())
                                               // Eight bits a channel, red, green and blue, no interlacing.
                                               << quint8{8} << quint8{2} << quint8{0} << quint8{0} << quint8{0};
    constexpr int QUICKEST = 1;
    chunk("IHDR", header);
    // Without the length that Qt puts before the zlib stream.
    chunk("IDAT", qCompress(rows, QUICKEST).mid(4));
    chunk("IEND", {});
    return png;
}

QByteArray drawLaunchImage(const QString& file, const Words& words, const LaunchImage& launch) {
    const Drawing drawing(file);
    // The drawing is scaled to cover the whole image, and what sticks out is cut evenly from both
    // sides. A drawing of 1024 by 768 for an image of 1136 by 640 becomes 1136 by 852, and loses
    // 106 rows at the top and at the bottom.
    const QSizeF covering = drawing.size().scaled(launch.landscapeSize, Qt::KeepAspectRatioByExpanding);
    QImage image = words.painter().render(drawing, 1, covering.width() / drawing.size().width());
    QRect middle({}, launch.landscapeSize);
    middle.moveCenter(image.rect().center());
    image = image.copy(middle).transformed(QTransform().rotate(launch.isStoredUpright ? 90 : 0));
    return unfilteredPng(image);
}

} // namespace

void packAtlases(Package& package) {
    const Words english(package.source(""), Words::ENGLISH);
    std::map<QString, Words> locales;
    for (const QString& locale : package.locales())
        locales.try_emplace(locale, package.source(""), locale);

    AtlasPlan plan(package);
    for (const QString& atlas : package.folders("art/atlas"))
        for (const QString& file : package.sources("art/atlas/" + atlas, "*.svg"))
            plan.add("atlas/" + atlas, file, Drawing(file), english);
    for (const QString& atlas : package.folders("art/loc")) {
        for (const QString& file : package.sources("art/loc/" + atlas, "*.svg")) {
            // Loaded once for all locales; only the words differ between the calls.
            const Drawing drawing(file);
            for (const auto& [locale, words] : locales)
                plan.add("loc/" + locale + '/' + atlas, file, drawing, words);
        }
    }
    plan.carryOut();
}

void packLaunchImages(Package& package) {
    const QString file = package.source("launch/launch.svg");
    const Words english(package.source(""), Words::ENGLISH);
    const QByteArrayList ingredients = ingredientsOf(Drawing(file), english);
    std::vector<std::function<void()>> jobs;
    for (const LaunchImage& launch : LAUNCH_IMAGES) {
        // The jobs may refer to these locals because runInParallel returns only when the last one
        // has ended. The file name in the ingredients tells the images apart, as they share one
        // drawing.
        jobs.emplace_back([&] {
            const auto draw = [&] { return drawLaunchImage(file, english, launch); };
            package.write(launch.name, package.cached(ingredients + QByteArrayList{launch.name}, draw));
        });
    }
    runInParallel(jobs);
}

} // namespace dorplet
