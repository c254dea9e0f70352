#include "tiles/window/window_picture.h"

#include <QString>

namespace mokaru::tiles {

QImage windowPicture(const char* name)
{
    return QImage(QStringLiteral(":/pictures/%1.png").arg(QLatin1String(name)));
}

}  // namespace mokaru::tiles
