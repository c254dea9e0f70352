#pragma once

#include <QImage>

namespace mokaru::art {

enum class Notice { Win, Lose };

// The 480 x 160 notice shown over the board when it is won or lost.
QImage noticeBox(Notice notice);

}  // namespace mokaru::art
