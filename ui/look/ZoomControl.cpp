// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/look/ZoomControl.h"

#include "ui/look/MainWindowLayout.h"
#include "ui/look/WindowLook.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace heartpost {

using namespace main_window_layout;

namespace {

// Until the window manager has framed the window, a desktop's title bar and borders are
// taken to be this large, so that a window chosen to fit does not open with its lowest row
// under the screen's edge.
constexpr QSize kTypicalFrame(8, 40);
// The menu bar's height is measured at one factor and scaled to another; its padding does
// not grow with the font, so a pixel or two either way are kept in hand.
constexpr int kMenuHeightSlack = 2;
constexpr double kSameFactor = 1e-9;
constexpr char kContext[] = "heartpost::MainWindow";

bool Same(double a, double b)
{
    return std::abs(a - b) < kSameFactor;
}

QString Translated(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

} // namespace

ZoomControl::ZoomControl(QMainWindow& window, Hooks hooks)
    : QObject(&window), window_(window), hooks_(std::move(hooks)), chosen_(LoadZoomChoice())
{
    startFullScreen_ = chosen_.fullScreen;
    // A factor that fits is found once the menus are there to be measured (settle).
    SetZoomFactor(chosen_.fitToScreen ? 1.0 : chosen_.factor);
    window_.installEventFilter(this);
}

void ZoomControl::buildMenu(QMenu& zoomMenu)
{
    auto* factors = new QActionGroup(this);
    for (std::size_t i = 0; i < kZoomEntries.size(); ++i) {
        const ZoomEntry& entry = kZoomEntries[i];
        auto* action = new QAction(QString::fromLatin1(entry.caption), factors);
        action->setObjectName(QString::fromLatin1(entry.name));
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, factor = entry.factor] {
            if (!hooks_.ended())
                OnZoomChosen(factor);
        });
        zoomMenu.addAction(action);
        factorEntries_[i] = action;
    }
    fitEntry_ = new QAction(Translated(texts::kFitToScreen), factors);
    fitEntry_->setObjectName(QStringLiteral("fitToScreenEntry"));
    fitEntry_->setCheckable(true);
    connect(fitEntry_, &QAction::triggered, this, [this] {
        if (!hooks_.ended())
            OnFitToScreenChosen();
    });
    zoomMenu.addAction(fitEntry_);
    zoomMenu.addSeparator();

    fullScreenEntry_ = new QAction(Translated(texts::kFullScreen), &window_);
    fullScreenEntry_->setObjectName(QStringLiteral("fullScreenEntry"));
    fullScreenEntry_->setCheckable(true);
    fullScreenEntry_->setShortcut(QKeySequence(Qt::Key_F11));
    connect(fullScreenEntry_, &QAction::triggered, this, [this] {
        if (!hooks_.ended())
            OnFullScreenChosen();
    });
    zoomMenu.addAction(fullScreenEntry_);
    // Esc leaves full screen and is the window's own only while it is full screen, so the
    // game and the windows it opens hear it otherwise.
    leaveFullScreenEntry_ = new QAction(&window_);
    leaveFullScreenEntry_->setObjectName(QStringLiteral("leaveFullScreenEntry"));
    leaveFullScreenEntry_->setShortcut(QKeySequence(Qt::Key_Escape));
    leaveFullScreenEntry_->setEnabled(false);
    connect(leaveFullScreenEntry_, &QAction::triggered, this, [this] {
        if (!hooks_.ended())
            OnLeaveFullScreenChosen();
    });
    window_.addAction(leaveFullScreenEntry_);

    // What fits is asked again each time the menu opens: the window may have moved to
    // another screen, or the desktop's panels changed.
    connect(&zoomMenu, &QMenu::aboutToShow, this, &ZoomControl::offerFittingFactors);
}

void ZoomControl::settle()
{
    if (!Same(windowedFactor(), ZoomFactor()))
        applyZoomFactor(windowedFactor());
    offerFittingFactors();
    markChoice();
}

void ZoomControl::showAsChosen()
{
    if (startFullScreen_)
        enterFullScreen();
    else
        window_.show();
}

