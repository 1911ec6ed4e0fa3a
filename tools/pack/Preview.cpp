/*
 * Renders a source as one image. The path becomes a list of cells, one per drawing in a folder or
 * one per chosen frame of a single drawing. A lone cell is drawn by itself; several are scaled,
 * laid out in rows and painted with captions on a sheet. Drawings and the clips they use are
 * loaded on demand into one map, which lives until the image is done.
 */
#include "pack/Preview.h"

#include "pack/Words.h"
#include "platform/display/drawing/DrawingPainter.h"

#include <QtMath>

namespace dorplet {
namespace {

constexpr int SHEET_WIDTH = 2000;
constexpr int GAP = 10;
constexpr int CAPTION_HEIGHT = 20;

// The drawing belongs to the map in Preview::render. The position is the top left corner of the
// caption, and is set by layOut.
struct Cell {
    const Drawing* drawing;
    int frame;
    QString caption;
    QPoint position;
};

/// The scale at which the cells about fill a square sheet.
double fittingScale(const std::vector<Cell>& cells) {
    double area = 0;
    double widest = 0;
    for (const Cell& cell : cells) {
        area += cell.drawing->size().width() * cell.drawing->size().height();
        widest = std::max(widest, cell.drawing->size().width());
    }
    // Never enlarges, aims to leave about a fifth of the width for gaps and captions, and keeps
    // the widest picture on the sheet. A hundred pictures of 400 by 400 have an area of
    // 16,000,000, whose root is 4000, so the scale is 0.8 * 2000 / 4000 = 0.4.
    return std::min({1.0, 0.8 * SHEET_WIDTH / std::sqrt(area), (SHEET_WIDTH - 2 * GAP) / widest});
}

/// Puts the cells in rows and gives the size of the sheet.
QSize layOut(std::vector<Cell>& cells, double scale, const QFontMetrics& captions) {
    QPoint next(GAP, GAP);
    QSize sheet(0, 0);
    for (Cell& cell : cells) {
        const QSize size = (cell.drawing->size() * scale).toSize();
        const int width = std::max(size.width(), captions.horizontalAdvance(cell.caption));
        // A cell too wide for the sheet still goes into a row that is empty, as a new row would
        // not help. The sheet's height so far already includes the gap below the tallest cell.
        if (next.x() > GAP && next.x() + width > SHEET_WIDTH)
            next = {GAP, sheet.height()};
        cell.position = next;
        next.rx() += width + GAP;
        sheet = sheet.expandedTo({next.x(), next.y() + CAPTION_HEIGHT + size.height() + GAP});
    }
    return sheet;
}

// The cells are taken by value, since layOut writes their positions.
QImage contactSheet(std::vector<Cell> cells, const DrawingPainter& artist, double scale, const QColor& ground) {
    QFont font;
    font.setPixelSize(14);
    QImage sheet(layOut(cells, scale, QFontMetrics(font)), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setFont(font);
    for (const Cell& cell : cells) {
        const QImage picture = artist.render(*cell.drawing, cell.frame, scale);
        const QRect place(cell.position + QPoint(0, CAPTION_HEIGHT), picture.size());
        painter.drawText(place.topLeft() - QPoint(0, 5), cell.caption);
        painter.fillRect(place, ground);
        painter.drawImage(place, picture);
    }
    return sheet;
}

} // namespace

QImage Preview::render(const QString& path) const {
    // Cells keep pointers to these drawings while rendering may load more clips, so the container
    // must not move its entries; a std::map does not.
    std::map<QString, Drawing> drawings;
    const auto load = [&](const QString& file) -> const Drawing& {
        return drawings.try_emplace(file, file).first->second;
    };
    DrawingPainter artist = Words(content, locale).painter();
    artist.clips = [&](const QString& name) -> const Drawing& {
        return load(content.filePath("clips/" + name + ".svg"));
    };

    std::vector<Cell> cells;
    if (QFileInfo(path).isDir()) {
        for (const QFileInfo& file : QDir(path).entryInfoList({"*.svg"}))
            cells.push_back({&load(file.filePath()), frame.value_or(1), file.completeBaseName()});
    } else {
        const Drawing& drawing = load(path);
        // Steps from the first frame: 10 frames with every = 3 give 1, 4, 7 and 10. When a frame
        // is set, both bounds are that frame, and there is one cell.
        for (int n = frame.value_or(1); n <= frame.value_or(drawing.timeline().frames); n += every)
            cells.push_back({&drawing, n, QString("%1 %2").arg(n).arg(drawing.timeline().labels.key(n))});
    }
    if (cells.empty())
        throw Error(path + " holds no drawings");
    if (cells.size() > 1)
        return contactSheet(cells, artist, scale.value_or(fittingScale(cells)), background.value_or("#8EC7ED"));

    QImage picture = artist.render(*cells.front().drawing, cells.front().frame, scale.value_or(1));
    if (background) {
        QPainter painter(&picture);
        // The picture is already drawn, so the ground is painted behind it, showing only where it
        // is clear.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
        painter.fillRect(picture.rect(), *background);
    }
    return picture;
}

} // namespace dorplet
