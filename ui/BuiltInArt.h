#pragma once

#include "content/TreasureSet.h"
#include "engine/Picture.h"
#include "engine/Platform.h"

#include <QPixmap>

namespace heartpost {

// The pictures that ship inside the program, as Qt resources. Each is loaded through the
// platform's picture loader like any picture file; one that cannot be loaded is replaced by
// a plain picture of its size, so a broken build still plays.
//
// The logo and the treasures are drawn on first use (the logo may be replaced by the settings
// file, and no treasure is on show at start-up), so `platform` must outlive them.
Picture BuiltInBoardPicture(Platform& platform);
Picture BuiltInLogoPicture(Platform& platform);
Picture BuiltInEmptyPicture(Platform& platform);
TreasureSet BuiltInTreasures(Platform& platform);
QPixmap BuiltInIconPixmap();

// Draws the pictures of `set` that still wait for their first use, so that showing them
// later costs nothing.
void DrawWaitingPictures(const TreasureSet& set);

} // namespace heartpost
