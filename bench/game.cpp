// SPDX-License-Identifier: GPL-3.0-or-later
// The game program as app/main.cpp runs it, RunHeartpost, with the benchmark's hooks added
// from outside the game, which reads no environment of its own:
//   HEARTPOST_QUIT_AFTER_FIRST_PAINT=1  reports the first paint, and once the work put off
//                                       past it is done its proportional set size, and quits,
//                                       so its peak memory counts that work too;
//   HEARTPOST_BENCH=begin               once the game is as a player finds it, reports, and
//                                       clicks Begin, and reports the processor time of the
//                                       board show from before the click was delivered;
//   HEARTPOST_BENCH=blocks              reports the longest block of the event loop in the
//                                       first second after the first paint, and quits.

#include "app/GameProgram.h"
#include "bench/EventLoopBlocks.h"
#include "bench/ReportLines.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace {

// The part of the four-second show measured: it lies inside the show whatever the clock read
// at the click, as the show is counted from the nearest whole second.
constexpr int kBoardShowMeasuredMs = 3400;
constexpr double kBlocksSeconds = 1.0;

// A left click on the button, pressed and released over its middle, as the window system
// delivers one.
void Click(QWidget& button)
{
    const QPointF middle = QRectF(button.rect()).center();
    const QPointF global = button.mapToGlobal(middle);
    QMouseEvent press(QEvent::MouseButtonPress, middle, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&button, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, middle, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&button, &release);
}

} // namespace

int main(int argc, char** argv)
{
    using namespace heartpost::bench;
    heartpost::ProgramHooks hooks;
    std::unique_ptr<EventLoopBlocks> blocks;
    const QString mode = qEnvironmentVariable("HEARTPOST_BENCH");
    if (qEnvironmentVariable("HEARTPOST_QUIT_AFTER_FIRST_PAINT") == QLatin1String("1")) {
        hooks.firstPaint = [](heartpost::MainWindow&) { PrintLine(kFirstPaintLine); };
        hooks.ready = [](heartpost::MainWindow&) {
            PrintPss();
            QCoreApplication::quit();
        };
    } else if (mode == QLatin1String("begin")) {
        hooks.ready = [](heartpost::MainWindow& window) {
            PrintLine(kBeginLine);
            auto* begin = window.findChild<QPushButton*>(QStringLiteral("beginButton"));
            if (!begin)
                return;
            const double before = ProcessCpuSeconds();
            QTimer::singleShot(kBoardShowMeasuredMs, [before] {
                PrintFigure(kBoardShowFigure, (ProcessCpuSeconds() - before) * 1000);
            });
            Click(*begin);
        };
    } else if (mode == QLatin1String("blocks")) {
        hooks.firstPaint = [&blocks](heartpost::MainWindow&) {
            blocks = std::make_unique<EventLoopBlocks>(kBlocksSeconds, [](double longestMs) {
                PrintFigure(kLongestBlockFigure, longestMs);
                QCoreApplication::quit();
            });
        };
    }
    return heartpost::RunHeartpost(argc, argv, hooks);
}
