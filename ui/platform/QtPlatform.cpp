// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/QtPlatform.h"

#include "content/FailureLog.h"

#include "content/TextLines.h"
#include "ui/look/WindowLook.h"
#include "ui/pictures/PictureFiles.h"
#include "ui/words/GameText.h"
#include "ui/words/MessageWords.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QScreen>
#include <QTime>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace heartpost {

namespace {

constexpr double kMillisecondsPerSecond = 1000.0;
constexpr double kNanosecondsPerSecond = 1e9;
// A random double takes the top 53 bits of a 64-bit draw, so it is always below 1.
constexpr int kRandomBits = 53;
// Room beside a window title for the icon and the buttons of the window frame.
constexpr int kTitleBarButtonsWidth = 120;
// The game's own pictures, compiled into the program. Each is drawn for the place it is
// shown in, the board unscaled, so the bound for the player's pictures does not apply.
constexpr char kOwnPicturePrefix[] = ":/heartpost/";

// From the system's own source: a seed made of the time repeats for starts in the same
// millisecond, and where local time is UTC the time of day and the time since 1970 share
// their low bits.
uint64_t SeedOfThisStart()
{
    return QRandomGenerator::system()->generate64();
}

double PrimaryScreenPixelRatio()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

QString FileName(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// The bound of a loaded picture as the screen and the game's zoom are now (the zoom grows
// with the zoom factor, and so does the largest view). Read on the game's thread: the screen
// is not to be asked from a worker.
QSize CurrentLoadedBound()
{
    return LoadedPictureBound(PrimaryScreenPixelRatio() * ZoomFactor());
}

// The game's own pictures are drawn for their views, never cut down.
std::optional<QSize> BoundFor(const QString& name, QSize bound)
{
    if (name.startsWith(QLatin1String(kOwnPicturePrefix)))
        return std::nullopt;
    return bound;
}

// Whether a picture decoded within `bound` came out at the bound on a side, so its file holds
// more than it shows.
bool ReachesBound(QSize decoded, QSize bound)
{
    return decoded.width() >= bound.width() || decoded.height() >= bound.height();
}

bool Outgrows(QSize bound, QSize earlier)
{
    return bound.width() > earlier.width() || bound.height() > earlier.height();
}

// What a picture file was when it was read: a file changed since is not read again, so a zoom
// never shows another picture in the place of the one the game holds.
struct FileStamp {
    qint64 bytes = -1;
    QDateTime modified;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

FileStamp StampOf(const QString& name)
{
    const QFileInfo file(name);
    return FileStamp{file.size(), file.lastModified()};
}

} // namespace

struct QtPlatform::LoadedPicture {
    std::weak_ptr<QtPictureData> data;
    QString name;
    // The bound it is decoded at now.
    QSize bound;
    FileStamp stamp;
};

QtPlatform::QtPlatform(double timeScale, std::optional<uint64_t> seed)
    : timeScale_(timeScale > 0 ? timeScale : 1.0),
      startSeconds_(QTime::currentTime().msecsSinceStartOfDay() / kMillisecondsPerSecond),
      randomSource_(seed ? *seed : SeedOfThisStart()), empty_(MakePicture(QPixmap()))
{
    elapsed_.start();
}

double QtPlatform::clock()
{
    // A steady clock counted from the time of day at start-up: it runs on past midnight.
    return startSeconds_ + elapsed_.nsecsElapsed() / kNanosecondsPerSecond * timeScale_;
}

double QtPlatform::random()
{
    return static_cast<double>(randomSource_() >> (64 - kRandomBits)) *
           std::ldexp(1.0, -kRandomBits);
}

void QtPlatform::handlePendingEvents()
{
    QCoreApplication::processEvents();
}

void QtPlatform::handleEventsUntil(double deadline)
{
    const double wallMilliseconds = (deadline - clock()) / timeScale_ * kMillisecondsPerSecond;
    if (wallMilliseconds <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    // One millisecond over, so the wait never ends a hair before the deadline.
    const int wait =
        static_cast<int>(std::min(std::ceil(wallMilliseconds) + 1, static_cast<double>(INT_MAX)));
    QEventLoop loop;
    QTimer deadlineTimer;
    deadlineTimer.setSingleShot(true);
    deadlineTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadlineTimer, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadlineTimer.start(wait);
    loop.exec();
}

void QtPlatform::showMessage(const Message& message)
{
    const MessageWording worded = Worded(message);
    QMessageBox box(owner_);
    box.setWindowTitle(worded.title);
    box.setTextFormat(Qt::PlainText);
    box.setText(WithLineBreaks(worded.text));
    box.setStandardButtons(QMessageBox::Ok);
    box.setIcon(QMessageBox::NoIcon);
    // The title says what the text means ("WRONG!  The correct answer is:"), so the box is
    // made wide enough for the window frame to show all of it.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        QFont titleFont = QApplication::font();
        titleFont.setBold(true);
        const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle());
        grid->addItem(new QSpacerItem(titleWidth + kTitleBarButtonsWidth, 0, QSizePolicy::Minimum,
                                      QSizePolicy::Expanding),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.exec();
}

std::string QtPlatform::localDateAndTime()
{
    return QDateTime::currentDateTime()
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
        .toStdString();
}

std::string QtPlatform::askText(const Message& prompt)
{
    const MessageWording worded = Worded(prompt);
    QInputDialog box(owner_);
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(worded.title);
    box.setLabelText(WithLineBreaks(worded.text));
    if (box.exec() != QDialog::Accepted)
        return {};
    // A one-line box holds one line: text pasted with line breaks in it becomes one line, so
    // a name can never split a line of the score file.
    return OneLine(StoredText(box.textValue()));
}

std::optional<Picture> QtPlatform::loadPicture(const std::string& path)
{
    if (path.empty())
        return emptyPicture();
    const QString name = FileName(path);
    QImage image;
    std::optional<QSize> bound = BoundFor(name, CurrentLoadedBound());
    if (decodingHeld_ && std::find(heldNames_.begin(), heldNames_.end(), name) != heldNames_.end())
        waitForHoldToEnd();
    if (const std::optional<QFuture<QImage>> decoding = prefetch_.find(name)) {
        waitForDecoding(*decoding);
        image = decoding->result();
        if (bound)
            bound = prefetchBound_;
    } else {
        image = ReadPictureFile(name, bound);
    }
    if (image.isNull()) {
        LogFailure(LogArea::Pictures, "the picture " + path + " is refused or cannot be read");
        return std::nullopt;
    }
    const bool cutDown = bound && ReachesBound(image.size(), *bound);
    auto data = std::make_shared<QtPictureData>(QPixmap::fromImage(std::move(image)));
    if (cutDown)
        rememberLoaded(data, name, *bound);
    return Picture(std::move(data));
}

void QtPlatform::rememberLoaded(const std::shared_ptr<QtPictureData>& data, const QString& name,
                                QSize bound)
{
    std::erase_if(loaded_, [](const std::shared_ptr<LoadedPicture>& picture) {
        return picture->data.expired();
    });
    loaded_.push_back(
        std::make_shared<LoadedPicture>(LoadedPicture{data, name, bound, StampOf(name)}));
    // Decoded ahead for a zoom changed since.
    if (Outgrows(CurrentLoadedBound(), bound))
        sharpenLoadedPictures();
}

void QtPlatform::sharpenLoadedPictures()
{
    const QSize bound = CurrentLoadedBound();
    std::vector<std::shared_ptr<LoadedPicture>> wanted;
    std::vector<QString> names;
    for (const std::shared_ptr<LoadedPicture>& picture : loaded_) {
        if (picture->data.expired() || !Outgrows(bound, picture->bound) ||
            !(StampOf(picture->name) == picture->stamp))
            continue;
        wanted.push_back(picture);
        names.push_back(picture->name);
    }
    // A zoom back down leaves the sharper pictures under way to land.
    if (wanted.empty())
        return;
    sharpening_.start(names, [bound](const QString& name) { return ReadPictureFile(name, bound); });
    for (const std::shared_ptr<LoadedPicture>& picture : wanted) {
        std::optional<QFuture<QImage>> decoding = sharpening_.find(picture->name);
        if (!decoding)
            continue;
        decoding->then(&sharpenedContext_, [picture, bound](const QImage& image) {
            const std::shared_ptr<QtPictureData> data = picture->data.lock();
            // Dropped for a later zoom, overtaken by a larger one, or a file that now holds
            // less than the game already shows.
            if (!data || image.isNull() || !Outgrows(bound, picture->bound) ||
                Outgrows(data->pixmap().size(), image.size()))
                return;
            data->replacePixmap(QPixmap::fromImage(image));
            // Whole now, it has nothing more to show at any zoom.
            picture->bound = ReachesBound(image.size(), bound) ? bound : QSize(INT_MAX, INT_MAX);
            for (QWidget* window : QApplication::topLevelWidgets())
                window->update();
        });
    }
}

void QtPlatform::prefetchPictures(const std::vector<std::string>& paths)
{
    heldNames_.clear();
    if (paths.empty()) {
        prefetch_.drop();
        endPicturesLoading();
        return;
    }
    std::vector<QString> names;
    names.reserve(paths.size());
    for (const std::string& path : paths)
        names.push_back(FileName(path));
    // One bound for the whole list, as the screen and the game's zoom are now.
    const QSize bound = CurrentLoadedBound();
    prefetchBound_ = bound;
    if (decodingHeld_) {
        prefetch_.drop();
        heldNames_ = std::move(names);
        return;
    }
    startDecoding(names);
}

void QtPlatform::startDecoding(const std::vector<QString>& names)
{
    const QSize bound = prefetchBound_;
    prefetch_.start(names, [bound](const QString& name) {
        return ReadPictureFile(name, BoundFor(name, bound));
    });
}

void QtPlatform::holdPictureDecoding(bool hold)
{
    decodingHeld_ = hold;
    if (hold || heldNames_.empty())
        return;
    startDecoding(std::exchange(heldNames_, {}));
    if (holdWait_)
        holdWait_->quit();
}

void QtPlatform::waitForHoldToEnd()
{
    showPicturesLoading();
    QEventLoop loop;
    holdWait_ = &loop;
    // As while a picture is decoded: painted meanwhile, the player's input held.
    while (decodingHeld_ && !heldNames_.empty())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void QtPlatform::waitForDecoding(const QFuture<QImage>& decoding)
{
    if (decoding.isFinished())
        return;
    showPicturesLoading();
    QEventLoop loop;
    QFutureWatcher<QImage> watcher;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(decoding);
    // The window is painted and repainted meanwhile, but the player's input waits: nothing of
    // the game may run on half a list.
    if (!decoding.isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void QtPlatform::showPicturesLoading()
{
    if (picturesLoadingShown_)
        return;
    picturesLoadingShown_ = true;
    if (loadingView_)
        loadingView_(true);
}

void QtPlatform::endPicturesLoading()
{
    if (!picturesLoadingShown_)
        return;
    picturesLoadingShown_ = false;
    if (loadingView_)
        loadingView_(false);
}

Picture QtPlatform::emptyPicture()
{
    return empty_;
}

} // namespace heartpost
