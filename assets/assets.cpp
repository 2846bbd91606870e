#include "assets/BuiltInPictures.h"

namespace heartpost {

namespace {
constexpr int kFirstTreasure = 1;
constexpr int kLastTreasure = 30;
} // namespace

QString BuiltInTreasurePath(int number)
{
    if (number < kFirstTreasure || number > kLastTreasure)
        return {};
    return QStringLiteral(":/heartpost/treasures/treasure%1.svg")
        .arg(number, 2, 10, QLatin1Char('0'));
}

} // namespace heartpost
