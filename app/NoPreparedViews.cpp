// SPDX-License-Identifier: GPL-3.0-or-later
// The content checker measures text and reads picture headers but never draws the board, the
// logo or the icon, so it links these in place of the build's prepared views (6.5 MB): the
// pictures' library then finds no prepared file and would draw from the vectors.
extern "C" const unsigned char heartpost_prepared_views[] = {0};
extern "C" const unsigned char heartpost_prepared_views_end[] = {0};
