// SPDX-License-Identifier: GPL-3.0-or-later
// Measures inside one process what the benchmark cannot see from outside, through the game's
// own code, beside the floors it is held against, and makes the pictures the benchmark loads:
//   heartpost_bench_probe photos <folder> <count> <distinct> <width> <height> <jpeg|png>
//   heartpost_bench_probe treasures <list file> <parallel|one-by-one|every-core>
//   heartpost_bench_probe open <locator|chooser|floor-pictures|floor-questions> <folder> <runs>
// Each prints its figures as "name=value" lines. "every-core" is the floor of a parallel load:
// as many threads as the game decodes on, started together, each reading the list's next
// picture through the same decoder and bound until none is left, with nothing of the game's
// hand-over in order around them. "photos" makes <distinct> photographs and
// names each of them in turn, as hard links, until the list has <count> files of its own.
// "open" opens the window on <folder> (the current folder of the program) until its file list
// is drawn; a floor is a plain window that lists the folder once with Qt's own folder listing
// and shows the names in a list view.

#include "bench/ReportLines.h"
#include "content/TreasureListFile.h"
#include "ui/pictures/PictureFiles.h"
#include "ui/platform/QtPlatform.h"
#include "ui/windows/ContentChooser.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/PictureLocator.h"

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QStringListModel>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using heartpost::Picture;
using heartpost::bench::ProcSelfKb;

// Does one of three jobs named by the first argument: writing test photographs with a list of
// them, timing one load of such a list, or timing how long a window takes to open on a folder. The
// list that the first job writes can be handed to the second. Both timing jobs read the process's
// resident memory before the measured work and subtract it from later readings, so the order of
// set-up, first reading and work decides what the figures mean. Figures go to standard output,
// complaints to standard error, and the job's result becomes the exit code.
constexpr int kPhotoQuality = 90;
// A photograph's detail: fine noise over broad shapes, so a JPEG of it is megabytes, as a
// camera's is, and cannot be decoded from a few flat blocks.
constexpr int kPhotoNoise = 48;
constexpr int kPhotoShapes = 60;

// The steady clock is not moved by changes to the system time, so a difference taken from it
// cannot be negative.
double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Draws a gradient and ellipses, then adds grain to each pixel. The width must be at least 3,
// because a third of it is used as a divisor below.
QImage Photograph(int width, int height, unsigned seed)
{
    std::mt19937 random(seed);
    QImage image(width, height, QImage::Format_RGB32);
    {
        // The inner block ends the painter before the pixels are written directly; an image must
        // not be changed through scanLine while a painter is still active on it.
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
            // For a width of 1200 the sizes run from 100 to 499. Centres may fall anywhere in the
            // picture, so some shapes are cut by its edges.
            const int size = 100 + static_cast<int>(random() % (width / 3));
            painter.drawEllipse(static_cast<int>(random() % width) - size / 2,
                                static_cast<int>(random() % height) - size / 2, size, size);
        }
    }
    // The 1 keeps seed 0 from giving a state of 0, which the shifts below would leave at 0 for
    // every pixel.
    uint32_t state = seed * 2654435761u + 1;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            // The remainder is 0 to 47, so the noise runs from -24 to 23. One value serves all
            // three channels, which makes the grain vary in brightness more than in colour.
            const int noise = static_cast<int>(state % kPhotoNoise) - kPhotoNoise / 2;
            const QRgb pixel = line[x];
            // qRgb keeps only the low eight bits of a channel, so without the clamp 250 + 20 would
            // wrap round to 14 and leave dark specks in bright areas.
            line[x] = qRgb(std::clamp(qRed(pixel) + noise, 0, 255),
                           std::clamp(qGreen(pixel) + noise, 0, 255),
                           std::clamp(qBlue(pixel) + noise, 0, 255));
        }
    }
    return image;
}

