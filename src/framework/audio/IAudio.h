#pragma once

#include "platform/media/SoundTransform.h"

#include <QString>

namespace dorplet {

/// A node of the sound tree: one sound, or a group of nodes.
class IAudio {
public:
    virtual ~IAudio() = default;

    /// Silences the node for good.
    virtual void destroy() = 0;

    virtual bool isGroup() const = 0;
    virtual double leftPeak() const = 0;
    virtual double rightPeak() const = 0;

    /// The transform in effect. Setting it, or the volume, with a volume of 0 or less only mutes the node.
    virtual const SoundTransform& transform() const = 0;
    virtual void setTransform(const SoundTransform& transform) = 0;
    virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0;
    virtual double pan() const = 0;
    virtual void setPan(double pan) = 0;
    virtual bool mute() const = 0;
    virtual void setMute(bool mute) = 0;
    virtual bool mono() const = 0;
    virtual void setMono(bool mono) = 0;
    virtual bool reverseStereo() const = 0;
    virtual void setReverseStereo(bool reverse) = 0;

    /// Its name within its group.
    virtual const QString& id() const = 0;

    /// A new default takes effect with the next transform, volume or pan that is set.
    virtual const SoundTransform& defaultTransform() const = 0;
    virtual void setDefaultTransform(const SoundTransform& transform) = 0;
    /// Whether a volume that is set is multiplied by the default's, and a pan added to the default's.
    virtual bool relativeTransforming() const = 0;
    virtual void setRelativeTransforming(bool relative) = 0;

    virtual bool isPlaying() const = 0;
};

} // namespace dorplet
