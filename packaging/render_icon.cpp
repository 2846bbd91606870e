// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the game icon's SVG into one square PNG for the desktop's icon theme:
//   heartpost_icon_render <icon.svg> <size in pixels> <out.png>
// Runs at build time, so it never needs a screen.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <string>

namespace {

// The icon theme's sizes run from 16 to 256; anything far outside is a typo in the build.
constexpr int kSmallestSize = 8;
constexpr int kLargestSize = 1024;

// The drawing's own aspect, centred in the square, so a non-square drawing is not squashed.
QRectF FittedSquare(QSizeF drawing, int size)
{
    if (drawing.isEmpty())
        return QRectF(0, 0, size, size);
    const QSizeF fitted = drawing.scaled(size, size, Qt::KeepAspectRatio);
    return QRectF((size - fitted.width()) / 2, (size - fitted.height()) / 2, fitted.width(),
                  fitted.height());
}

// Build machines often have no session, hence no XDG_RUNTIME_DIR; Qt's note about that says
// nothing about the icon, so it is left out of the build log.
void QuietAboutSession(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("QStandardPaths:")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "minimal");
    qInstallMessageHandler(QuietAboutSession);
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: heartpost_icon_render <icon.svg> <size> <out.png>\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[3]);
    bool isNumber = false;
    const int size = QString::fromLatin1(argv[2]).toInt(&isNumber);
    if (!isNumber || size < kSmallestSize || size > kLargestSize) {
        std::fprintf(stderr, "heartpost_icon_render: bad size %s\n", argv[2]);
        return 2;
    }

    QSvgRenderer renderer(source);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "heartpost_icon_render: cannot read %s\n", argv[1]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, FittedSquare(renderer.viewBoxF().size(), size));
    }
    if (!image.save(target, "PNG")) {
        std::fprintf(stderr, "heartpost_icon_render: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
