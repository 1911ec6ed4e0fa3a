/*
 * Holds the data of one activity by value and lends it out through the read methods of
 * `IActivity`. The getters return references or pointers into the object itself, so callers must
 * not keep them longer than the activity. What may be absent sits in an optional and is reported
 * as a null pointer.
 */
#pragma once

#include "model/activity/ActivityStep.h"
#include "model/activity/IActivity.h"

#include <deque>
#include <optional>

namespace dorplet {

class Activity final : public IActivity {
public:
    /// The introduction is given afterwards, with its pictures.
    Activity(QString id, QString title, QString icon, QString location, int duration, QStringList requirements,
             QStringList learning, QString download = {});

    const QString& id() const override { return _id; }
    const QString& icon() const override { return _icon; }
    const QString& title() const override { return _title; }
    const QString& location() const override { return _location; }
    int duration() const override { return _duration; }
    // The same for every activity, whatever its location or duration.
    QString type() const override { return "all"; }
    // Points into the optional, so test it for null before use.
    const ActivityIntroductionVO* introduction() const override { return _introduction ? &*_introduction : nullptr; }
    const QStringList& requirements() const override { return _requirements; }
    const QStringList& learning() const override { return _learning; }
    const QString& download() const override { return _download; }
    const ActivityVideoVo* video() const override { return _video ? &*_video : nullptr; }
    int numSteps() const override { return static_cast<int>(_steps.size()); }
    std::vector<const IActivityStep*> steps() const override;

    IActivity& addStep(const QString& copy, const QString& image, const QString& thumb) override;
    // The index counts from 0. One outside the range, a negative one included, throws
    // `std::out_of_range`.
    const IActivityStep& getStep(int index) const override { return _steps.at(index); }
    IActivity& setVideo(const QString& id, const QString& title, const QString& thumb, const QString& url) override;
    const ActivityIntroductionVO& setIntroduction(const QString& copy, const QString& image,
                                                  const QString& thumb) override;

private:
    QString _id;
    QString _title;
    QString _icon;
    QString _location;
    int _duration;
    QStringList _requirements;
    QStringList _learning;
    QString _download;
    // Empty until `setIntroduction` is called, as the constructor takes no introduction.
    std::optional<ActivityIntroductionVO> _introduction;
    std::optional<ActivityVideoVo> _video;
    // A deque, so that step references and pointers already handed out survive a later `addStep`.
    std::deque<ActivityStep> _steps;
};

} // namespace dorplet
