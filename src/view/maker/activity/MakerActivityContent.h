#pragma once

#include "platform/display/GpuSprite.h"

namespace dorplet {

class ActivityButton;
class AudioGroup;
class GpuJuggler;
class IActivityStep;
class MakerActivityLastStep;
class MakerActivitySteps;
class MakerActivityTabButton;
class MakerActivityWhy;
class SoundAssets;
class TextAssets;
class TextureAssets;

/// The framed panel of the activity screen. Its tabs switch between the pager and the why panel; the title tab names
/// the page that shows.
class MakerActivityContent final : public GpuSprite {
public:
    static constexpr auto STATE_DEFAULT = "state_default";
    static constexpr auto STATE_WHY = "state_why";

    MakerActivityContent(TextureAssets& gfx, TextAssets& txt, SoundAssets& snd, GpuJuggler& jug);

    void populateTabs(const QString& title, bool hasVideo);
    void populateWhy(const QStringList& learning);
    /// Makes the intro page, a page for each step and the last page.
    void populateSteps(const QString& introCopy, const QString& introThumb,
                       const std::vector<const IActivityStep*>& steps);
    /// Gives the pages back to their pool.
    void clear();
    void stopAudio();

    const QString& state() const { return _state; }
    void setState(const QString& state);

    MakerActivityWhy& maker_why() const { return _why; }

    /// Null before the first fill.
    MakerActivityLastStep* makerActivityLastStep = nullptr;
    TypedSignal<> signal_video;

private:
    void addPage(int index, const QString& copy, const QString& thumb, bool fullScreen);
    QString pageTitle(int stepIndex) const;

    TextAssets& _txt;
    AudioGroup& _voice;
    MakerActivityTabButton& _titleTab;
    ActivityButton& _videoButton;
    MakerActivityTabButton& _whyTab;
    MakerActivityWhy& _why;
    MakerActivitySteps& _pager;
    QString _title;
    QString _state;
};

} // namespace dorplet
