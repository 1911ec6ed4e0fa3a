#pragma once

#include <QJsonObject>
#include <QSize>
#include <vector>

namespace dorplet {

/// One picture that a catalogue needs, at the size this screen needs it.
struct ImageRecord {
    static constexpr auto RESIZE_METHOD = "auto";

    QString storedId;
    QString serviceId;
    QSize size;
    /// Below the image folder: the file's name, for an icon with its sub-folder.
    QString path;
};

/// Finds the pictures of a catalogue. Each reference of a served one is given the id of the file that will hold it.
class CatalogueImages {
public:
    CatalogueImages(QJsonObject servedDocument, double scaleFactor);
    /// The pictures that the download of a stored document fetched, at this scale.
    static CatalogueImages ofStored(QJsonObject storedDocument, double scaleFactor);

    /// The document as it is to be stored.
    const QJsonObject& document() const { return _document; }
    /// In catalogue order, repeats included.
    const std::vector<ImageRecord>& records() const { return _records; }

private:
    CatalogueImages(QJsonObject document, double scaleFactor, bool isStored);

    void collectActivity(QJsonObject& activity);
    void collectPage(QJsonObject& page);
    void collect(QJsonObject& owner, const QString& member, QSizeF designSize, const QString& folder = {});

    QJsonObject _document;
    double _scaleFactor;
    bool _isStored;
    std::vector<ImageRecord> _records;
};

} // namespace dorplet
