/*
 * Opens a window drawn either by OpenGL or on the processor and joins it to a StageView. On each
 * exitFrame an exposed window asks the view what has changed and repaints if anything has; expose
 * and resize events make the view look at once. Input goes the other way: positions are turned
 * into stage points and passed on as pointers, while keys, focus and close requests become the
 * owner's signals. Both kinds of window share this through one template base and differ in how
 * they repaint.
 */
#include "platform/display/StageWindow.h"

#include "platform/core/Error.h"
#include "platform/core/Scheduler.h"
#include "platform/display/StageView.h"

#include <QBackingStore>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWindow>
#include <QPainter>
#include <QRegularExpression>

namespace dorplet {

namespace {

/// The mouse's id is apart from those of the fingers, which Qt counts from 0.
constexpr int MOUSE_ID = -1;

/// What the two kinds of window share: a look at the stage on every frame, and the way in for events.
template <class Base>
class ViewWindow : public Base, public Trackable {
public:
    ViewWindow(StageView& view, StageWindow& owner) : _view(view), _owner(owner) {
        Scheduler::current().exitFrame.add(this, [this] {
            _changing = false;
            // While the window is hidden the view is not asked, so it keeps its last items and the
            // next look is compared with those.
            if (!this->isExposed())
                return;
            if (const std::vector<QRect> changed = _view.update(pixels().size()); !changed.empty()) {
                _changing = true;
                repaint(changed);
            }
        });
        // A picture that has just changed may be made sharper or quicker to paint over the next few frames.
        Scheduler::current().keepFramesWhile(*this, [this] { return _changing || !_view.cache().isSettled(); });
    }

protected:
    virtual void repaint(const std::vector<QRect>& region) = 0;

    QRect pixels() const { return {QPoint(), this->size() * this->devicePixelRatio()}; }

    void paintOn(QPaintDevice* device, const std::vector<QRect>& region) {
        QPainter painter(device);
        painter.scale(1 / this->devicePixelRatio(), 1 / this->devicePixelRatio());
        _view.paint(painter, region);
    }

    bool event(QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            followMouse(*static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            for (const QEventPoint& point : static_cast<QTouchEvent*>(event)->points())
                follow(point.state(), point.position(), point.id());
            return true;
        case QEvent::TouchCancel:
            _view.stage().cancelPointers();
            return true;
        case QEvent::KeyPress:
            if (const auto* key = static_cast<QKeyEvent*>(event); !key->isAutoRepeat())
                _owner.keyPressed.dispatch(key->key());
            return true;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            _owner.focusChanged.dispatch(event->type() == QEvent::FocusIn);
            return true;
        case QEvent::Close:
            event->ignore();
            _owner.closeRequested.dispatch();
            return true;
        default:
            return Base::event(event);
        }
    }

    StageView& _view;

private:
    void followMouse(const QMouseEvent& mouse) {
        // Qt can make mouse events out of touches; letting them in would count one finger twice,
        // under its own id and as the mouse.
        if (mouse.source() != Qt::MouseEventNotSynthesized)
            return;
        if (mouse.type() == QEvent::MouseMove)
            follow(QEventPoint::Updated, mouse.position(), MOUSE_ID);
        else if (mouse.button() == Qt::LeftButton)
            follow(mouse.isBeginEvent() ? QEventPoint::Pressed : QEventPoint::Released, mouse.position(), MOUSE_ID);
    }

    void follow(QEventPoint::State state, QPointF position, int id) {
        // From logical units to pixels, then out of the fit. At a ratio of 2, (100, 50) is pixel
        // (200, 100); with a left bar of 40 pixels, none on top and a scale of 0.5, that is stage
        // point (320, 200).
        const QPointF point = _view.toScreen(position * this->devicePixelRatio());
        if (state == QEventPoint::Pressed)
            _view.stage().pointerDown(point, id);
        else if (state == QEventPoint::Released)
            _view.stage().pointerUp(point, id);
        else
            _view.stage().pointerMove(point, id);
    }

    StageWindow& _owner;
    bool _changing = false;
};

/// Paints on the processor, and only the parts that have changed.
class RasterWindow final : public ViewWindow<QWindow> {
public:
    RasterWindow(StageView& view, StageWindow& owner) : ViewWindow(view, owner) { view.cache().setResamples(true); }

private:
    void exposeEvent(QExposeEvent*) override {
        if (!isExposed())
            return;
        // What has changed does not matter here, as all is repainted, but the view needs the
        // present size and items before it paints.
        _view.update(pixels().size());
        repaint({pixels()});
    }

