#pragma once

#include <QImage>

namespace dorplet {

/// A picture as runs of equal pixels. Flat art takes about a tenth of its memory this way, and expands about as fast as
/// memory can be filled.
class RunLengthImage {
public:
    explicit RunLengthImage(const QImage& image);
    /// Throws an Error unless the runs fill exactly this size.
    RunLengthImage(QSize size, const QByteArray& bytes);

    QSize size() const { return _size; }
    QByteArray toBytes() const;
    /// Premultiplied.
    QImage expanded() const;

private:
    struct Run {
        quint32 length;
        QRgb pixel;
    };

    QSize _size;
    std::vector<Run> _runs;
};

} // namespace dorplet
