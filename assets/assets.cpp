/*
 * Maps an icon size or a treasure number to the resource path of its drawing, falling back to the
 * general icon for other sizes and to an empty path for other numbers.
 */
#include "assets/BuiltInPictures.h"

namespace heartpost {

namespace {
constexpr int kFirstTreasure = 1;
constexpr int kLastTreasure = 30;
} // namespace

QString BuiltInIconPath(int size)
{
    for (const int tuned : kHandTunedIconSizes)
        if (size == tuned)
            return QStringLiteral(":/heartpost/icon%1.svg").arg(size);
    return QString::fromLatin1(kIconPicturePath);
}

QString BuiltInTreasurePath(int number)
{
    if (number < kFirstTreasure || number > kLastTreasure)
        return {};
    // Pads to two digits: 7 gives treasure07.svg.
    return QStringLiteral(":/heartpost/treasures/treasure%1.svg")
        .arg(number, 2, 10, QLatin1Char('0'));
}

} // namespace heartpost
