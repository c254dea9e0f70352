// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDir>
#include <QImage>
#include <QString>

namespace mokaru::art {

// The whole window as the game composes it, from the written pictures: frame, cloth,
// a deal of the first layout with one tile selected, and stand-ins for the side controls.
// The cloth is the picture file of that name in `pictures`.
QImage boardMock(const QDir& pictures, const QImage& tileSet, bool showWinNotice,
                 const QString& clothName = QStringLiteral("redcloth1024.png"));

}  // namespace mokaru::art
