// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace heartpost::testing {

// One expected widget rectangle. Tests look up each row by its name alone, so the order of the
// rows doesn't matter to them, but a row must change together with the layout it describes.
struct Place {
    // Must match the widget's object name exactly. Numbered names count from zero: mailbox0 to
    // mailbox19 and foundSlot0 to foundSlot14.
    const char* name;
    // Negative positions are valid: mailbox0 starts at -4, so its first four columns are cut off
    // by the parent. Neighbours may overlap too: mailbox0 ends at column -4 + 84 - 1 = 79, while
    // mailbox1 starts at 78. Coordinates in different parents can't be compared directly, as
    // timeLeftCaption at (296, 8) is measured inside statusBar.
    int x, y, w, h; // pixels, in the parent's coordinates
};

// The layout at 15 twips a pixel. The board covers must sit on the painted mailboxes of the
// 640 x 480 board picture, so one pixel off is a fault.
inline constexpr Place kPlaces[] = {
    {"mailbox0", -4, -1, 84, 73},
    {"mailbox1", 78, -1, 82, 73},
    {"mailbox2", 156, -1, 82, 73},
    {"mailbox3", 235, -1, 82, 73},
    {"mailbox4", 316, -1, 82, 73},
    {"mailbox5", -3, 79, 82, 73},
    {"mailbox6", 77, 79, 82, 73},
    {"mailbox7", 158, 79, 82, 73},
    {"mailbox8", 235, 79, 82, 73},
    {"mailbox9", 316, 79, 82, 73},
    {"mailbox10", 0, 153, 82, 73},
    {"mailbox11", 80, 153, 82, 73},
    {"mailbox12", 160, 153, 82, 73},
    {"mailbox13", 236, 153, 82, 73},
    {"mailbox14", 317, 153, 82, 73},
    {"mailbox15", 1, 230, 82, 73},
    {"mailbox16", 79, 230, 82, 73},
    {"mailbox17", 157, 230, 82, 73},
    {"mailbox18", 237, 230, 82, 73},
    {"mailbox19", 317, 230, 82, 73},
    {"foundSlot0", 412, 79, 104, 73},
    {"foundSlot1", 518, 82, 104, 73},
    {"foundSlot2", 622, 83, 104, 73},
    {"foundSlot3", 412, 151, 104, 73},
    {"foundSlot4", 517, 154, 104, 73},
    {"foundSlot5", 622, 157, 104, 73},
    {"foundSlot6", 412, 227, 104, 73},
    {"foundSlot7", 517, 227, 104, 73},
    {"foundSlot8", 622, 230, 104, 73},
    {"foundSlot9", 412, 300, 104, 73},
    {"foundSlot10", 517, 298, 104, 73},
    {"foundSlot11", 622, 302, 104, 73},
    {"foundSlot12", 412, 371, 104, 73},
    {"foundSlot13", 517, 368, 104, 73},
    {"foundSlot14", 622, 373, 104, 73},
    {"zoom", 396, 152, 325, 218},
    {"logo", 492, 9, 209, 73},
    {"emptyPicture", 423, 391, 43, 73},
    {"answerPanel", 71, 266, 462, 219},
    {"question", 16, 32, 425, 33},
    {"answer1", 16, 72, 425, 33},
    {"answer2", 16, 104, 425, 33},
    {"answer3", 16, 136, 425, 33},
    {"answer4", 16, 168, 425, 33},
    {"statusBar", -27, 480, 710, 61},
    {"beginButton", 0, 8, 289, 46},
    {"message", 8, 8, 281, 49},
    {"timeLeftCaption", 296, 8, 71, 15},
    {"minutesValue", 376, 8, 16, 14},
    {"minutesCaption", 392, 8, 32, 13},
    {"secondsValue", 424, 8, 16, 16},
    {"secondsCaption", 440, 8, 28, 15},
    {"turnsLeftCaption", 296, 32, 73, 17},
    {"turnsLeftValue", 376, 32, 33, 17},
    {"scoreCaption", 488, 8, 54, 16},
    {"scoreValue", 544, 8, 54, 15},
    {"bonusCaption", 488, 32, 52, 17},
    {"bonusValue", 544, 32, 55, 14},
    {"exitButton", 608, 8, 97, 49},
};

} // namespace heartpost::testing
