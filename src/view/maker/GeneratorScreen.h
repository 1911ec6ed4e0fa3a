#pragma once

#include "framework/view/Alignment.h"
#include "framework/view/StateView.h"
#include "view/maker/MButton.h"
#include "view/maker/Shaker.h"
#include "view/maker/TappableClips.h"

namespace dorplet {

class SoundAssets;
class TextureAssets;

/// What the where, how-long and make screens share: a wall over the whole visible area, and on it an inner area that
/// holds the controls at fixed coordinates around its origin and is scaled to fit.
class GeneratorScreen : public StateView {
public:
    enum class Presence {
        InFront,
        /// The strip shows another of its screens, or is panning there.
        Aside,
        /// An overlay lies over the strip, or the strip has been left.
        Covered
    };

    /// Builds the screen for the visible area, which is centred on the origin.
    virtual void init(const QRectF& area) = 0;
    /// The entry show.
    virtual void intro() = 0;

    GpuSprite& innerArea() const { return _innerArea; }

    Presence presence() const { return _presence; }
    void setPresence(Presence presence);

protected:
    struct Wall {
        QRgb flood;
        QString filler;
        QString frame;
        QString mudRight;
        /// How far the mud reaches under the right filler.
        double mudOverlap = 10;
    };

    GeneratorScreen(TextureAssets& gfx, SoundAssets& snd, GpuJuggler& jug);

    /// A screen that is not in front ends what it would otherwise draw or sound over the one that is.
    virtual void presenceChanged() {}

    void buildWall(const QRectF& area, const Wall& wall);

    // These add to the inner area, each above the last, and centred on the position unless said otherwise.
    GpuImage& addImage(const QString& id, QPointF position, Alignment vAlign = "center", Alignment hAlign = "center");
    /// Hangs `drop` below the top of the wall.
    void addMudTop(const QString& id, double drop);
    MButton& addButton(const QString& id, QPointF position);
    /// Adds one of `_anims`, whose frames are drawn at `assetScale` of the size they are seen at.
    GpuFrameClip& addTappableClip(const QString& prefix, QPointF position, double assetScale, const QString& sound);

    void onTap(DisplayObject& object, Callback call);

    TextureAssets& _gfx;
    GpuJuggler& _jug;
    AudioGroup& _fx;
    AudioGroup& _voice;
    TappableClips _anims;
    Shaker _shaker{*this};

private:
    GpuSprite& _innerArea;
    QRectF _outerArea;
    std::deque<TapRecognizer> _taps;
    Presence _presence = Presence::Covered;
};

} // namespace dorplet
