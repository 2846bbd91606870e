// Renders the built-in pictures into PNG files, to look at them by eye after an edit:
//   heartpost_picture_previews <folder>
// writes board.png (actual size and doubled), treasures.png (all thirty at their own sizes,
// numbered), icon.png (16 to 256 pixels) and logo.png.

#include "assets/BuiltInPictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Pixels between neighbouring pictures and around the edge of a sheet.
constexpr int kGap = 12;
constexpr int kLabelHeight = 16;
constexpr int kSheetWidth = 1100;
const QColor kSheetColour(200, 200, 200);

// Stretches the drawing over the whole of `size`, on a transparent ground. The caller picks the
// shape, as BuiltInDrawingPlace is not used here.
QImage Render(const QString& path, QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(path);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QSize SizeOf(const QString& path)
{
    return QSvgRenderer(path).defaultSize();
}

bool Save(const QImage& image, const QDir& folder, const char* name)
{
    const QString file = folder.filePath(QString::fromLatin1(name));
    if (image.save(file))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    return false;
}

// Lays the thirty treasures out in rows on a grey sheet, so each white ground shows.
QImage TreasureSheet()
{
    struct Placed {
        QPoint at;
        int number;
    };
    // Places are worked out first and drawn in a second pass, because the sheet's height is known
    // only once the last row is filled.
    std::vector<Placed> placed;
    int x = kGap, y = kGap, rowHeight = 0;
    // Ends at the first number without a path, which is 31.
    for (int number = 1; !heartpost::BuiltInTreasurePath(number).isEmpty(); ++number) {
        const QSize size = SizeOf(heartpost::BuiltInTreasurePath(number));
        // Starts a new row when the picture and the gap to its right would pass the sheet's edge.
        // A picture 200 wide fits at x = 888 (888 + 200 + 12 = 1100) but not at 900.
        if (x + size.width() + kGap > kSheetWidth) {
            x = kGap;
            // Must come before rowHeight is reset: the step down is the tallest picture of the
            // finished row, its label strip and a gap.
            y += rowHeight + kLabelHeight + kGap;
            rowHeight = 0;
        }
        placed.push_back({QPoint(x, y), number});
        x += size.width() + kGap;
        rowHeight = std::max(rowHeight, size.height());
    }
    // The last row was never added to y, so its height is added here.
    QImage sheet(kSheetWidth, y + rowHeight + kLabelHeight + kGap, QImage::Format_ARGB32);
    sheet.fill(kSheetColour);
    QPainter painter(&sheet);
    for (const Placed& p : placed) {
        const QString path = heartpost::BuiltInTreasurePath(p.number);
        const QImage picture = Render(path, SizeOf(path));
        painter.drawImage(p.at, picture);
        // drawText takes the baseline, not the top. Stopping 3 pixels short of the strip's bottom
        // keeps the label inside it: under a picture 100 high the baseline is 113 below the
        // picture's top.
        painter.drawText(p.at + QPoint(0, picture.height() + kLabelHeight - 3),
                         QString::number(p.number));
    }
    return sheet;
}

// One row, aligned at the top. The seven sizes add up to 568 and the eight gaps to 96, so the
// sheet is 664 wide, and 280 high for the largest icon with a gap above and below.
QImage IconSheet()
{
    const int sizes[] = {16, 24, 32, 48, 64, 128, 256};
    int width = kGap;
    for (int size : sizes)
        width += size + kGap;
    QImage sheet(width, 256 + 2 * kGap, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int x = kGap;
    for (int size : sizes) {
        painter.drawImage(QPoint(x, kGap),
                          Render(heartpost::BuiltInIconPath(size), QSize(size, size)));
        x += size + kGap;
    }
    return sheet;
}

} // namespace

int main(int argc, char** argv)
{
    // The application object reads this when it is constructed, so it has to be set before.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool saved = Save(Render(heartpost::kBoardPicturePath, QSize(640, 480)), folder, "board.png");
    // &= does not short-circuit as && would, so the remaining sheets are still written after one
    // fails.
    saved &= Save(Render(heartpost::kBoardPicturePath, QSize(1280, 960)), folder, "board-x2.png");
    saved &= Save(TreasureSheet(), folder, "treasures.png");
    saved &= Save(IconSheet(), folder, "icon.png");
    saved &= Save(Render(heartpost::kLogoPicturePath, SizeOf(heartpost::kLogoPicturePath)), folder,
                  "logo.png");
    return saved ? 0 : 1;
}
