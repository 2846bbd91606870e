#pragma once

#include "content/TreasureSet.h"
#include "engine/Picture.h"
#include "engine/Platform.h"

#include <QPixmap>

namespace heartpost {

// The pictures that ship inside the program, as Qt resources. Each is loaded through the
// platform's picture loader like any picture file; one that cannot be loaded is replaced by
// a plain picture of its size, so a broken build still plays.
Picture BuiltInBoardPicture(Platform& platform);
Picture BuiltInLogoPicture(Platform& platform);
Picture BuiltInEmptyPicture(Platform& platform);
TreasureSet BuiltInTreasures(Platform& platform);
QPixmap BuiltInIconPixmap();

} // namespace heartpost
