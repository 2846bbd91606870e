#include "app/GameProgram.h"

#include "ui/BuiltInArt.h"
#include "ui/WindowLook.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <utility>

namespace heartpost {

namespace {
// The desktop entry and the metainfo under packaging/ carry this id.
constexpr char kDesktopFileName[] = "io.github.orlindel.Heartpost";
} // namespace

GameProgram::GameProgram(ProgramHooks hooks, MainWindow::EndProcess endProcess)
    : hooks_(std::move(hooks)), window_(platform_, std::move(endProcess))
{
    window_.installEventFilter(this);
    window_.StartUp();
    window_.show();
}

bool GameProgram::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::Paint) {
        window_.removeEventFilter(this);
        // Queued behind the paint, so the whole window is on its way to the screen first.
        QTimer::singleShot(0, this, &GameProgram::afterFirstPaint);
    }
    return false;
}

void GameProgram::afterFirstPaint()
{
    if (hooks_.firstPaint)
        hooks_.firstPaint(window_);
    QTimer::singleShot(0, this, &GameProgram::drawPutOffPictures);
}

void GameProgram::drawPutOffPictures()
{
    const double ratio = window_.devicePixelRatioF();
    putOff_.clear();
    next_ = 0;
    for (const QSize size : window_.emptyPictureViewSizes())
        putOff_.push_back({window_.emptyMailboxPicture(), size, ratio});
    for (const QSize size : window_.treasureViewSizes())
        for (const Picture& picture : window_.game().treasures().treasurePicture)
            putOff_.push_back({picture, size, ratio});
    drawNextPutOffPicture();
}

void GameProgram::drawNextPutOffPicture()
{
    // One picture a pass of the event loop, so a click or a key waits for one drawing at most.
    if (next_ < putOff_.size()) {
        const PutOffDrawing& drawing = putOff_[next_++];
        DrawNow(drawing.picture, drawing.viewSize, drawing.ratio);
        QTimer::singleShot(0, this, &GameProgram::drawNextPutOffPicture);
        return;
    }
    putOff_.clear();
    if (hooks_.ready)
        hooks_.ready(window_);
}

int RunHeartpost(int argc, char** argv, const ProgramHooks& hooks)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Heartpost"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
    QApplication::setWindowIcon(GameIcon());

    GameProgram program(hooks);
    return QApplication::exec();
}

} // namespace heartpost
