/*
 * Holds one step as plain values set at construction. The step does not work out its own index but
 * keeps the number given by its creator, which `Activity::addStep` takes from the count of steps.
 */
#pragma once

#include "model/activity/IActivityStep.h"

namespace dorplet {

class ActivityStep final : public IActivityStep {
public:
    ActivityStep(int index, QString copy, QString image, QString thumb)
        : _index(index), _copy(std::move(copy)), _image(std::move(image)), _thumb(std::move(thumb)) {}

    int index() const override { return _index; }
    const QString& copy() const override { return _copy; }
    const QString& image() const override { return _image; }
    const QString& thumb() const override { return _thumb; }

private:
    int _index;
    QString _copy;
    QString _image;
    QString _thumb;
};

} // namespace dorplet
