// The game program as app/main.cpp runs it, RunHeartpost, with the benchmark's two hooks added
// from outside the game, which reads no environment of its own:
//   HEARTPOST_QUIT_AFTER_FIRST_PAINT=1  reports the first paint, and quits once the work put off
//                                       past it is done, so its peak memory counts that too;
//   HEARTPOST_BENCH=begin               reports and starts a game as the menu entry does, once
//                                       the game is as a player finds it.

#include "app/GameProgram.h"
#include "bench/ReportLines.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    heartpost::ProgramHooks hooks;
    if (qEnvironmentVariable("HEARTPOST_QUIT_AFTER_FIRST_PAINT") == QLatin1String("1")) {
        hooks.firstPaint = [](heartpost::MainWindow&) {
            heartpost::bench::PrintLine(heartpost::bench::kFirstPaintLine);
        };
        hooks.ready = [](heartpost::MainWindow&) { QCoreApplication::quit(); };
    } else if (qEnvironmentVariable("HEARTPOST_BENCH") == QLatin1String("begin")) {
        hooks.ready = [](heartpost::MainWindow& window) {
            heartpost::bench::PrintLine(heartpost::bench::kBeginLine);
            window.OnBeginChosen();
        };
    }
    return heartpost::RunHeartpost(argc, argv, hooks);
}
