/*
 * Holds the text and the two picture ids of an introduction, fixed at construction since there are
 * no setters; the getters return references that live as long as the object.
 */
#pragma once

#include <QString>

namespace dorplet {

class ActivityIntroductionVO {
public:
    ActivityIntroductionVO(QString copy, QString image, QString thumb)
        : _copy(std::move(copy)), _image(std::move(image)), _thumb(std::move(thumb)) {}

    const QString& copy() const { return _copy; }
    const QString& image() const { return _image; }
    const QString& thumb() const { return _thumb; }

private:
    QString _copy;
    QString _image;
    QString _thumb;
};

} // namespace dorplet
