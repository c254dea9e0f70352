#include "tiles/window/window_picture.h"

namespace {

QImage carried(const QString& name) { return QImage(QStringLiteral(":/pictures/%1.png").arg(name)); }

}  // namespace

namespace mokaru::tiles {

QImage windowPicture(const char* name) { return carried(QLatin1String(name)); }

int pictureScale(qreal devicePixelRatio) { return devicePixelRatio > 1 ? 2 : 1; }

QImage windowPicture(const char* name, qreal devicePixelRatio)
{
    const QString base = QLatin1String(name);
    if (pictureScale(devicePixelRatio) == 2) {
        QImage sharp = carried(base + QStringLiteral("@2x"));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2);
            return sharp;
        }
    }
    return carried(base);
}

const QImage& ShownPicture::forRatio(qreal devicePixelRatio) const
{
    const int scale = pictureScale(devicePixelRatio);
    if (scale != scale_) {
        picture_ = windowPicture(name_.toLatin1().constData(), devicePixelRatio);
        scale_ = scale;
    }
    return picture_;
}

QSize ShownPicture::size(qreal devicePixelRatio) const
{
    return forRatio(devicePixelRatio).deviceIndependentSize().toSize();
}

std::vector<FramePiece> windowFrame(qreal devicePixelRatio, QRect board)
{
    const QImage leftPanel = windowPicture("panel_left_1024", devicePixelRatio);
    const QPoint leftPanelPlace(0, 28);
    const qreal scale = leftPanel.devicePixelRatio();
    std::vector<FramePiece> frame;
    // Above, left of, right of and below the board, in the window's pixels.
    const QRect panel(leftPanelPlace, leftPanel.deviceIndependentSize().toSize());
    const QRect bands[] = {
        QRect(panel.topLeft(), QPoint(panel.right(), board.top() - 1)),
        QRect(QPoint(panel.left(), board.top()), QPoint(board.left() - 1, board.bottom())),
        QRect(QPoint(board.right() + 1, board.top()), QPoint(panel.right(), board.bottom())),
        QRect(QPoint(panel.left(), board.bottom() + 1), panel.bottomRight()),
    };
    for (const QRect& band : bands) {
        const QRect inPanel = band.intersected(panel).translated(-leftPanelPlace);
        if (inPanel.isEmpty())
            continue;
        const QRect pixels(inPanel.topLeft() * scale, inPanel.size() * scale);
        QImage piece = leftPanel.copy(pixels);
        piece.setDevicePixelRatio(scale);
        frame.push_back({piece, leftPanelPlace + inPanel.topLeft()});
    }
    frame.push_back({windowPicture("panel_right_1024", devicePixelRatio), {768, 28}});
    frame.push_back({windowPicture("topbambooleft1024", devicePixelRatio), {0, 0}});
    frame.push_back({windowPicture("topbambooright1024", devicePixelRatio), {768, 0}});
    frame.push_back({windowPicture("botbambooleft1024", devicePixelRatio), {0, 609}});
    frame.push_back({windowPicture("botbambooright1024", devicePixelRatio), {768, 609}});
    return frame;
}

}  // namespace mokaru::tiles