    void repaint(const std::vector<QRect>& region) override {
        if (_store.size() != size())
            _store.resize(size());
        const QTransform fromPixels = QTransform::fromScale(1 / devicePixelRatio(), 1 / devicePixelRatio());
        QRegion changed;
        // Rounded outwards to whole logical units, which the backing store works in: at a ratio of
        // 1.5, pixels 1 to 4 give 0.67 to 2.67 and so 0 to 3.
        for (const QRect& rect : region)
            changed += fromPixels.mapRect(QRectF(rect)).toAlignedRect();
        _store.beginPaint(changed);
        // An image of just the right size is painted pixel for pixel, without a scaling painter;
        // any other device goes through paintOn.
        auto* const bitmap = dynamic_cast<QImage*>(_store.paintDevice());
        if (bitmap && bitmap->size() == pixels().size())
            _view.paint(*bitmap, region);
        else
            paintOn(_store.paintDevice(), region);
        _store.endPaint();
        _store.flush(changed);
    }

    QBackingStore _store{this};
};

class GlWindow final : public ViewWindow<QOpenGLWindow> {
public:
    GlWindow(StageView& view, StageWindow& owner) : ViewWindow(view, owner) {
        QSurfaceFormat smoothEdges;
        smoothEdges.setSamples(4);
        smoothEdges.setStencilBufferSize(8);
        setFormat(smoothEdges);
    }

private:
    void initializeGL() override {
        // The first context is no news; a later call means that a new one has replaced it.
        if (std::exchange(_hadContext, true))
            callLater(this, [this] { _view.stage().surface().announceContext(); });
    }

    void resizeGL(int, int) override { _view.update(pixels().size()); }
    void paintGL() override { paintOn(this, {pixels()}); }
    // This is Qt's own update, which schedules a paintGL instead of drawing now. That paints the
    // whole window, so the region is not needed.
    void repaint(const std::vector<QRect>&) override { update(); }

    bool _hadContext = false;
};

/// Loading OpenGL only to find that it runs in software costs much time and memory.
bool mayHaveGpu() {
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    if (QDir("/dev").entryList({"dri", "nvidia*", "dxg", "mali*"}, QDir::AllEntries | QDir::System).isEmpty())
        return false;
#endif
    return QGuiApplication::platformName() != u"offscreen";
}

/// Empty if there is no OpenGL.
QString probeGlDriver() {
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        return {};
    const QString name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    const bool inSoftware = name.contains(QRegularExpression("(?i)llvmpipe|softpipe|swiftshader|software"));
    // A renderer named llvmpipe gives "OpenGL in software: llvmpipe". The constructor looks for
    // the word "software" in this text, so the wording matters.
    return QStringLiteral("OpenGL%1: %2").arg(inSoftware ? " in software" : "", name);
}

} // namespace

StageWindow::StageWindow(Stage& stage, const QString& title, Renderer renderer)
    : _view(std::make_unique<StageView>(stage)) {
    const bool wantsGl = renderer == Renderer::Gl;
    // Gl always probes, Raster never does, and Auto only where there may be a GPU, so an empty
    // driver can also mean that none was looked for.
    const QString driver = wantsGl || (renderer == Renderer::Auto && mayHaveGpu()) ? probeGlDriver() : QString();
    if (wantsGl && driver.isEmpty())
        throw Error("OpenGL is not available on this display.");

    // OpenGL in software is taken only when Gl was asked for; Auto then falls back to the raster
    // window.
    if (wantsGl || (!driver.isEmpty() && !driver.contains(u"software"))) {
        _window = std::make_unique<GlWindow>(*_view, *this);
        stage.surface().setDriverDescription(driver);
    } else {
        _window = std::make_unique<RasterWindow>(*_view, *this);
        stage.surface().setDriverDescription("Raster, in software");
    }
    stage.surface().waitForWindow();
    _window->setTitle(title);
    _window->resize(stage.size() / _window->devicePixelRatio());
    _window->show();
}

// Defined here, where StageView and QWindow are complete types. The window is declared after the
// view and so destroyed first, while the view it refers to still lives.
StageWindow::~StageWindow() = default;

int StageWindow::paintedFrames() const {
    return _view->paintedFrames();
}

} // namespace dorplet
