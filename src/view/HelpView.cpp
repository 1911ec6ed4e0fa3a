/*
 * Builds the whole overlay once, in init, and afterwards only fades it. Everything is laid out
 * from the stored area, in coordinates relative to the view: a header band, a footer band and the
 * paged pictures between them. The pane and the dots are wired to each other, so the pane has to
 * exist before the dots are built.
 */
#include "view/HelpView.h"

#include "app/Settings.h"
#include "framework/assets/TextAssets.h"
#include "framework/assets/TextureAssets.h"
#include "framework/view/LayoutUtil.h"
#include "model/ids/FntId.h"
#include "model/ids/GfxId.h"
#include "model/ids/LocId.h"
#include "platform/controls/ColumnTilesLayout.h"
#include "platform/controls/PageDots.h"
#include "platform/controls/ScrollPane.h"
#include "platform/display/GpuQuad.h"
#include "platform/display/GpuTextField.h"
#include "platform/tween/TweenEngine.h"
#include "view/maker/MButton.h"

namespace dorplet {

namespace {
constexpr double HEADER_HEIGHT = 220;
constexpr double FOOTER_HEIGHT = 110;
constexpr QRgb BAND_COLOUR = 0xECD6F2;
constexpr int PAGE_COUNT = 5;
constexpr double PAGE_SCALE = 0.85;
} // namespace

void HelpView::init(const QRectF& area, double show_y) {
    _area = area;
    setY(show_y);
    emplace<GpuImage>(GpuTexture::fromColor(2, 2, 0xFFBBE4EA)).setSize(area.size());
    buildBands();
    buildHeader();
    buildDots(buildPages());
    // A tween of no duration hides the finished view at once, which gives the first intro
    // something to fade in from.
    TweenEngine::to(*this, 0, {.autoAlpha = 0});
}

void HelpView::intro(Callback onComplete) {
    TweenEngine::to(*this, Settings::DURATION_FADE, {.autoAlpha = 1, .onComplete = std::move(onComplete)});
}

void HelpView::outro(Callback onComplete) {
    TweenEngine::to(*this, Settings::DURATION_FADE, {.autoAlpha = 0, .onComplete = std::move(onComplete)});
}

void HelpView::buildBands() {
    emplace<GpuQuad>(stageWidth(), HEADER_HEIGHT, BAND_COLOUR);
    GpuImage& upper = add(_gfx.image(GfxId::HELP_DIVIDER));
    LayoutUtil::pivot(upper, "center", "left");
    upper.setY(HEADER_HEIGHT);

    // For an area 1536 high the footer starts at 1536 - 110 = 1426.
    const double footerTop = _area.height() - FOOTER_HEIGHT;
    emplace<GpuQuad>(stageWidth(), FOOTER_HEIGHT, BAND_COLOUR).setY(footerTop);
    GpuImage& lower = add(_gfx.image(GfxId::HELP_DIVIDER));
    // The flip turns the picture about its pivot. With the pivot on the right edge, the mirrored
    // divider still extends rightwards from x = 0; a left pivot would send it off to the left.
    LayoutUtil::pivot(lower, "center", "right");
    lower.setScaleX(-1);
    lower.setY(footerTop);
}

void HelpView::buildHeader() {
    auto& close = emplace<MButton>(_gfx.image(GfxId::HELP_CLOSE));
    close.setScale(0.8);
    close.setPosition(_area.right() - 20 - close.width() / 2, _area.top() + 40 + close.height() / 2);
    close.onClick.add(this, [this] { onCloseClicked.dispatch(); });

    auto& title = emplace<GpuTextField>(500, HEADER_HEIGHT, _txt.text(LocId::TXT_HELP_TITLE), FntId::CALIBRI_BOLD, 110,
                                        0x000000, true);
    title.setHAlign(HAlign::Left);
    title.setX(50);
}

ScrollPane& HelpView::buildPages() {
    // The pane fills what the two bands leave: 1536 - 220 - 110 = 1206 high, which makes the
    // layout's argument 1206 * 0.85 * 0.5 = 512.55.
    const QSizeF size(_area.width(), _area.height() - HEADER_HEIGHT - FOOTER_HEIGHT);
    auto& pages = emplace<ScrollPane>(size, std::make_unique<ColumnTilesLayout>(size.height() * PAGE_SCALE * 0.5));
    pages.setY(HEADER_HEIGHT);
    pages.setSnapToPages(true);
    for (int page = 0; page < PAGE_COUNT; ++page) {
        // The names run from help_00 to help_04, so PAGE_COUNT can't grow without a picture for
        // each new number.
        const auto picture = _gfx.image("help_0" + QString::number(page));
        LayoutUtil::pivot(*picture, "center", "left");
        picture->setScale(PAGE_SCALE);
        pages.addItem(picture);
    }
    return pages;
}

void HelpView::buildDots(ScrollPane& pages) {
    auto& dots = emplace<PageDots>(PAGE_COUNT, _gfx.getTexture(GfxId::HELP_PAGE_ACTIVE),
                                   _gfx.getTexture(GfxId::HELP_PAGE_INACTIVE), 10);
    dots.setWidth(_area.width());
    // Centres the dots in the footer band: at height 1536 and dots 20 high, y is 1536 - 55 - 10 =
    // 1471.
    dots.setY(_area.height() - FOOTER_HEIGHT / 2 - dots.height() / 2);

    // The dots follow only a completed scroll, so they show the former page while the pane is
    // still moving.
    pages.scrollComplete.add(&dots, [&pages, &dots] { dots.setSelectedIndex(pages.pageIndex()); });
    dots.change.add(&pages, [&pages](int page) { pages.scrollToPageIndex(page, 0.3); });
}

} // namespace dorplet
