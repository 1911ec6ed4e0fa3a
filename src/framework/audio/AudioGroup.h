#pragma once

#include "framework/audio/AudioItem.h"

#include <QStringList>
#include <map>

namespace dorplet {

/// Holds items and groups by id, and passes its transform down to them. An id names a direct child; where there is no
/// such child, an operation does nothing and returns null.
class AudioGroup : public AudioBase {
public:
    explicit AudioGroup(QString id = {}, const SoundTransform& defaultTransform = {});

    /// Fails with an `Error` when the child's id is taken.
    IAudio& add(std::shared_ptr<IAudio> child);
    AudioItem& addItem(const QString& id, Sound sound, const SoundTransform& defaultTransform = {});
    AudioGroup& addGroup(const QString& id, const SoundTransform& defaultTransform = {});
    /// A child that is not destroyed plays on.
    std::shared_ptr<IAudio> remove(const QString& id, bool destroy = false);
    void destroy() override;

    /// `delay` is in milliseconds.
    AudioItem* play(const QString& id, int delay = 0, bool killPreviousChannel = true);
    AudioItem* resume(const QString& id);
    AudioItem* stop(const QString& id);
    /// Reaches into the groups below.
    void stopAll();

    IAudio* getAudio(const QString& id) const;
    AudioItem* getItem(const QString& id) const { return dynamic_cast<AudioItem*>(getAudio(id)); }
    AudioGroup* getGroup(const QString& id) const { return dynamic_cast<AudioGroup*>(getAudio(id)); }
    bool hasAudio(const QString& id) const { return getAudio(id) != nullptr; }
    bool hasItem(const QString& id) const { return getItem(id) != nullptr; }
    bool hasGroup(const QString& id) const { return getGroup(id) != nullptr; }
    bool hasGroupChildren() const { return countChildren(&IAudio::isGroup) > 0; }
    /// In the order the children were added.
    const QStringList& ids() const { return _ids; }
    int numChildren() const { return static_cast<int>(_ids.size()); }

    /// An exclusive group stops all its sounds before it plays one.
    bool exclusive() const { return _exclusive; }
    void setExclusive(bool exclusive) { _exclusive = exclusive; }

    bool isPlaying() const override { return countChildren(&IAudio::isPlaying) > 0; }
    /// The mean over the children that are playing.
    double leftPeak() const override { return meanPeak(&IAudio::leftPeak); }
    double rightPeak() const override { return meanPeak(&IAudio::rightPeak); }

private:
    void applyTransformUpdate() override;
    int countChildren(bool (IAudio::*test)() const) const;
    double meanPeak(double (IAudio::*peak)() const) const;

    QStringList _ids;
    std::map<QString, std::shared_ptr<IAudio>> _children;
    bool _exclusive = false;
};

} // namespace dorplet
