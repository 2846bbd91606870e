// The game's main window, built exactly as the game program builds it, with the two hooks the
// benchmark needs: HEARTPOST_QUIT_AFTER_FIRST_PAINT=1 reports the first paint and quits, and
// HEARTPOST_BENCH=begin reports and then starts a game at the first paint, as the menu entry
// does. The benchmark runs the game program itself when it answers to these; this stands in
// until then.

#include "bench/FirstPaint.h"
#include "ui/Form1.h"
#include "ui/QtPlatform.h"
#include "ui/WindowLook.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Heartpost"));
    QApplication::setWindowIcon(heartpost::GameIcon());

    heartpost::QtPlatform platform;
    heartpost::Form1 window(platform);

    const bool quitAfterPaint = qEnvironmentVariable("HEARTPOST_QUIT_AFTER_FIRST_PAINT") == "1";
    const bool begin = qEnvironmentVariable("HEARTPOST_BENCH") == QLatin1String("begin");
    heartpost::bench::FirstPaint firstPaint(window, [&] {
        if (quitAfterPaint) {
            heartpost::bench::PrintLine(heartpost::bench::kFirstPaintLine);
            QCoreApplication::quit();
        } else if (begin) {
            heartpost::bench::PrintLine(heartpost::bench::kBeginLine);
            window.mnuBegin_Click();
        }
    });

    window.Form_Load();
    window.show();
    return app.exec();
}
