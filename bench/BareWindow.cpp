// The baseline: the least that Qt must do to show a picture. It fills a window with one colour, and then only waits.
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>

namespace {

class BareWindow final : public QRasterWindow {
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect({}, size()), Qt::white); }
};

} // namespace

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    BareWindow window;
    window.resize(1920, 1080);
    window.show();
    return QGuiApplication::exec();
}
