// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GameProgram.h"

#include "content/ClassroomSettings.h"
#include "ui/look/FocusRingStyle.h"
#include "ui/look/WindowLook.h"
#include "ui/pictures/BuiltInArt.h"
#include "ui/platform/FailureCategories.h"
#include "ui/windows/StartUpNotice.h"
#include "ui/words/Translations.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace heartpost {

namespace {
constexpr int kLongestPictureHoldMs = 2000;

// The desktop entry and the metainfo under packaging/ carry this id.
constexpr char kDesktopFileName[] = "io.github.orlindel.Heartpost";

constexpr char kNoSessionLine[] =
    "heartpost: the game needs a graphical session (X11 or Wayland) to show its windows; "
    "start it from the desktop, or set DISPLAY or WAYLAND_DISPLAY\n";
constexpr char kSessionFailedLine[] =
    "heartpost: could not open a window on the graphical session (X11 or Wayland); "
    "check that DISPLAY or WAYLAND_DISPLAY names a running one\n";
constexpr char kNoWaylandPluginLine[] =
    "heartpost: Qt's Wayland platform plugin is not installed, so the game cannot open a window "
    "on this Wayland session; install the Debian package qt6-wayland, or set DISPLAY to play "
    "through X11 (XWayland)\n";
constexpr char kNoPlatformPluginLine[] =
    "heartpost: Qt has no platform plugin \"%s\" installed to open the game's window with; "
    "unset QT_QPA_PLATFORM or install the plugin\n";

bool IsSet(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Qt picks its window system from these, or from -platform on the command line.
bool SessionNamed(int argc, char** argv)
{
    if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM"))
        return true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    }
    return false;
}

// While the application object connects to the window system, Qt's own words are held back:
// when no platform can be opened, Qt ends the process with a paragraph about reinstalling,
// and the player is better served by one line that says what is missing.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage> heldMessages;
QtMessageHandler qtHandler = nullptr;

// The platform Qt said it could not find among its plugins, or an empty text.
QString MissingPlatformPlugin()
{
    static const QString said = QStringLiteral("Could not find the Qt platform plugin \"");
    for (const HeldMessage& message : heldMessages) {
        const qsizetype at = message.text.indexOf(said);
        if (at < 0)
            continue;
        const qsizetype start = at + said.size();
        return message.text.mid(start, message.text.indexOf(QLatin1Char('"'), start) - start);
    }
    return {};
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        const QString missing = MissingPlatformPlugin();
        if (missing.startsWith(QLatin1String("wayland")))
            std::fputs(kNoWaylandPluginLine, stderr);
        else if (!missing.isEmpty())
            std::fprintf(stderr, kNoPlatformPluginLine, missing.toLocal8Bit().constData());
        else
            std::fputs(kSessionFailedLine, stderr);
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages.push_back({type, QByteArray(context.category), text});
}

void PassOnHeldMessages()
{
    qInstallMessageHandler(qtHandler);
    if (qtHandler == nullptr) {
        heldMessages.clear();
        return;
    }
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qtHandler(message.type, context, message.text);
    }
    heldMessages.clear();
}
} // namespace

GameProgram::GameProgram(ProgramHooks hooks, MainWindow::EndProcess endProcess, GameOptions options)
    : hooks_(std::move(hooks)), options_(std::move(options)),
      window_(platform_, std::move(endProcess))
{
    window_.game().UseClassroom(ThisMachinesClassroom());
    window_.installEventFilter(this);
    // A treasure list named at start-up is decoded once the window is on the screen, so that
    // no decoder holds up the first paint; then on every core. A window that is never painted
    // (hidden by its desktop) holds its pictures back no longer than this.
    platform_.holdPictureDecoding(true);
    QTimer::singleShot(kLongestPictureHoldMs, this,
                       [this] { platform_.holdPictureDecoding(false); });
    // Shown first: a treasure list still decoding at start-up lets the window be painted, and
    // say that the pictures are loading, while the game waits for them.
    window_.showAsChosen();
    window_.StartUp();
    startedUp_ = true;
    if (putOffPicturesDue_)
        drawPutOffPictures();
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
    platform_.holdPictureDecoding(false);
    if (options_.unwritablePlayFolder)
        SayNothingWillBeKept(window_, *options_.unwritablePlayFolder,
                             ThisMachinesClassroom().scoreFolder);
    if (hooks_.firstPaint)
        hooks_.firstPaint(window_);
    QTimer::singleShot(0, this, &GameProgram::drawPutOffPictures);
}

void GameProgram::drawPutOffPictures()
{
    // The first paint may come while start-up still waits for its treasure list; the
    // treasures are drawn once they are all there.
    if (!startedUp_) {
        putOffPicturesDue_ = true;
        return;
    }
    putOffPicturesDue_ = false;
    const double ratio = window_.devicePixelRatioF();
    putOff_.clear();
    next_ = 0;
    for (const QSize size : window_.emptyPictureViewSizes(ratio))
        putOff_.push_back({window_.emptyMailboxPicture(), size});
    for (const QSize size : window_.treasureViewSizes(ratio))
        for (const Picture& picture : window_.game().treasures().treasurePicture)
            putOff_.push_back({picture, size});
    drawNextPutOffPicture();
}

void GameProgram::drawNextPutOffPicture()
{
    // One picture a pass of the event loop, so a click or a key waits for one drawing at most.
    if (next_ < putOff_.size()) {
        const PutOffDrawing& drawing = putOff_[next_++];
        DrawNow(drawing.picture, drawing.deviceSize);
        QTimer::singleShot(0, this, &GameProgram::drawNextPutOffPicture);
        return;
    }
    putOff_.clear();
    if (hooks_.ready)
        hooks_.ready(window_);
}

int RunHeartpost(int argc, char** argv, const ProgramHooks& hooks)
{
    GameOptions options;
    // Written with stdio: the game has no use for the C++ streams, whose start-up would cost
    // it a third of a megabyte.
    std::string said;
    if (const std::optional<int> answered = AnswerGameCommandLine(argc, argv, options, said)) {
        std::fputs(said.c_str(), stdout);
        return *answered;
    }
    if (!SessionNamed(argc, argv)) {
        std::fputs(kNoSessionLine, stderr);
        return EXIT_FAILURE;
    }
    qtHandler = qInstallMessageHandler(HoldMessage);
    QApplication app(argc, argv);
    RouteFailuresToCategories();
    PassOnHeldMessages();
    QApplication::setApplicationName(QStringLiteral("Heartpost"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
    UseProportionalDefaultFont();
    QApplication::setWindowIcon(GameIcon());
    // Owned by the application from here on.
    QApplication::setStyle(new FocusRingStyle);
    const GameTranslations translations{QLocale()};

    GameProgram program(hooks, {}, std::move(options));
    return QApplication::exec();
}

} // namespace heartpost
