/*
 * Lays out the tabs, the video button, the why panel and the pager, and fills them for one
 * activity. populateSteps takes a page from the pool for the intro and for each step and hands it
 * to the pager, and clear returns those pages. When the pager settles on a page it reports a step
 * index, which pageTitle turns into the title tab's label. setState does the switching between the
 * pager and the why panel, both of which exist all the time and are merely shown or hidden.
 */
#include "view/maker/activity/MakerActivityContent.h"

#include "framework/assets/SoundAssets.h"
#include "framework/assets/TextAssets.h"
#include "framework/assets/TextureAssets.h"
#include "framework/audio/AudioGroup.h"
#include "framework/view/LayoutUtil.h"
#include "model/activity/IActivityStep.h"
#include "model/ids/GfxId.h"
#include "model/ids/LocId.h"
#include "model/ids/SndId.h"
#include "platform/display/GpuImage.h"
#include "platform/display/GpuTextField.h"
#include "view/maker/ActivityButton.h"
#include "view/maker/activity/MakerActivitySteps.h"
#include "view/maker/activity/MakerActivityTabButton.h"
#include "view/maker/activity/MakerActivityWhy.h"
#include "view/maker/activity/PoolActivitySteps.h"

namespace dorplet {

namespace {

constexpr QRgb BLACK = 0x000000;
constexpr QRgb WHITE = 0xFFFFFF;
constexpr double TABS_Y = 12;
constexpr double FRAME_Y = 158;
constexpr auto STEP_NUMBER_TOKEN = "<stepNum>";

double rightOf(const DisplayObject& object) {
    return object.x() + object.width();
}

} // namespace

MakerActivityContent::MakerActivityContent(TextureAssets& gfx, TextAssets& txt, SoundAssets& snd, GpuJuggler& jug)
    : _txt(txt), _voice(snd.getGroup(SndId::VOICE)),
      _titleTab(
          emplace<MakerActivityTabButton>(gfx, GfxId::TAB_TITLE_ON, GfxId::TAB_TITLE_OFF, QString(), BLACK, WHITE)),
      _videoButton(emplace<ActivityButton>(gfx, txt, GfxId::TAB_VIDEO, LocId::BTN_VIDEO, WHITE, 57, 7, 100)),
      _whyTab(emplace<MakerActivityTabButton>(gfx, GfxId::TAB_WHY_ON, GfxId::TAB_WHY_OFF, txt.text(LocId::BTN_WHY),
                                              BLACK, WHITE, 100)),
      _why(emplace<MakerActivityWhy>(gfx)), _pager(emplace<MakerActivitySteps>(gfx, snd, 1735, 760, jug)) {
    // The tabs and panels were already added by the initializer list, so the background goes in at
    // index 0 to lie beneath them.
    DisplayObject& background = addChildAt(gfx.image(GfxId::BG_ACT_MAIN), 0);
    background.setPosition(5, FRAME_Y);
    restoreScale(0.25, background);

    GpuImage& frame = add(gfx.image(GfxId::BORDER_ACT_MAIN));
    frame.setPosition(-4, FRAME_Y);
    // The frame is added last and covers the panels, so it must let touches through to them.
    frame.setTouchable(false);

    _titleTab.setPosition(1, TABS_Y);
    _titleTab.updateLabelPosition(107, 30);
    _titleTab.onClick.add(this, [this] {
        if (!_titleTab.isSelected())
            setState(STATE_DEFAULT);
    });

    _videoButton.setScale(0.93);
    _videoButton.setPosition(rightOf(_titleTab) + 170, 10);
    _videoButton.setVisible(false);
    _videoButton.onClick.add(this, [this] {
        signal_video.dispatch();
        _voice.play(SndId::BTN_VIDEO);
    });

    _whyTab.setPosition(rightOf(_titleTab) - 100, TABS_Y);
    _whyTab.tf().setX(_whyTab.tf().x() + 18);
    _whyTab.onClick.add(this, [this] {
        if (_whyTab.isSelected())
            return;
        // Hiding the pager doesn't silence it, so a cheer that is playing or pending is stopped
        // here.
        stopAudio();
        setState(STATE_WHY);
    });

    // The list of what the child learns lies where the pages' list of what is needed does, and as tall.
    _why.setPosition(110, 210);
    _pager.setPosition(65, 200);
    _pager.signal_step_change.add(this, [this](int stepIndex) { _titleTab.setLabel(pageTitle(stepIndex)); });
    setState(STATE_DEFAULT);
}

void MakerActivityContent::populateTabs(const QString& title, bool hasVideo) {
    _title = title;
    _titleTab.setLabel(title);
    _videoButton.setVisible(hasVideo);
    // Replaces the x from the constructor on each fill, so that the why tab closes up when there
    // is no video button. If the title tab ends at 400 the tab goes to 315; with a video button
    // ending at 700 it goes to 645.
    _whyTab.setX(hasVideo ? rightOf(_videoButton) - 55 : rightOf(_titleTab) - 85);
}

void MakerActivityContent::populateWhy(const QStringList& learning) {
    _why.populate(learning);
}

void MakerActivityContent::populateSteps(const QString& introCopy, const QString& introThumb,
                                         const std::vector<const IActivityStep*>& steps) {
    // The intro page goes in first because the pager reports the page index less one, so page 0
    // has to be the one with INTRO_INDEX, -1.
    addPage(MakerActivityStep::INTRO_INDEX, introCopy, introThumb, false);
    // The first step never opens full screen, and a later one does if it has an image. With no
    // steps the loop body doesn't run, so front() isn't called on an empty vector.
    for (const IActivityStep* step : steps)
        addPage(step->index(), step->copy(), step->thumb(), step != steps.front() && !step->image().isEmpty());
    makerActivityLastStep = &_pager.addItemLastStep();
    _pager.showNavigator();
}

void MakerActivityContent::clear() {
    // removeItem takes a page out of the pane but leaves the vector being looped over as it is.
    // The pager forgets the pages in its own clear, which therefore comes after the loop.
    for (const auto& page : _pager.steps()) {
        _pager.removeItem(*page);
        PoolActivitySteps::disposeSprite(page);
    }
    _pager.clear();
    populateTabs({}, false);
}

void MakerActivityContent::stopAudio() {
    _pager.stopAudio();
}

void MakerActivityContent::setState(const QString& state) {
    _state = state;
    const bool showsWhy = state == STATE_WHY;
    _titleTab.setSelected(!showsWhy);
    _whyTab.setSelected(showsWhy);
    // The chosen tab is raised above everything, and the other one drops to index 0, behind the
    // background too.
    bringToFront(showsWhy ? _whyTab : _titleTab);
    setChildIndex(showsWhy ? _titleTab : _whyTab, 0);

    if (showsWhy) {
        _why.show();
        _pager.hide();
    } else {
        _pager.show();
        _why.hide();
    }
}

void MakerActivityContent::addPage(int index, const QString& copy, const QString& thumb, bool fullScreen) {
    const auto page = PoolActivitySteps::getItem();
    page->populate(index, copy, thumb, fullScreen);
    _pager.addItem(page);
}

QString MakerActivityContent::pageTitle(int stepIndex) const {
    // steps() counts the intro page, so more than one entry means there is at least one real step.
    // Without steps the last page is page 1 and reports index 0, which would otherwise be titled
    // as the requirements.
    const bool hasSteps = _pager.steps().size() > 1;
    if (stepIndex == MakerActivityStep::INTRO_INDEX || !hasSteps)
        return _title;
    if (stepIndex == MakerActivityStep::REQUIREMENTS_INDEX)
        return _txt.text(LocId::TAB_YOU_WILL_NEED);

    QString step = _txt.text(LocId::BTN_STEP);
    const QString number = QString::number(stepIndex);
    // The number replaces the token where the text has one, and is appended where it hasn't: for
    // step 3, both "Step <stepNum>" and "Step" give "Step 3".
    return step.contains(STEP_NUMBER_TOKEN) ? step.replace(STEP_NUMBER_TOKEN, number) : step + ' ' + number;
}

} // namespace dorplet
