#pragma once

// The application's title, which captions the error boxes, and its icon, as
// every program that opens the tile game's window sets them.
void setUpTilesApplication();
