// The least a Qt program does to download a list of files: ten requests in flight, each body written to its file when
// it has come. It reads the list in curl's config form ("url = ..." and "output = ..." lines), and fails on the first
// failed download.
#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <iostream>

namespace {

constexpr int IN_FLIGHT = 10;
/// A manager opens at most six connections to a host.
constexpr int PER_MANAGER = 5;

struct Download {
    QUrl url;
    QString output;
};

QList<Download> readList(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Download> downloads;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QString value = QString::fromUtf8(line.mid(line.indexOf('=') + 1)).trimmed();
        if (line.startsWith("url"))
            downloads.append({QUrl(value), {}});
        else if (line.startsWith("output") && !downloads.isEmpty())
            downloads.last().output = value;
    }
    return downloads;
}

class Downloader {
public:
    explicit Downloader(QList<Download> downloads) : _downloads(std::move(downloads)) {
        for (int lane = 0; lane < IN_FLIGHT; ++lane)
            fetchNext(_managers[lane / PER_MANAGER]);
    }

private:
    void fetchNext(QNetworkAccessManager& manager) {
        if (_next == _downloads.size()) {
            if (--_lanes == 0)
                QCoreApplication::quit();
            return;
        }
        const Download& download = _downloads[_next++];
        QNetworkReply* reply = manager.get(QNetworkRequest(download.url));
        QObject::connect(reply, &QNetworkReply::finished, [this, &manager, reply, output = download.output] {
            reply->deleteLater();
            QFile file(output);
            if (reply->error() != QNetworkReply::NoError || !file.open(QIODevice::WriteOnly) ||
                file.write(reply->readAll()) < 0) {
                std::cerr << qPrintable(reply->url().toString()) << ": " << qPrintable(reply->errorString()) << '\n';
                QCoreApplication::exit(EXIT_FAILURE);
                return;
            }
            fetchNext(manager);
        });
    }

    QList<Download> _downloads;
    QNetworkAccessManager _managers[IN_FLIGHT / PER_MANAGER];
    qsizetype _next = 0;
    int _lanes = IN_FLIGHT;
};

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QList<Download> downloads = readList(application.arguments().value(1));
    if (downloads.isEmpty()) {
        std::cerr << "Usage: qt-download <list of \"url = \" and \"output = \" lines>\n";
        return EXIT_FAILURE;
    }
    const Downloader downloader(downloads);
    return QCoreApplication::exec();
}
