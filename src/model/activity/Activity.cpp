/*
 * Fills an activity in after its construction. Steps are appended, while a video or an
 * introduction replaces the one before; `addStep` and `setVideo` return the activity, so calls can
 * be chained.
 */
#include "model/activity/Activity.h"

namespace dorplet {

Activity::Activity(QString id, QString title, QString icon, QString location, int duration, QStringList requirements,
                   QStringList learning, QString download)
    : _id(std::move(id)), _title(std::move(title)), _icon(std::move(icon)), _location(std::move(location)),
      _duration(duration), _requirements(std::move(requirements)), _learning(std::move(learning)),
      _download(std::move(download)) {}

std::vector<const IActivityStep*> Activity::steps() const {
    std::vector<const IActivityStep*> all;
    // The pointers lead into `_steps` and are not copies, so they must not outlive the activity.
    for (const ActivityStep& step : _steps)
        all.push_back(&step);
    return all;
}

IActivity& Activity::addStep(const QString& copy, const QString& image, const QString& thumb) {
    // The count before the append becomes the index, so the first step gets 0.
    _steps.emplace_back(numSteps(), copy, image, thumb);
    return *this;
}

IActivity& Activity::setVideo(const QString& id, const QString& title, const QString& thumb, const QString& url) {
    _video = {id, title, thumb, url};
    return *this;
}

const ActivityIntroductionVO& Activity::setIntroduction(const QString& copy, const QString& image,
                                                        const QString& thumb) {
    // A second call destroys the earlier introduction, along with the strings that were reached
    // through it.
    return _introduction.emplace(copy, image, thumb);
}

} // namespace dorplet