void ZoomControl::OnZoomChosen(double factor)
{
    chosen_.factor = factor;
    chosen_.fitToScreen = false;
    if (window_.isFullScreen())
        leaveFullScreen();
    else
        applyWindowedFactor();
    store();
}

void ZoomControl::OnFitToScreenChosen()
{
    chosen_.fitToScreen = true;
    if (window_.isFullScreen())
        leaveFullScreen();
    else
        applyWindowedFactor();
    store();
}

void ZoomControl::OnFullScreenChosen()
{
    if (window_.isFullScreen())
        leaveFullScreen();
    else
        enterFullScreen();
    store();
}

void ZoomControl::OnLeaveFullScreenChosen()
{
    if (!window_.isFullScreen())
        return;
    leaveFullScreen();
    store();
}

void ZoomControl::scaleMenus()
{
    // On a projector the menus stay as easy to read as the board; at 100 % they are the
    // desktop's own.
    QMenuBar* bar = window_.menuBar();
    const QFont font = DesktopFontAtZoom(*bar);
    bar->setFont(font);
    for (QMenu* menu : bar->findChildren<QMenu*>())
        menu->setFont(font);
}

QScreen* ZoomControl::shownOn() const
{
    if (QScreen* screen = window_.screen())
        return screen;
    return QGuiApplication::primaryScreen();
}

QRect ZoomControl::availableArea() const
{
    const QScreen* screen = shownOn();
    return screen ? screen->availableGeometry() : QRect();
}

QSize ZoomControl::frameExtent() const
{
    const QSize frame = window_.frameGeometry().size();
    const QSize inner = window_.geometry().size();
    if (window_.isVisible() && !window_.isFullScreen() && frame != inner)
        return frame - inner;
    return kTypicalFrame;
}

int ZoomControl::menuHeightAtHundred() const
{
    const QMenuBar* bar = window_.menuBar();
    const int width = Pixels(kClientArea).width();
    const int height = std::max(0, bar->heightForWidth(width));
    return static_cast<int>(std::ceil(height / ZoomFactor())) + kMenuHeightSlack;
}

QSize ZoomControl::windowSize(double factor) const
{
    const QSize client = Pixels(kClientArea, factor).size();
    const int menu = static_cast<int>(std::ceil(menuHeightAtHundred() * factor));
    return QSize(client.width(), client.height() + menu) + frameExtent();
}

bool ZoomControl::fits(double factor) const
{
    const QRect room = availableArea();
    if (room.isEmpty())
        return true;
    const QSize size = windowSize(factor);
    return size.width() <= room.width() && size.height() <= room.height();
}

double ZoomControl::fittingFactor() const
{
    const QRect room = availableArea();
    if (room.isEmpty())
        return 1.0;
    const double largest = FittingWindowFactor(Pixels(kClientArea, 1.0).size(),
                                               menuHeightAtHundred(), frameExtent(), room.size());
    // The layout rounds each side on its own: a per cent less until the rounded window fits.
    auto percent = static_cast<int>(std::lround(largest * 100));
    while (percent > 1 && !fits(percent / 100.0))
        --percent;
    return percent / 100.0;
}

double ZoomControl::windowedFactor() const
{
    if (!chosen_.fitToScreen && fits(chosen_.factor))
        return chosen_.factor;
    return fittingFactor();
}

void ZoomControl::applyZoomFactor(double factor)
{
    const double previous = ZoomFactor();
    SetZoomFactor(factor);
    ApplyZoom(window_, previous);
    scaleMenus();
    if (hooks_.zoomed)
        hooks_.zoomed(previous);
    if (!window_.isFullScreen()) {
        const QSize client = Pixels(kClientArea).size();
        window_.resize(client.width(),
                       client.height() + window_.menuBar()->heightForWidth(client.width()));
        keepOnScreen();
    }
    window_.update();
}

void ZoomControl::applyWindowedFactor()
{
    applyZoomFactor(windowedFactor());
    markChoice();
}

