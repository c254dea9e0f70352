// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/art/frame.h"

#include "assets/art/bamboo.h"
#include "assets/art/faces.h"
#include "assets/art/fonts.h"
#include "assets/art/raster.h"
#include "assets/art/wood.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTransform>

#include <stdexcept>

namespace mokaru::art {

namespace {

// Client-area places of the window, shifted to picture coordinates below.
constexpr int LeftPanelWidth = 768;
// 768 + 222 = 990, the full width of the window.
constexpr int RightPanelWidth = 222;
constexpr int PanelHeight = 610;
constexpr int PanelTop = 28;
constexpr int RightPanelLeft = 768;
// One pixel narrower than the right panel, so a whole bar is 989 px long.
constexpr int RightBarWidth = 221;
// The size has to equal BoardWidth by BoardHeight in cloth.h, since the cloth fills this place.
const QRect BoardArea(13, 77, 752, 520);

const QColor Gold(214, 172, 84);
const QColor Caption(246, 230, 188);

// Turns window coordinates into those of the right panel's picture: (777, 72) becomes (9, 44).
QRect inRightPanel(int left, int top, int width, int height)
{
    return {left - RightPanelLeft, top - PanelTop, width, height};
}

void goldFrame(QPainter& p, QRect inner, int gap)
{
    p.setBrush(Qt::NoBrush);
    // The half pixels put the 1 px gold line on pixel centres: with a left edge of 13 and a gap of
    // 3 it runs at 9.5, in the middle of column 9.
    const QRectF outer = QRectF(inner).adjusted(-gap - 0.5, -gap - 0.5, gap - 0.5, gap - 0.5);
    // The dark line is 3 px wide and lies one pixel further in. It goes first so that the gold
    // stays on top where they touch.
    p.setPen(QPen(QColor(20, 10, 6), 3));
    p.drawRect(outer.adjusted(1, 1, -1, -1));
    p.setPen(QPen(Gold, 1));
    p.drawRect(outer);
}

// Where the captions of one language are drawn, and where they lie, so that
// another language's captions can be carried as just those places.
struct Captions {
    // Held by reference, so the words have to outlive this struct.
    const PictureWords& words;
    // When set, caption adds one rectangle here for each caption, in 1x panel coordinates; when
    // null, nothing is recorded.
    std::vector<QRect>* places = nullptr;
};

QFont captionFont(const PictureWords& words, int pixelSize)
{
    // The Japanese serif's full-width glyphs stand taller: a step smaller.
    return words.japanese ? notoSerifJapanese(pixelSize - 2, QFont::Bold) : vollkorn(pixelSize, QFont::Bold);
}

// The largest size up to pixelSize at which the text fits the width.
QFont fittedFont(const PictureWords& words, const QString& text, int width, int pixelSize)
{
    QFont font = captionFont(words, pixelSize);
    // The loop ends at 10 even if the text is still too wide. For Japanese captionFont takes off
    // two more, so the smallest size there is 8.
    while (pixelSize > 10 && QFontMetrics(font).horizontalAdvance(text) > width)
        font = captionFont(words, --pixelSize);
    return font;
}

// The caption in its box, a pixel smaller at a time until it fits the box's
// width less the margin. Its place covers its own words and the English ones,
// with their shadow and soft edges.
void caption(QPainter& p, const Captions& captions, const QRect& box, Qt::Alignment align, QString FrameWords::*caption,
             int pixelSize = 17, int margin = 0)
{
    // The pointer to member picks the same caption out of any language, which lets the English one
    // be measured below.
    const QString& text = captions.words.frame.*caption;
    const QFont font = fittedFont(captions.words, text, box.width() - margin, pixelSize);
    if (captions.places != nullptr) {
        const PictureWords& english = pictureWords().front();
        const QString& englishText = english.frame.*caption;
        // The English words are fitted on their own, as they may come out at another size than the
        // translated ones.
        const QFont englishFont = fittedFont(english, englishText, box.width() - margin, pixelSize);
        const QRect words = QFontMetrics(font).boundingRect(box, static_cast<int>(align), text)
            | QFontMetrics(englishFont).boundingRect(box, static_cast<int>(align), englishText);
        // Two pixels on each side for soft edges, and one more to the right and below for the
        // shadow.
        captions.places->push_back(words.adjusted(-2, -2, 3, 3));
    }
    p.setFont(font);
    p.setPen(QColor(10, 4, 2));
    p.drawText(box.translated(1, 1), align, text);
    p.setPen(Caption);
    p.drawText(box, align, text);
}

void crestOrnament(QPainter& p, QPointF centre, double size)
{
    QTransform t;
    // Emblems are drawn in a box from -50 to 50, so size / 100 makes one size pixels wide: 28
    // gives -14 to 14 around the centre.
    t.translate(centre.x(), centre.y());
    t.scale(size / 100.0, size / 100.0);
    p.setPen(Qt::NoPen);
    p.setBrush(Gold);
    p.drawPath(t.map(crestEmblems()[0].draw()));
}

QImage leftPanel(int scale, const Captions& captions)
{
    QImage panel = lacquerWood(LeftPanelWidth, PanelHeight, 7, scale);
    QPainter p(&panel);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // From here on all places are in 1x units; only the wood was made at the full pixel size.
    p.scale(scale, scale);
    const QRect board = BoardArea.translated(0, -PanelTop);
    goldFrame(p, board, 3);
    // The board starts at 77 - 28 = 49, so the title has the rows 0 to 44 and ends just above the
    // gold frame.
    const QRect title(0, 0, LeftPanelWidth, board.top() - 4);
    crestOrnament(p, QPointF(title.center().x() - 118, title.center().y() + 1), 28);
    crestOrnament(p, QPointF(title.center().x() + 118, title.center().y() + 1), 28);
    // Between the two crests.
    const QRect name(title.center().x() - 102, title.top(), 206, title.height());
    caption(p, captions, name, Qt::AlignCenter, &FrameWords::title, 30, 20);
    return panel;
}

// Captions sit beside the controls the window places over this picture.
QImage rightPanel(int scale, const Captions& captions)
{
    QImage panel = lacquerWood(RightPanelWidth, PanelHeight, 11, scale);
    QPainter p(&panel);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(scale, scale);
    p.setPen(QPen(Gold, 1));
    p.drawLine(QPointF(0.5, 0), QPointF(0.5, PanelHeight));

    const QRect layoutEdit = inRightPanel(941, 39, 33, 26);
    // The box ends 6 px before the control: the edit starts at 941 - 768 = 173, and 4 + 163 = 167.
    // The three captions below are placed the same way.
    caption(p, captions, QRect(4, layoutEdit.top(), layoutEdit.left() - 10, layoutEdit.height()),
            Qt::AlignRight | Qt::AlignVCenter, &FrameWords::bestTimes);
    goldFrame(p, inRightPanel(777, 72, 195, 131), 2);

    const QRect tilesLeft = inRightPanel(906, 210, 65, 26);
    caption(p, captions, QRect(4, tilesLeft.top(), tilesLeft.left() - 10, tilesLeft.height()),
            Qt::AlignRight | Qt::AlignVCenter, &FrameWords::tilesLeft);
    const QRect name = inRightPanel(890, 256, 78, 27);
    caption(p, captions, QRect(4, name.top(), name.left() - 10, name.height()), Qt::AlignRight | Qt::AlignVCenter,
            &FrameWords::player);
    const QRect time = inRightPanel(890, 282, 78, 27);
    caption(p, captions, QRect(4, time.top(), time.left() - 10, time.height()), Qt::AlignRight | Qt::AlignVCenter,
            &FrameWords::timeTaken);

    const QRect chosen = inRightPanel(839, 355, 67, 81);
    caption(p, captions, QRect(2, chosen.top() - 26, RightPanelWidth - 4, 22), Qt::AlignHCenter | Qt::AlignVCenter,
            &FrameWords::selectedTile, 15);
    // The ground goes a pixel beyond the tile and is painted first, because the dark line of the
    // frame covers that rim.
    p.fillRect(chosen.adjusted(-1, -1, 1, 1), QColor(192, 192, 192));
    goldFrame(p, chosen, 2);
    const QRect remaining = inRightPanel(800, 435, 20, 20);
    // QRect::right() is the last column inside, here 32 + 20 - 1 = 51, so the caption starts at 57
    // and has 222 - 57 - 3 = 162 px.
    const int afterCount = remaining.right() + 6;
    caption(p, captions, QRect(afterCount, remaining.top() + 2, RightPanelWidth - afterCount - 3, remaining.height()),
            Qt::AlignLeft | Qt::AlignVCenter, &FrameWords::ofTheseRemaining, 15);
    return panel;
}

}  // namespace

std::vector<FramePicture> framePictures(int scale)
{
    const int barWidth = RightPanelLeft + RightBarWidth;
    // Each bar is drawn in one piece and cut afterwards, so its nodes and streaks run on across
    // the seam. The two seeds differ, so the top and bottom bars do not look alike.
    const QImage top = bambooPole(barWidth, 21, scale);
    const QImage bottom = bambooPole(barWidth, 34, scale);
    // The cuts are in pixels of the finished picture, hence the scale.
    const QRect leftBar(0, 0, RightPanelLeft * scale, BambooHeight * scale);
    const QRect rightBar(RightPanelLeft * scale, 0, RightBarWidth * scale, BambooHeight * scale);
    auto named = [scale](const char* fileName) { return scaledFileName(QLatin1String(fileName), scale); };
    const Captions english{pictureWords().front()};
    return {
        {named("panel_left_1024.png"), leftPanel(scale, english)},
        {named("panel_right_1024.png"), rightPanel(scale, english)},
        {named("topbambooleft1024.png"), top.copy(leftBar)},
        {named("topbambooright1024.png"), top.copy(rightBar)},
        {named("botbambooleft1024.png"), bottom.copy(leftBar)},
        {named("botbambooright1024.png"), bottom.copy(rightBar)},
    };
}

// Only the two panels carry words, so the bamboo bars have no translated pictures.
std::vector<FramePicture> translatedFramePictures(int scale, const PictureWords& words)
{
    // The panel in that language, kept only where its captions or the English ones lie.
    auto captionsOnly = [scale, &words](const char* fileName, auto drawPanel) {
        std::vector<QRect> places;
        // Drawing the panel also fills places, which the loop below depends on.
        const QImage panel = drawPanel(scale, Captions{words, &places});
        QImage layer = newCanvas(panel.width(), panel.height());
        QPainter p(&layer);
        // Source replaces pixels instead of blending them, so the layer holds the panel's own
        // pixels even where two places overlap.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& place : places) {
            // The places are in 1x units while both images are in full pixels. At scale 2 a place
            // 163 by 26 becomes 326 by 52.
            const QRect pixels(place.topLeft() * scale, place.size() * scale);
            p.drawImage(pixels, panel, pixels);
        }
        // The painter has to let go of the layer before it is drawn from and given its text.
        p.end();
        // Over the English panel the layer must show exactly the panel in that
        // language: no English word may peek out beside a caption.
        QImage composed
            = drawPanel(scale, Captions{pictureWords().front()}).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // The temporary painter ends with this statement, so composed is finished when it is
        // compared.
        QPainter(&composed).drawImage(0, 0, layer);
        // QImage counts images of different formats as unequal, so both sides are brought to the
        // same one.
        if (composed != panel.convertToFormat(QImage::Format_ARGB32_Premultiplied))
            throw std::runtime_error("the " + words.language.toStdString() + " captions of " + fileName
                                     + " leave other pixels of the English panel showing");
        const QString english = scaledFileName(QLatin1String(fileName), scale);
        // Names the English picture this layer belongs over, with the four characters of the
        // extension taken off.
        layer.setText(QStringLiteral("under"), english.chopped(4));
        return FramePicture{scaledFileName(languageFileName(QLatin1String(fileName), words.language), scale), layer};
    };
    // Both panel functions share one signature, so the same lambda can draw either of them in
    // either language.
    return {captionsOnly("panel_left_1024.png", leftPanel), captionsOnly("panel_right_1024.png", rightPanel)};
}

}  // namespace mokaru::art
