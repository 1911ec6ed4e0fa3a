/*
 * Implements the part of `IAudio` that needs neither a sound nor children. Subclasses override
 * `applyTransformUpdate` to pass a changed transform on, and extend `destroy` with their own
 * cleanup before calling this one.
 */
#pragma once

#include "framework/audio/IAudio.h"
#include "platform/core/Trackable.h"

namespace dorplet {

/// The id and the transforms that items and groups have in common.
class AudioBase : public IAudio, public Trackable {
public:
    void destroy() override;

    bool isGroup() const override { return _isGroup; }
    const QString& id() const override { return _id; }

    const SoundTransform& transform() const override { return _transform; }
    void setTransform(const SoundTransform& transform) override;
    // The volume in effect, so it can differ from the one passed to `setVolume`: 0.5 set with a
    // relative default of 0.8 reads back as 0.4.
    double volume() const override { return _transform.volume; }
    void setVolume(double volume) override;
    double pan() const override { return _transform.pan; }
    void setPan(double pan) override;
    // Derived from the volume, so there is no separate flag to keep in step.
    bool mute() const override { return _transform.volume <= 0; }
    void setMute(bool mute) override;
    bool mono() const override;
    void setMono(bool mono) override;
    bool reverseStereo() const override;
    void setReverseStereo(bool reverse) override;

    const SoundTransform& defaultTransform() const override { return _defaultTransform; }
    void setDefaultTransform(const SoundTransform& transform) override;
    bool relativeTransforming() const override { return _relativeTransforming; }
    // Does not recompute the transform in effect; the next volume or pan that is set follows the
    // new mode.
    void setRelativeTransforming(bool relative) override { _relativeTransforming = relative; }

protected:
    AudioBase(QString id, bool isGroup, const SoundTransform& defaultTransform);

    /// Called after every change of the transform in effect.
    virtual void applyTransformUpdate() {}

private:
    double combinedVolume(double volume) const;
    double combinedPan(double pan) const;
    void foldToMono();

    QString _id;
    bool _isGroup;
    SoundTransform _transform;
    // Saved on muting, for the volume that unmuting brings back.
    SoundTransform _transformBeforeMute;
    // While `_relativeTransforming` is on, its volume is a factor and its pan an offset.
    SoundTransform _defaultTransform;
    bool _relativeTransforming = true;
};

} // namespace dorplet
