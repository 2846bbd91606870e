// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the game's start-up: a plain Qt program with a window like the game's
// (724 x 542 plus a menu bar, a background picture, forty child widgets) that reports its first
// paint and (HEARTPOST_QUIT_AFTER_FIRST_PAINT=1) its proportional set size, and quits. With
// HEARTPOST_BENCH=ticks it stays, changing two labels a second: the floor of a running game.
// Whatever the game costs beyond this is the game's own.

#include "bench/FirstPaint.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr QSize kClientArea(724, 542);
constexpr QSize kBackground(640, 480);
constexpr int kMailboxColumns = 5;
constexpr int kMailboxRows = 4;
constexpr QSize kMailbox(80, 74);
constexpr int kFoundColumns = 3;
constexpr int kFoundRows = 5;
constexpr QSize kFound(104, 73);
constexpr int kFoundLeft = 412;

QPixmap Background()
{
    QPixmap picture(kBackground);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::darkGray, 2));
    for (int row = 0; row < kMailboxRows; ++row)
        for (int column = 0; column < kMailboxColumns; ++column) {
            const QRect box(column * kMailbox.width(), row * kMailbox.height(),
                            kMailbox.width() - 4, kMailbox.height() - 6);
            painter.fillRect(box, QColor(0xB0, 0xB0, 0xB0));
            painter.drawRect(box);
            painter.drawText(box, Qt::AlignCenter,
                             QString(QChar('A' + row * kMailboxColumns + column)));
        }
    return picture;
}

class Board : public QWidget {
public:
    explicit Board(QWidget* parent) : QWidget(parent), background_(Background()) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawPixmap(0, 0, background_);
    }

private:
    QPixmap background_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal window"));

    auto* board = new Board(&window);
    window.setCentralWidget(board);
    // Twenty covers, fifteen found slots, a logo, and a status bar with two buttons and two
    // labels: forty child widgets, as many as the game's main window has in its busy parts.
    for (int i = 0; i < kMailboxColumns * kMailboxRows; ++i) {
        auto* cover = new QLabel(board);
        cover->setGeometry((i % kMailboxColumns) * kMailbox.width(),
                           (i / kMailboxColumns) * kMailbox.height(), kMailbox.width(),
                           kMailbox.height());
    }
    for (int i = 0; i < kFoundColumns * kFoundRows; ++i) {
        auto* slot = new QLabel(board);
        slot->setGeometry(kFoundLeft + (i % kFoundColumns) * kFound.width(),
                          kFound.height() + (i / kFoundColumns) * kFound.height(), kFound.width(),
                          kFound.height());
    }
    auto* logo = new QLabel(QStringLiteral("Heartpost"), board);
    logo->setGeometry(492, 9, 209, 73);
    auto* status = new QFrame(board);
    status->setFrameShape(QFrame::Box);
    status->setGeometry(0, 480, 724, 61);
    auto* begin = new QPushButton(QStringLiteral("&BEGIN NEW GAME"), status);
    begin->setGeometry(0, 8, 289, 46);
    auto* exit = new QPushButton(QStringLiteral("E&xit"), status);
    exit->setGeometry(608, 8, 97, 49);
    auto* time = new QLabel(QStringLiteral("Time Left: 0 min. 0 sec."), status);
    time->setGeometry(296, 8, 160, 16);
    auto* score = new QLabel(QStringLiteral("Score: 0"), status);
    score->setGeometry(488, 8, 100, 16);

    for (const char* title : {"&Files", "&Options", "&High Scores", "&Help"}) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        menu->addAction(QStringLiteral("&First entry"));
        menu->addAction(QStringLiteral("&Second entry"));
    }
    window.resize(kClientArea.width(),
                  kClientArea.height() + window.menuBar()->sizeHint().height());

    // HEARTPOST_BENCH=ticks: the least a running game can cost, two labels given new numbers
    // once a second, as the clock and the bonus are.
    QTimer clock;
    int ticks = 0;
    if (qEnvironmentVariable("HEARTPOST_BENCH") == QLatin1String("ticks")) {
        clock.setTimerType(Qt::PreciseTimer);
        QObject::connect(&clock, &QTimer::timeout, [&] {
            ++ticks;
            time->setText(QStringLiteral("Time Left: 0 min. %1 sec.").arg(59 - ticks % 60));
            score->setText(QStringLiteral("Score: %1").arg(1000 + ticks * 7));
        });
        clock.start(1000);
    }

    // Under a real X server the benchmark's X client ends it once it has seen the frame.
    const bool quit =
        qEnvironmentVariable("HEARTPOST_QUIT_AFTER_FIRST_PAINT") == QLatin1String("1");
    heartpost::bench::FirstPaint firstPaint(window, [quit] {
        heartpost::bench::PrintLine(heartpost::bench::kFirstPaintLine);
        if (!quit)
            return;
        heartpost::bench::PrintPss();
        QCoreApplication::quit();
    });
    window.show();
    return app.exec();
}