void ZoomControl::enterFullScreen()
{
    const QScreen* screen = shownOn();
    const QSize room = screen ? screen->geometry().size() : window_.size();
    // The menu bar grows with the factor too, and both share the screen's height.
    const double factor = FittingWindowFactor(Pixels(kClientArea, 1.0).size(),
                                              menuHeightAtHundred(), QSize(0, 0), room);
    applyZoomFactor(factor);
    if (hooks_.centreClientArea)
        hooks_.centreClientArea(true);
    fullScreenEntry_->setChecked(true);
    leaveFullScreenEntry_->setEnabled(true);
    // Placed on the whole screen as well: a desktop without a window manager (a kiosk, a
    // projector's bare X session) would otherwise keep the window's last size.
    if (screen)
        window_.setGeometry(screen->geometry());
    window_.showFullScreen();
}

void ZoomControl::leaveFullScreen()
{
    if (hooks_.centreClientArea)
        hooks_.centreClientArea(false);
    fullScreenEntry_->setChecked(false);
    leaveFullScreenEntry_->setEnabled(false);
    window_.showNormal();
    applyWindowedFactor();
}

void ZoomControl::store()
{
    ZoomChoice choice = chosen_;
    choice.fullScreen = window_.isFullScreen() || fullScreenEntry_->isChecked();
    StoreZoomChoice(choice);
    markChoice();
}

void ZoomControl::offerFittingFactors()
{
    for (std::size_t i = 0; i < kZoomEntries.size(); ++i)
        if (factorEntries_[i])
            factorEntries_[i]->setVisible(fits(kZoomEntries[i].factor));
}

void ZoomControl::markChoice()
{
    // The entry of the factor on show: "Fit to Screen" also when a remembered factor gave way.
    const double shown = windowedFactor();
    const bool fitted = chosen_.fitToScreen || !Same(shown, chosen_.factor);
    for (std::size_t i = 0; i < kZoomEntries.size(); ++i)
        if (factorEntries_[i])
            factorEntries_[i]->setChecked(!fitted && Same(kZoomEntries[i].factor, shown));
    if (fitEntry_)
        fitEntry_->setChecked(fitted);
}

void ZoomControl::keepOnScreen()
{
    if (!window_.isVisible())
        return;
    const QRect room = availableArea();
    const QRect frame = window_.frameGeometry();
    if (room.isEmpty() || room.contains(frame))
        return;
    QPoint corner = frame.topLeft();
    corner.setX(std::clamp(corner.x(), room.left(),
                           std::max(room.left(), room.right() + 1 - frame.width())));
    corner.setY(std::clamp(corner.y(), room.top(),
                           std::max(room.top(), room.bottom() + 1 - frame.height())));
    window_.move(corner);
}

void ZoomControl::onScreenChanged()
{
    QScreen* screen = shownOn();
    if (screen != watchedScreen_) {
        if (watchedScreen_)
            disconnect(watchedScreen_, nullptr, this, nullptr);
        watchedScreen_ = screen;
        if (screen)
            connect(screen, &QScreen::availableGeometryChanged, this,
                    &ZoomControl::onScreenChanged);
    }
    offerFittingFactors();
    if (!window_.isFullScreen() && !Same(windowedFactor(), ZoomFactor()))
        applyWindowedFactor();
}

bool ZoomControl::eventFilter(QObject* watched, QEvent* event)
{
    // The window's native side exists once it is first shown: from then on a move to another
    // screen, or a screen that changes, is followed.
    if (watched == &window_ && event->type() == QEvent::Show && !watchingWindow_) {
        if (QWindow* handle = window_.windowHandle()) {
            watchingWindow_ = true;
            connect(handle, &QWindow::screenChanged, this, &ZoomControl::onScreenChanged);
            watchedScreen_ = shownOn();
            if (watchedScreen_)
                connect(watchedScreen_, &QScreen::availableGeometryChanged, this,
                        &ZoomControl::onScreenChanged);
            // Shown, the window has its real frame, which the fit before the show could
            // only assume.
            QTimer::singleShot(0, this, &ZoomControl::onScreenChanged);
        }
    }
    // A window manager tells the frame it gives the window some time after the show, as the
    // window is placed: a fit reckoned with a typical frame is reckoned again with the real one.
    if (watched == &window_ && event->type() == QEvent::Move && !window_.isFullScreen() &&
        frameExtent() != lastFrame_) {
        lastFrame_ = frameExtent();
        QTimer::singleShot(0, this, &ZoomControl::onScreenChanged);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace heartpost