// Stops with 1 at the first file that cannot be made and leaves the earlier ones in place. With
// more files than pictures, distinct must be at least 1, as it divides the number below.
int MakePhotos(const QString& folder, int count, int distinct, int width, int height,
               const QString& format)
{
    QDir().mkpath(folder);
    QFile list(QDir(folder).filePath(QStringLiteral("treasures.lst")));
    if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    const bool png = format == QLatin1String("png");
    const QString extension = png ? QStringLiteral("png") : QStringLiteral("jpg");
    qint64 bytes = 0;
    for (int number = 1; number <= count; ++number) {
        const QString path = QDir(folder).absoluteFilePath(
            QStringLiteral("photo%1.%2").arg(number, 2, 10, QLatin1Char('0')).arg(extension));
        // An old file has to go first: link() refuses a name that exists, and writing into an old
        // hard link would change the picture under its other names too.
        QFile::remove(path);
        if (number <= distinct) {
            QImageWriter writer(path, png ? "png" : "jpeg");
            if (!png)
                writer.setQuality(kPhotoQuality);
            if (!writer.write(Photograph(width, height, static_cast<unsigned>(number)))) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
            // Only real pictures are added up, since a hard link takes no further space for its
            // contents.
            bytes += QFileInfo(path).size();
        } else {
            // Goes round the pictures already written: with 4 distinct ones, photo 5 links to (5 -
            // 1) % 4 + 1 = 1, photo 8 to 4 and photo 9 to 1 again.
            const QString first = QDir(folder).absoluteFilePath(
                QStringLiteral("photo%1.%2")
                    .arg((number - 1) % distinct + 1, 2, 10, QLatin1Char('0'))
                    .arg(extension));
            if (link(QFile::encodeName(first).constData(), QFile::encodeName(path).constData()) !=
                0) {
                std::fprintf(stderr, "cannot link %s\n", qPrintable(path));
                return 1;
            }
        }
        // Absolute paths let the list be loaded from whatever folder is current then.
        list.write(QFile::encodeName(path) + "\r\n");
    }
    std::printf("photos=%d\nmegabytes_on_disk=%.1f\n", count, bytes / 1e6);
    return 0;
}

int LoadTreasures(const std::string& listPath, bool parallel)
{
    heartpost::QtPlatform platform;
    const heartpost::PictureLoader loader = [&platform](const std::string& path) {
        return platform.loadPicture(path);
    };
    heartpost::PicturePrefetch prefetch;
    if (parallel)
        prefetch = [&platform](const std::vector<std::string>& paths) {
            platform.prefetchPictures(paths);
        };

    heartpost::TreasureSet set;
    const long before = ProcSelfKb("status", "VmRSS");
    const double cpuBefore = heartpost::bench::ProcessCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    heartpost::LoadTreasureList(listPath, set, loader, prefetch);
    const double seconds = SecondsSince(start);
    const double cpuSeconds = heartpost::bench::ProcessCpuSeconds() - cpuBefore;
    const long peak = ProcSelfKb("status", "VmHWM");

    int loaded = 0;
    for (const Picture& picture : set.treasurePicture)
        loaded += !picture.isNone() && !heartpost::PixmapOf(picture).isNull();
    std::printf("seconds=%.4f\ncpu_seconds=%.4f\npeak_kb=%ld\nloaded=%d\nthreads=%d\n", seconds,
                cpuSeconds, std::max(peak, before) - before, loaded,
                parallel ? platform.pictureThreads() : 1);
    return 0;
}

