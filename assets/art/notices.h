// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

namespace mokaru::art {

enum class Notice { Win, Lose };

// The 480 x 160 notice shown over the board when it is won or lost, or the
// same drawn on twice the pixels at a scale of 2.
QImage noticeBox(Notice notice, int scale = 1);

}  // namespace mokaru::art
