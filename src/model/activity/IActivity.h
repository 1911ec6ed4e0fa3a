#pragma once

#include "model/activity/ActivityIntroductionVO.h"
#include "model/activity/ActivityVideoVo.h"
#include "model/activity/IActivityStep.h"

#include <QStringList>
#include <vector>

namespace dorplet {

/// One activity of the catalogue. Pictures are named by the ids of their stored images, null where there is none.
class IActivity {
public:
    virtual ~IActivity() = default;

    /// Also the name of the activity's asset group and a segment of its state path.
    virtual const QString& id() const = 0;
    virtual const QString& icon() const = 0;
    virtual const QString& title() const = 0;
    /// An `ActivityLocation`.
    virtual const QString& location() const = 0;
    /// An `ActivityDuration`.
    virtual int duration() const = 0;
    virtual QString type() const = 0;
    /// Null until it is set.
    virtual const ActivityIntroductionVO* introduction() const = 0;
    virtual const QStringList& requirements() const = 0;
    virtual const QStringList& learning() const = 0;
    virtual const QString& download() const = 0;
    /// Null without a video.
    virtual const ActivityVideoVo* video() const = 0;
    virtual int numSteps() const = 0;
    virtual std::vector<const IActivityStep*> steps() const = 0;

    virtual IActivity& addStep(const QString& copy, const QString& image, const QString& thumb) = 0;
    virtual const IActivityStep& getStep(int index) const = 0;
    virtual IActivity& setVideo(const QString& id, const QString& title, const QString& thumb, const QString& url) = 0;
    virtual const ActivityIntroductionVO& setIntroduction(const QString& copy, const QString& image,
                                                          const QString& thumb) = 0;
};

using ActivityList = std::vector<const IActivity*>;

} // namespace dorplet
