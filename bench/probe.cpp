// Measures inside one process what the benchmark cannot see from outside, through the game's
// own code, and makes the pictures the benchmark loads:
//   heartpost_bench_probe photos <folder> <count> <width> <height>
//   heartpost_bench_probe treasures <list file>
//   heartpost_bench_probe filelist <empty folder> <full folder> <runs>
// Each prints its figures as "name=value" lines.

#include "content/TreasureListFile.h"
#include "ui/PictureLocator.h"
#include "ui/QtPlatform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QListWidget>
#include <QPainter>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

namespace {

using heartpost::Picture;

constexpr int kPhotoQuality = 90;
// A photograph's detail: fine noise over broad shapes, so a JPEG of it is megabytes, as a
// camera's is, and cannot be decoded from a few flat blocks.
constexpr int kPhotoNoise = 48;
constexpr int kPhotoShapes = 60;

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A line of /proc/self/status in kB: "VmRSS" now, "VmHWM" the peak so far.
long StatusKb(const char* field)
{
    std::ifstream status("/proc/self/status");
    const std::string wanted = std::string(field) + ":";
    for (std::string line; std::getline(status, line);)
        if (line.rfind(wanted, 0) == 0)
            return std::strtol(line.c_str() + wanted.size(), nullptr, 10);
    return -1;
}

QImage Photograph(int width, int height, unsigned seed)
{
    std::mt19937 random(seed);
    QImage image(width, height, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        QLinearGradient sky(0, 0, width, height);
        sky.setColorAt(0, QColor::fromHsv(static_cast<int>(random() % 360), 120, 230));
        sky.setColorAt(1, QColor::fromHsv(static_cast<int>(random() % 360), 200, 90));
        painter.fillRect(image.rect(), sky);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < kPhotoShapes; ++i) {
            painter.setBrush(QColor::fromHsv(static_cast<int>(random() % 360),
                                             static_cast<int>(random() % 256),
                                             60 + random() % 196));
            painter.setPen(Qt::NoPen);
            const int size = 100 + static_cast<int>(random() % (width / 3));
            painter.drawEllipse(static_cast<int>(random() % width) - size / 2,
                                static_cast<int>(random() % height) - size / 2, size, size);
        }
    }
    uint32_t state = seed * 2654435761u + 1;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            const int noise = static_cast<int>(state % kPhotoNoise) - kPhotoNoise / 2;
            const QRgb pixel = line[x];
            line[x] = qRgb(std::clamp(qRed(pixel) + noise, 0, 255),
                           std::clamp(qGreen(pixel) + noise, 0, 255),
                           std::clamp(qBlue(pixel) + noise, 0, 255));
        }
    }
    return image;
}

int MakePhotos(const QString& folder, int count, int width, int height)
{
    QDir().mkpath(folder);
    QFile list(QDir(folder).filePath(QStringLiteral("treasures.lst")));
    if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    qint64 bytes = 0;
    for (int number = 1; number <= count; ++number) {
        const QString path = QDir(folder).absoluteFilePath(
            QStringLiteral("photo%1.jpg").arg(number, 2, 10, QLatin1Char('0')));
        QImageWriter writer(path, "jpeg");
        writer.setQuality(kPhotoQuality);
        if (!writer.write(Photograph(width, height, static_cast<unsigned>(number)))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        bytes += QFileInfo(path).size();
        list.write(QFile::encodeName(path) + "\r\n");
    }
    std::printf("photos=%d\nmegabytes_on_disk=%.1f\n", count, bytes / 1e6);
    return 0;
}

int LoadTreasures(const std::string& listPath)
{
    heartpost::QtPlatform platform;
    const heartpost::PictureLoader loader = [&platform](const std::string& path) {
        return platform.loadPicture(path);
    };

    heartpost::TreasureSet set;
    const long before = StatusKb("VmRSS");
    const auto start = std::chrono::steady_clock::now();
    heartpost::LoadTreasureList(listPath, set, loader);
    const double seconds = SecondsSince(start);
    const long after = StatusKb("VmRSS");
    const long peak = StatusKb("VmHWM");

    int loaded = 0;
    for (const Picture& picture : set.treasurePicture)
        loaded += !picture.isNone() && !heartpost::PixmapOf(picture).isNull();
    std::printf("seconds=%.4f\nretained_kb=%ld\npeak_kb=%ld\nloaded=%d\n", seconds, after - before,
                std::max(peak, after) - before, loaded);
    return 0;
}

int ListFiles(const QString& emptyFolder, const QString& fullFolder, int runs)
{
    heartpost::QtPlatform platform;
    QWidget owner;
    heartpost::LocatorDialogs dialogs{[](QWidget&) { return QString(); },
                                      [](QWidget&) { return QString(); }, [] {},
                                      [](QWidget&, const QString&) {}};
    heartpost::PictureLocator locator("Heartpost", platform, owner, dialogs, [] {
        return std::vector<heartpost::Drive>{{"/", QString()}};
    });
    locator.show();
    QCoreApplication::processEvents();

    heartpost::FileBrowser& browser = locator.browser();
    for (int run = 0; run < runs; ++run) {
        browser.setFolder(emptyFolder);
        QCoreApplication::processEvents();
        // Opening a folder in the folder list is what makes the file list follow.
        const auto start = std::chrono::steady_clock::now();
        browser.setFolder(fullFolder);
        browser.fileList()->viewport()->repaint();
        QCoreApplication::processEvents();
        std::printf("seconds=%.4f\n", SecondsSince(start));
    }
    std::printf("listed=%d\n", browser.fileList()->model()->rowCount());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString mode = arguments.value(1);
    if (mode == QLatin1String("photos") && arguments.size() == 6)
        return MakePhotos(arguments[2], arguments[3].toInt(), arguments[4].toInt(),
                          arguments[5].toInt());
    if (mode == QLatin1String("treasures") && arguments.size() == 3)
        return LoadTreasures(argv[2]);
    if (mode == QLatin1String("filelist") && arguments.size() == 5)
        return ListFiles(arguments[2], arguments[3], arguments[4].toInt());
    std::fprintf(stderr, "usage: see the top of bench/probe.cpp\n");
    return 2;
}