// The floor of a parallel load: every decoder thread busy from the start, no order kept.
int DecodeOnEveryCore(const std::string& listPath)
{
    heartpost::QtPlatform platform;
    std::vector<QString> paths;
    std::ifstream list(listPath);
    for (std::string line; std::getline(list, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            paths.push_back(QFile::decodeName(QByteArray::fromStdString(line)));
    }
    const int threads = platform.pictureThreads();
    const QSize bound = heartpost::LoadedPictureBound(1.0);
    std::atomic<size_t> next{0};
    std::atomic<int> loaded{0};
    const long before = ProcSelfKb("status", "VmRSS");
    const double cpuBefore = heartpost::bench::ProcessCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    {
        std::vector<std::jthread> decoders;
        for (int thread = 0; thread < threads; ++thread)
            decoders.emplace_back([&] {
                for (size_t index = next++; index < paths.size(); index = next++)
                    loaded += !heartpost::ReadPictureFile(paths[index], bound).isNull();
            });
    }
    const double seconds = SecondsSince(start);
    const double cpuSeconds = heartpost::bench::ProcessCpuSeconds() - cpuBefore;
    const long peak = ProcSelfKb("status", "VmHWM");
    std::printf("seconds=%.4f\ncpu_seconds=%.4f\npeak_kb=%ld\nloaded=%d\nthreads=%d\n", seconds,
                cpuSeconds, std::max(peak, before) - before, loaded.load(), threads);
    return 0;
}

// The floor: one listing of the folder with Qt's own means, the names in a list view.
class FloorWindow : public QWidget {
public:
    FloorWindow(const QString& folder, const QStringList& patterns) : view_(this)
    {
        resize(640, 480);
        view_.setGeometry(10, 10, 300, 400);
        model_.setStringList(QDir(folder).entryList(patterns, QDir::Files | QDir::Hidden,
                                                    QDir::Name | QDir::IgnoreCase));
        view_.setModel(&model_);
    }
    QListView& list() { return view_; }

private:
    // The view is a member as well as a child widget. It is destroyed before the QWidget base and
    // takes itself off the parent's list, so it is not deleted twice.
    QListView view_;
    QStringListModel model_;
};

QStringList Patterns(const char* joined)
{
    return QString::fromLatin1(joined).split(QLatin1Char(';'));
}

// Each run builds its window afresh, times it until its list has been painted, and destroys it
// before the next run.
int OpenOnFolder(const QString& window, const QString& folder, int runs)
{
    if (!QDir::setCurrent(folder)) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(folder));
        return 1;
    }
    // The toolkit is woken up first (fonts, style, the first list view), so that neither the
    // game's windows nor the floor pay for it.
    heartpost::QtPlatform platform;
    // Declared after the platform, so the main window is destroyed while the platform it was built
    // on still exists.
    std::unique_ptr<heartpost::MainWindow> game;
    {
        QListView warmUp;
        QStringListModel names(QStringList{QStringLiteral("warm")});
        warmUp.setModel(&names);
        warmUp.show();
        warmUp.repaint();
        QCoreApplication::processEvents();
    }
    if (!window.startsWith(QLatin1String("floor"))) {
        game = std::make_unique<heartpost::MainWindow>(platform, [] {});
        game->show();
        QCoreApplication::processEvents();
    }

    // Taken after the main window is up, so added_kb covers the opened window and not the game
    // around it.
    const long before = ProcSelfKb("status", "VmRSS");
    int listed = 0;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        QListView* list = nullptr;
        std::unique_ptr<FloorWindow> floor;
        QWidget* opened = nullptr;
        if (window == QLatin1String("locator")) {
            game->OnPictureLocatorChosen();
            auto* locator = qobject_cast<heartpost::PictureLocator*>(game->pictureLocator());
            list = locator->browser().fileList();
            opened = locator;
        } else if (window == QLatin1String("chooser")) {
            game->OnNewQuestionsChosen();
            auto* chooser = qobject_cast<heartpost::ContentChooser*>(game->contentChooser());
            list = chooser->browser().fileList();
            opened = chooser;
        } else {
            floor = std::make_unique<FloorWindow>(folder,
                                                  Patterns(window == QLatin1String("floor-pictures")
                                                               ? heartpost::kPicturePattern
                                                               : heartpost::kQuestionFilePattern));
            floor->show();
            list = &floor->list();
            opened = floor.get();
        }
        QCoreApplication::processEvents();
        // repaint() paints at once, where update() would only queue it, so the drawing falls
        // inside the measured time.
        list->viewport()->repaint();
        const double seconds = SecondsSince(start);
        listed = list->model()->rowCount();
        std::printf("seconds=%.4f\n", seconds);
        // Only the first run reports memory, because later runs can reuse what it left allocated.
        if (run == 0)
            std::printf("added_kb=%ld\n",
                        std::max(ProcSelfKb("status", "VmHWM"), ProcSelfKb("status", "VmRSS")) -
                            before);
        // The floor belongs to its unique_ptr and must not be deleted by hand. For the game's
        // windows that pointer is null, so they are closed and deleted here.
        if (opened != floor.get()) {
            opened->close();
            delete opened;
        }
        floor.reset();
        // Handles events left over from closing, so they do not fall into the next run's time.
        QCoreApplication::processEvents();
    }
    std::printf("listed=%d\n", listed);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString mode = arguments.value(1);
    if (mode == QLatin1String("photos") && arguments.size() == 8)
        return MakePhotos(arguments[2], arguments[3].toInt(), arguments[4].toInt(),
                          arguments[5].toInt(), arguments[6].toInt(), arguments[7]);
    if (mode == QLatin1String("treasures") && arguments.size() == 4 &&
        arguments[3] == QLatin1String("every-core"))
        return DecodeOnEveryCore(argv[2]);
    if (mode == QLatin1String("treasures") && arguments.size() == 4)
        return LoadTreasures(argv[2], arguments[3] == QLatin1String("parallel"));
    if (mode == QLatin1String("open") && arguments.size() == 5)
        return OpenOnFolder(arguments[2], arguments[3], arguments[4].toInt());
    std::fprintf(stderr, "usage: see the top of bench/probe.cpp\n");
    return 2;
}
