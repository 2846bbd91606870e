#pragma once

#include "content/Picture.h"
#include "content/TreasureSet.h"
#include "engine/Platform.h"

#include <QPixmap>

namespace heartpost {

// The pictures that ship inside the program, as Qt resources. Each is loaded through the
// platform's picture loader like any picture file; one that cannot be loaded is replaced by
// a plain picture of its size, so a broken build still plays.
//
// All but the board are drawn on first use: no treasure and no empty mailbox is on show at
// start-up, and the settings file may replace the logo. So `platform` must outlive them.
Picture BuiltInBoardPicture(Platform& platform);
Picture BuiltInLogoPicture(Platform& platform);
Picture BuiltInEmptyPicture(Platform& platform);
TreasureSet BuiltInTreasures(Platform& platform);
QPixmap BuiltInIconPixmap();

// Draws a picture, or the pictures of a set, that still wait for their first use, so that
// showing them later costs nothing.
void DrawNow(const Picture& picture);
void DrawNow(const TreasureSet& set);

} // namespace heartpost
