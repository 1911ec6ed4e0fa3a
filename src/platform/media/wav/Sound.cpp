/*
 * Converts between WAV bytes and a list of interleaved 16-bit samples. `load` hands a file's bytes
 * to `fromWav`, which has `chunksOf` cut them into named chunks, reads format and samples from
 * these, and cuts the `LIST` chunk the same way for its texts. `toWav` writes the format and the
 * samples but not the tags.
 */
#include "platform/media/wav/Sound.h"

#include "platform/core/Error.h"

#include <QDataStream>
#include <QFile>
#include <QtEndian>

namespace dorplet {

namespace {

constexpr quint16 PCM = 1;
constexpr quint16 BITS_PER_SAMPLE = 16;
// The six format fields take 2 + 2 + 4 + 4 + 2 + 2 bytes.
constexpr quint32 FORMAT_SIZE = 16;
constexpr qsizetype NAME_SIZE = 4;
constexpr qsizetype CHUNK_HEADER_SIZE = 8;

/// The chunks that follow the four-letter kind of a RIFF or LIST body, by name.
QMap<QByteArray, QByteArray> chunksOf(QByteArrayView body) {
    // Of several chunks with the same name, the last one stays.
    QMap<QByteArray, QByteArray> chunks;
    for (qsizetype at = NAME_SIZE; at + CHUNK_HEADER_SIZE <= body.size();) {
        const QByteArray name = body.sliced(at, NAME_SIZE).toByteArray();
        const quint32 size = qFromLittleEndian<quint32>(body.data() + at + NAME_SIZE);
        at += CHUNK_HEADER_SIZE;
        // The sizes differ in signedness, and `std::cmp_greater` compares them by value.
        if (std::cmp_greater(size, body.size() - at))
            throw Error("The sound is cut short.");
        chunks.insert(name, body.sliced(at, size).toByteArray());
        // Chunks are padded to an even length: one of 5 bytes is followed by the next after 6. If
        // the last pad byte is absent, `at` ends up one past the end, which also ends the loop.
        at += size + size % 2;
    }
    return chunks;
}

} // namespace

Sound::Sound(QList<qint16> samples, int sampleRate, int channels)
    : _samples(std::move(samples)), _sampleRate(sampleRate), _channels(channels) {
    // `length` divides by the rate and `frameCount` by the channels, so neither may be zero.
    if (sampleRate <= 0 || channels < 1 || channels > 2)
        throw ArgumentError("A sound needs a sample rate and one or two channels.");
}

Sound Sound::load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw IoError(path + ": " + file.errorString());
    try {
        return fromWav(file.readAll());
    } catch (const Error& error) {
        throw IoError(path + ": " + error.message());
    }
}

Sound Sound::fromWav(const QByteArray& bytes) {
    if (!bytes.startsWith("RIFF") || bytes.mid(CHUNK_HEADER_SIZE, NAME_SIZE) != "WAVE")
        throw Error("Not a WAV file.");
    // The slice starts at "WAVE", the kind that `chunksOf` skips. The size in the RIFF header is
    // not read.
    const auto chunks = chunksOf(QByteArrayView(bytes).sliced(CHUNK_HEADER_SIZE));

    quint16 encoding = 0, channels = 0, frameSize = 0, bits = 0;
    qint32 sampleRate = 0, bytesPerSecond = 0;
    QDataStream format(chunks["fmt "]);
    format.setByteOrder(QDataStream::LittleEndian);
    // Reading past the end gives zeros, so a missing or short format chunk leaves `bits` at 0 and
    // is refused below.
    format >> encoding >> channels >> sampleRate >> bytesPerSecond >> frameSize >> bits;
    if (encoding != PCM || bits != BITS_PER_SAMPLE || !chunks.contains("data"))
        throw Error("The sound holds no 16-bit samples.");

    const QByteArray data = chunks["data"];
    // An odd byte at the end is dropped.
    QList<qint16> samples(data.size() / 2);
    if (!samples.isEmpty())
        qFromLittleEndian<qint16>(data.data(), samples.size(), samples.data());
    Sound sound(std::move(samples), sampleRate, channels);

    if (const QByteArray list = chunks["LIST"]; list.startsWith("INFO")) {
        const auto texts = chunksOf(list);
        // `constData` passes a plain C string, so a text ends at its first null byte and the
        // padding stays out.
        for (const auto& [name, text] : texts.asKeyValueRange())
            sound._tags.insert(name, QString::fromUtf8(text.constData()));
    }
    return sound;
}

QByteArray Sound::toWav() const {
    const auto dataSize = static_cast<quint32>(_samples.size() * 2);
    const auto frameSize = static_cast<quint16>(_channels * 2);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // Written raw, because `<<` would put a length before the letters.
    const auto name = [&](const char* letters) -> QDataStream& {
        out.writeRawData(letters, NAME_SIZE);
        return out;
    };
    // Counts all that follows this field: 36 bytes and the samples, so 44 for four samples.
    name("RIFF") << static_cast<quint32>(NAME_SIZE + 2 * CHUNK_HEADER_SIZE + FORMAT_SIZE + dataSize);
    name("WAVE");
    // The type of each value sets how many bytes are written, hence the casts.
    name("fmt ") << FORMAT_SIZE << PCM << static_cast<quint16>(_channels) << _sampleRate << _sampleRate * frameSize
                 << frameSize << BITS_PER_SAMPLE;
    name("data") << dataSize;
    for (const qint16 sample : _samples)
        out << sample;
    return bytes;
}

StereoFrame Sound::frame(qsizetype index) const {
    if (index < 0 || index >= frameCount())
        return {};
    // Maps -32768 to -1 and 32767 to just below 1.
    constexpr float fullScale = 32768;
    const qsizetype first = index * _channels;
    // In stereo, frame 3 is samples 6 and 7. In mono both indexes are the same.
    return {_samples[first] / fullScale, _samples[first + _channels - 1] / fullScale};
}

} // namespace dorplet
