/*
 * Draws the test pattern of a screen, with target brackets and zone numbers, into an off-screen
 * image that paintEvent copies to the window. The slots turn zones into pending marks and numbers,
 * refreshImage draws and empties those queues, and update asks for the repaint. Brackets in
 * targetMarks and numbers in zoneNumbers outlive that pass: a timer clears the image and draws
 * them anew at each tick, which makes the brackets blink. Hint, message and loading animation are
 * child labels lying over the image, so wiping it does not affect them.
 */
#include "SeamDataWidget.h"

#include "AdjustRectZone.h"
#include "SeamAdjustDataModel.h"
#include "SeamDataPreviewer.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QPen>
#include <QTimerEvent>

#include <cmath>

namespace {
// Taken off the window's width for a message; centring then leaves 30 pixels free on either side.
constexpr int MessageMargin = 60;
// A message is shown only when more than this many pixels remain above it, so 60 is the smallest
// gap that passes.
constexpr int MinimumTopRoom = 59;
// If the window is smaller than this in either direction, the constructor hides the hint and
// setHintVisible ignores requests to show it.
constexpr int HintMinWidth = 320;
constexpr int HintMinHeight = 55;

QPen markPen(const QColor& colour)
{
    // Width 0 makes a cosmetic pen, which draws one pixel wide whatever the painter's scale.
    return QPen(QBrush(colour), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}
} // namespace

SeamDataWidget::SeamDataWidget(SeamDataPreviewer* previewer, QWidget* parent)
    : QWidget(parent)
    , previewer(previewer)
{
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    setPalette(QPalette(QColor(200, 200, 200)));
    // A tool window without frame that stays above the desktop's others.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Read here for the window, the image and the labels alike, so the previewer must know its
    // rectangle before this runs. Without a previewer the window is 128 × 128 at (0, 0).
    const QRect rect = previewer ? previewer->getAdjustWidgetRect() : QRect(0, 0, 128, 128);
    move(rect.topLeft());
    resize(rect.size());

    // Held by a raw pointer: resetImage deletes and replaces it, and the destructor deletes the
    // last one.
    m_pSeamDataImage = new QImage(rect.size(), QImage::Format_RGB32);
    m_pSeamDataImage->fill(QColor(200, 200, 200));

    hintLabel = new QLabel(hintText(), this);
    hintLabel->setAttribute(Qt::WA_TranslucentBackground);
    hintLabel->setStyleSheet(QStringLiteral("color:black;font:SimSun Arial;"));
    hintLabel->move(5, 5);
    hintLabel->adjustSize();
    if (rect.width() < HintMinWidth || rect.height() < HintMinHeight) {
        hintLabel->hide();
        hintAllowed = false;
        hintShown = false;
    }

    messageLabel = new QLabel(this);
    messageLabel->setAttribute(Qt::WA_TranslucentBackground);
    messageLabel->setStyleSheet(QStringLiteral("color:rgb(0,127,255);font:SimSun Arial;"));
    messageLabel->move(rect.width() / 2, rect.height() / 2);
    messageLabel->hide();

    loadingLabel = new QLabel(this);
    loadingLabel->setFixedSize(loadingSize, loadingSize);
    loadingMovie = new QMovie(QStringLiteral(":/Resource/Image/Seam/seamLoading.gif"), QByteArray(), this);
    loadingLabel->setMovie(loadingMovie);
    // Started while the label is still hidden, so setLoadingVisible only has to show the label.
    loadingMovie->start();
    loadingLabel->move(rect.width() / 2 - 1, rect.height() / 2 - 1);
    loadingLabel->hide();
}

SeamDataWidget::~SeamDataWidget()
{
    blinkTimer.stop();
    delete m_pSeamDataImage;
}

QSize SeamDataWidget::sizeHint() const
{
    return previewer ? previewer->getAdjustWidgetRect().size() : QWidget::sizeHint();
}

// Joined from pieces that are translated one by one. The label keeps the finished text, so it has
// to be built again after a language change, which updateLanguage does.
QString SeamDataWidget::hintText()
{
    return tr("[SHIFT+F1]:") + tr("显示") + QStringLiteral("/") + tr("隐藏提示") + QStringLiteral("\n")
           + tr("[SHIFT+E]:") + tr("扩屏模式") + QStringLiteral("/") + tr("复制模式") + QStringLiteral("\n")
           + tr("[SHIFT+H]:") + tr("显示") + QStringLiteral("/") + tr("隐藏打屏窗口");
}

void SeamDataWidget::updateLanguage()
{
    hintLabel->setText(hintText());
    hintLabel->adjustSize();
}

// Packs a bracket's four lines as pairs of points: strokes at 0 to 3, ticks at 6 to 9. Indices 4
// and 5 are not filled here and markLine skips them; the two functions must keep the same layout.
SeamTargetMark SeamDataWidget::makeMark(const QLineF& startStroke, const QLineF& endStroke, const QLineF& startTick,
                                        const QLineF& endTick, bool drawn)
{
    SeamTargetMark mark;
    mark.points[0] = startStroke.p1();
    mark.points[1] = startStroke.p2();
    mark.points[2] = endStroke.p1();
    mark.points[3] = endStroke.p2();
    mark.points[6] = startTick.p1();
    mark.points[7] = startTick.p2();
    mark.points[8] = endTick.p1();
    mark.points[9] = endTick.p2();
    mark.flag = drawn;
    return mark;
}

QLineF SeamDataWidget::markLine(const SeamTargetMark& mark, int which)
{
    static const int firstPoint[4] = {0, 2, 6, 8};
    const int p = firstPoint[qBound(0, which, 3)];
    return QLineF(mark.points[p], mark.points[p + 1]);
}

QColor SeamDataWidget::getScreenColor(int id) const
{
    // The gray level is the brightness of the lit channels: green at level 100 gives (0, 100, 0).
    // An id that is not white, green or blue gives red.
    const int g = m_grayLevel;
    switch (id) {
    case Qt::white:
        return QColor(g, g, g);
    case Qt::green:
        return QColor(0, g, 0);
    case Qt::blue:
        return QColor(0, 0, g);
    default:
        return QColor(g, 0, 0);
    }
}

void SeamDataWidget::applyPalette()
{
    setPalette(QPalette(getScreenColor(colorId)));
}

void SeamDataWidget::setGrayLevel(int level)
{
    // Clamped because QColor accepts only 0 to 255 per channel; 300 becomes 255.
    m_grayLevel = qBound(0, level, 255);
    applyPalette();
    resetImage();
}

void SeamDataWidget::setScreenColor(int id)
{
    // Must be set before the calls below, which take the background colour from it.
    colorId = id;
    applyPalette();
    resetImage();
    if (!previewer)
        return;
    // The image has just been wiped, so whatever is switched on has to be requested again through
    // the previewer, which knows the zones.
    if (previewer->isNumberShown())
        previewer->showAllRectZoneNumber(true);
    if (previewer->isDashLineShown())
        previewer->resendAllTarget();
}

// Converts a zone from screen to window coordinates. Right and bottom are the last pixels inside
// the zone: with the origin at x = 64, a zone at x = 128 and 64 wide gets left 64 and right 127.
SeamDataWidget::ZoneBox SeamDataWidget::zoneBox(const AdjustRectZone* zone) const
{
    const QPoint origin = previewer ? previewer->getCabinetOrigin() : QPoint();
    const QPoint pos = zone->getPosInScreen();
    const QSize size = zone->getSize();
    const int left = pos.x() - origin.x();
    const int top = pos.y() - origin.y();
    return {left, top, left + size.width() - 1, top + size.height() - 1};
}

// Queues brackets in pendingMarks; refreshImage draws them. With drawn set, the zone's whole
// target list is used and type, start and end are ignored; an empty list gives false. Without it,
// the pair -1, -1 means the whole list, and any other range means just that one seam. An empty
// list then falls back to one mark made from the arguments.
bool SeamDataWidget::addTargetMarks(AdjustRectZone* zone, SeamAdjustDataInLine::SeamType type, int start, int end,
                                    bool drawn)
{
    if (!zone)
        return false;
    const ZoneBox box = zoneBox(zone);
    QList<SeamAdjustDataInLine*> lines;
    if (drawn || (start == -1 && end == -1))
        lines = zone->getTargetSeamList();
    // Its address may go into lines, so it has to live until the loop below is done, and the
    // pointer must not be kept.
    SeamAdjustDataInLine temporary(type, start, end, 1.0f);
    if (lines.isEmpty()) {
        if (drawn)
            return false;
        lines << &temporary;
    }
    for (const SeamAdjustDataInLine* line : qAsConst(lines)) {
        const bool vertical = line->Type == SeamAdjustDataInLine::LeftBorder
            || line->Type == SeamAdjustDataInLine::RightBorder;
        // Indices start one pixel past the corner, downwards for left and right borders and across
        // for the others.
        const double a = (vertical ? box.top : box.left) + 1 + line->StartIndex;
        const double b = (vertical ? box.top : box.left) + 1 + line->EndIndex;
        const double L = box.left, T = box.top, R = box.right, B = box.bottom;
        switch (line->Type) {
        case SeamAdjustDataInLine::LeftBorder:
            // For a zone at (0, 0) and indices 0 to 61, a is 1 and b is 62. The strokes run at x =
            // 3 from y = 4 to 10 and from 53 to 59, with ticks at y = 4 and y = 59 reaching out to
            // x = 1.
            pendingMarks << makeMark({L + 3, a + 3, L + 3, a + 9}, {L + 3, b - 9, L + 3, b - 3},
                                     {L + 1, a + 3, L + 3, a + 3}, {L + 1, b - 3, L + 3, b - 3}, drawn);
            break;
        case SeamAdjustDataInLine::TopBorder:
            pendingMarks << makeMark({a + 3, T + 3, a + 9, T + 3}, {b - 9, T + 3, b - 3, T + 3},
                                     {a + 3, T + 1, a + 3, T + 3}, {b - 3, T + 1, b - 3, T + 3}, drawn);
            break;
        case SeamAdjustDataInLine::RightBorder:
            pendingMarks << makeMark({R - 3, a + 3, R - 3, a + 9}, {R - 3, b - 9, R - 3, b - 3},
                                     {R - 3, a + 3, R - 1, a + 3}, {R - 1, b - 3, R - 3, b - 3}, drawn);
            break;
        case SeamAdjustDataInLine::BottomBorder:
            pendingMarks << makeMark({a + 3, B - 3, a + 9, B - 3}, {b - 9, B - 3, b - 3, B - 3},
                                     {a + 3, B - 3, a + 3, B - 1}, {b - 3, B - 1, b - 3, B - 3}, drawn);
            break;
        default:
            break; // corners carry no bracket
        }
    }
    return true;
}

// Queues one record per adjust seam of the zone. The result is false for a null zone or one
// without adjust seams, which lets slot_adjustDataChanged skip the repaint.
bool SeamDataWidget::addAdjustPreview(AdjustRectZone* zone, bool changed)
{
    const QList<SeamAdjustDataInLine*> lines = zone ? zone->getAdjustSeamList() : QList<SeamAdjustDataInLine*>();
    if (lines.isEmpty())
        return false;
    const ZoneBox box = zoneBox(zone);
    for (const SeamAdjustDataInLine* line : lines) {
        const bool vertical = line->Type == SeamAdjustDataInLine::LeftBorder
            || line->Type == SeamAdjustDataInLine::RightBorder;
        const int a = (vertical ? box.top : box.left) + 1 + line->StartIndex;
        const int b = (vertical ? box.top : box.left) + 1 + line->EndIndex;
        // Both indices are inclusive: 0 to 61 makes 62 pixels. The rectangle uses this count,
        // while the line uses the end positions a and b.
        const int n = line->EndIndex - line->StartIndex + 1;
        SeamAdjustPreview preview;
        preview.adjustValue = line->AdjustValue;
        preview.changed = changed;
        switch (line->Type) {
        case SeamAdjustDataInLine::LeftBorder:
            preview.rect = QRectF(box.left, a, 1, n);
            preview.line = QLine(box.left, a, box.left, b);
            break;
        case SeamAdjustDataInLine::TopBorder:
            preview.rect = QRectF(a, box.top, n, 1);
            preview.line = QLine(a, box.top, b, box.top);
            break;
        case SeamAdjustDataInLine::RightBorder:
            preview.rect = QRectF(box.right, a, 1, n);
            preview.line = QLine(box.right, a, box.right, b);
            break;
        case SeamAdjustDataInLine::BottomBorder:
            preview.rect = QRectF(a, box.bottom, n, 1);
            preview.line = QLine(a, box.bottom, b, box.bottom);
            break;
        case SeamAdjustDataInLine::LeftTopPos:
            preview.rect = QRectF(box.left, box.top, 1, 1);
            preview.line = QLine(box.left, box.top, box.left, box.top);
            break;
        case SeamAdjustDataInLine::RightTopPos:
            preview.rect = QRectF(box.right, box.top, 1, 1);
            preview.line = QLine(box.right, box.top, box.right, box.top);
            break;
        case SeamAdjustDataInLine::LeftBottomPos:
            preview.rect = QRectF(box.left, box.bottom, 1, 1);
            preview.line = QLine(box.left, box.bottom, box.left, box.bottom);
            break;
        case SeamAdjustDataInLine::RightBottomPos:
            preview.rect = QRectF(box.right, box.bottom, 1, 1);
            preview.line = QLine(box.right, box.bottom, box.right, box.bottom);
            break;
        }
        adjustPreviews << preview;
    }
    return true;
}

// With shown false the mark is an order to blank the number's area, not an empty entry.
RectZoneNumberMark SeamDataWidget::numberMark(const AdjustRectZone* zone, bool shown) const
{
    const ZoneBox box = zoneBox(zone);
    return {zone->getRectNum(), QRectF(box.left, box.top, zone->getWidth(), zone->getHeight()), shown};
}

void SeamDataWidget::drawMark(QPainter& painter, const SeamTargetMark& mark, const QColor& colour)
{
    painter.setPen(markPen(colour));
    for (int i = 0; i < 4; ++i)
        painter.drawLine(markLine(mark, i));
}

void SeamDataWidget::drawNumbers(QPainter& painter, const QVector<RectZoneNumberMark>& numbers)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor screen = getScreenColor(colorId);
    for (const RectZoneNumberMark& number : numbers) {
        if (number.shown) {
            painter.setPen(Qt::black);
            // With more than four rows or columns, numbers are drawn only 6 pixels high. The font
            // stays set on the painter for the numbers that follow.
            if (previewer && (previewer->maxSplitColumns > 4 || previewer->maxSplitRows > 4)) {
                QFont font;
                font.setPixelSize(6);
                painter.setFont(font);
            }
            painter.drawText(number.rect, Qt::AlignCenter, number.text);
        } else {
            // Hides a number by filling the zone's inside with the background colour. The inset
            // spares the brackets: in a zone 64 wide at x = 0, the box with its outline covers
            // about 4 to 59.5, while the bracket strokes stand at 3 and 60.
            painter.setPen(screen);
            painter.setBrush(QBrush(screen));
            const QRectF r = number.rect;
            painter.drawRect(QRectF(r.x() + 4.5, r.y() + 4.5, r.width() - 9.5, r.height() - 9.5));
        }
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
}

// Draws the queued marks and numbers onto the existing image and empties the queues. It changes
// only the image, so callers follow it with update(). Code that needs pendingMarks, such as the
// slots that maintain targetMarks, must read it before this call.
void SeamDataWidget::refreshImage()
{
    if (!m_pSeamDataImage) {
        qWarning("m_pSeamDataImage error.");
        return;
    }
    QPainter painter(m_pSeamDataImage);
    // Nothing is drawn from the adjust records: the LED screen shows the
    // corrected seam itself.
    adjustPreviews.clear();
    if (!pendingMarks.isEmpty()) {
        const QColor screen = getScreenColor(colorId);
        // A mark without its flag is drawn in the background colour, which wipes the bracket at
        // the same place.
        for (const SeamTargetMark& mark : qAsConst(pendingMarks))
            drawMark(painter, mark, mark.flag ? QColor(Qt::black) : screen);
        pendingMarks.clear();
        // Gives the new marks a full interval before the first tick redraws the image.
        blinkTimer.start(BlinkMs, this);
    }
    if (!pendingNumbers.isEmpty()) {
        drawNumbers(painter, pendingNumbers);
        pendingNumbers.clear();
    }
}

// Replaces the image with one of the window's current size, filled with the background colour. It
// deletes the old image, so no painter may be open on it.
void SeamDataWidget::resetImage()
{
    delete m_pSeamDataImage;
    m_pSeamDataImage = new QImage(size(), QImage::Format_RGB32);
    m_pSeamDataImage->fill(getScreenColor(colorId));
}

void SeamDataWidget::drawTargetMarks(QPainter& painter)
{
    blinkTimer.stop();
    const QColor screen = getScreenColor(colorId);
    // In the dark half of the blink, brackets are drawn in the background colour and so vanish.
    for (const SeamTargetMark& mark : qAsConst(targetMarks))
        drawMark(painter, mark, mark.flag && blinkOn ? QColor(Qt::black) : screen);
    // Started again after drawing, so each tick arranges the next one and a full interval lies
    // between them.
    blinkTimer.start(BlinkMs, this);
}

void SeamDataWidget::blinkTick()
{
    // Comes before the painter is opened because it deletes the image the painter would draw on.
    resetImage();
    blinkOn = !blinkOn;
    QPainter painter(m_pSeamDataImage);
    drawTargetMarks(painter);
    drawNumbers(painter, zoneNumbers);
    painter.end();
    update();
}

void SeamDataWidget::timerEvent(QTimerEvent* event)
{
    // Timers other than the blink timer belong to the base class and are passed on.
    if (event->timerId() != blinkTimer.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    blinkTick();
}

void SeamDataWidget::paintEvent(QPaintEvent*)
{
    if (!m_pSeamDataImage)
        return;
    QPainter painter(this);
    // Copied without scaling, so that one-pixel marks stay one pixel wide.
    painter.drawImage(QPoint(0, 0), *m_pSeamDataImage, QRect(0, 0, width(), height()), Qt::ThresholdDither);
}

// Sizes the message for the window and places it in the middle, below the loading animation if
// that is on. A blank text changes nothing; if there is not enough room, the labels are hidden
// instead of being cut off.
void SeamDataWidget::showMessage(const QString& text)
{
    if (text.trimmed().isEmpty())
        return;
    QFont font(QStringLiteral("SimSun Arial"));
    font.setPointSize(12);
    const QFontMetrics metrics(font);
    const int textWidth = metrics.horizontalAdvance(text);
    const int lineHeight = metrics.height();
    const int avail = width() - MessageMargin;
    if (avail <= 0) {
        loadingLabel->hide();
        messageLabel->hide();
        return;
    }
    // Estimates the wrapped lines from the width of the unwrapped text. In a window 512 wide, 452
    // pixels are available, and a text of 1000 pixels gives 2.2, rounded up to 3 lines. The
    // division is done in double because an integer one would drop the started line.
    const int lines = textWidth <= avail ? 1 : int(std::ceil(double(textWidth) / avail));
    const int msgHeight = lines * lineHeight;
    messageLabel->setFont(font);
    messageLabel->setFixedSize(avail, msgHeight);
    messageLabel->setWordWrap(true);
    messageLabel->setText(text);
    messageLabel->setAlignment(Qt::AlignCenter);
    // isHidden tells whether the label itself was hidden, so this also works while the whole
    // window is not on screen.
    if (!loadingLabel->isHidden()) {
        const int total = msgHeight + loadingSize + loadingGap;
        if (avail > width() || total > height() || (height() - total) / 2 <= MinimumTopRoom) {
            // Message and animation are hidden together. A later message then finds the animation
            // hidden and is placed alone, until setLoadingVisible shows it again.
            loadingLabel->hide();
            messageLabel->hide();
            return;
        }
        const int left = (width() - avail) / 2;
        const int top = (height() - total) / 2;
        loadingLabel->move(left + (avail - loadingSize) / 2 - 15, top);
        messageLabel->move(left, top + loadingSize + loadingGap);
        loadingLabel->show();
        messageLabel->show();
        return;
    }
    placeMessage(avail, msgHeight);
}

void SeamDataWidget::placeMessage(int avail, int msgHeight)
{
    // The halved gap is an integer: a message 16 high needs a window of at least 136, since a
    // height of 135 gives 119 / 2 = 59 and is refused.
    if (avail > width() || msgHeight > height() || (height() - msgHeight) / 2 <= MinimumTopRoom) {
        messageLabel->hide();
        return;
    }
    messageLabel->move((width() - avail) / 2, (height() - msgHeight) / 2);
    messageLabel->show();
}

void SeamDataWidget::setMessageVisible(bool visible)
{
    messageLabel->setVisible(visible);
}

void SeamDataWidget::setLoadingVisible(bool visible)
{
    // Does not move the label. Call it before showMessage, which then places the animation and the
    // text as one block.
    loadingLabel->setVisible(visible);
}

void SeamDataWidget::setMessageColor(const QColor& color)
{
    // A style sheet is replaced as a whole, so the font has to be repeated here. name() gives the
    // form #rrggbb, which drops any transparency.
    messageLabel->setStyleSheet(QStringLiteral("color:") + color.name() + QStringLiteral(";font: SimSun Arial;"));
}

void SeamDataWidget::setHintVisible(bool show)
{
    // The constructor found the window too small for the hint, so the request is dropped and the
    // stored state stays off.
    if (!hintAllowed) {
        hintShown = false;
        return;
    }
    hintShown = show;
    hintLabel->setVisible(show);
}

void SeamDataWidget::showAllRectZoneNumber(const QList<AdjustRectZone*>& zones, bool show)
{
    // zoneNumbers is what each blink tick draws again, pendingNumbers what is drawn once now. Both
    // get the same marks, so the picture does not change at the next tick.
    zoneNumbers.clear();
    for (const AdjustRectZone* zone : zones) {
        const RectZoneNumberMark mark = numberMark(zone, show);
        zoneNumbers << mark;
        pendingNumbers << mark;
    }
    // One refresh for all zones, not one per zone.
    refreshImage();
    update();
}

bool SeamDataWidget::cancelAllTarget(const QList<AdjustRectZone*>& zones)
{
    // Emptied so that the next tick does not bring the brackets back. The loop paints over those
    // still in the image, for which the zones must still hold their target seams.
    targetMarks.clear();
    for (AdjustRectZone* zone : zones)
        addTargetMarks(zone, SeamAdjustDataInLine::LeftBorder, -1, -1, false);
    refreshImage();
    update();
    return true;
}

bool SeamDataWidget::resetAllSeamData(const QList<AdjustRectZone*>& zones)
{
    for (AdjustRectZone* zone : zones)
        addAdjustPreview(zone, false);
    refreshImage();
    update();
    return true;
}

bool SeamDataWidget::resetAll(const QList<AdjustRectZone*>& zones)
{
    // Does the work of cancelAllTarget and resetAllSeamData and blanks the numbers too, with a
    // single refresh at the end.
    targetMarks.clear();
    for (AdjustRectZone* zone : zones) {
        addTargetMarks(zone, SeamAdjustDataInLine::LeftBorder, -1, -1, false);
        addAdjustPreview(zone, false);
        pendingNumbers << numberMark(zone, false);
    }
    refreshImage();
    update();
    return true;
}

void SeamDataWidget::slot_seamSetTarget(QObject*, AdjustRectZone* zone, SeamAdjustDataInLine::SeamType type,
                                        int start, int end)
{
    // False for a null zone or one without target seams; there is nothing to draw or remember
    // then.
    if (!addTargetMarks(zone, type, start, end, true))
        return;
    for (const SeamTargetMark& mark : qAsConst(pendingMarks))
        if (!targetMarks.contains(mark))
            targetMarks << mark;
    refreshImage();
    update();
}

void SeamDataWidget::slot_seamCancelTarget(QObject*, AdjustRectZone* zone, SeamAdjustDataInLine::SeamType type,
                                           int start, int end)
{
    const bool ok = addTargetMarks(zone, type, start, end, false);
    // Has to run before refreshImage empties the queue. The queued marks carry a false flag and
    // the stored ones a true flag, so the lookup depends on the equality of SeamTargetMark leaving
    // the flag out.
    for (const SeamTargetMark& mark : qAsConst(pendingMarks)) {
        const int index = targetMarks.indexOf(mark);
        if (index >= 0)
            targetMarks.remove(index);
    }
    if (ok) {
        refreshImage();
        update();
    }
}

void SeamDataWidget::slot_adjustDataChanged(QObject*, AdjustRectZone* zone)
{
    // The record that this queues is discarded in refreshImage without being drawn.
    if (addAdjustPreview(zone, true)) {
        refreshImage();
        update();
    }
}

void SeamDataWidget::slot_showAdjustRectZoneNumber(QObject*, AdjustRectZone* zone, bool show)
{
    if (!zone)
        return;
    pendingNumbers << numberMark(zone, show);
    refreshImage();
    update();
}

// The zone must still exist and hold its target seams, because its box and its list are read here
// to find what has to be wiped.
void SeamDataWidget::slot_rectZoneRemoved(QObject*, AdjustRectZone* zone)
{
    if (!zone)
        return;
    addTargetMarks(zone, SeamAdjustDataInLine::LeftBorder, -1, -1, false);
    for (const SeamTargetMark& mark : qAsConst(pendingMarks)) {
        const int index = targetMarks.indexOf(mark);
        if (index >= 0)
            targetMarks.remove(index);
    }
    addAdjustPreview(zone, false);
    pendingNumbers << numberMark(zone, false);
    refreshImage();
    update();
}

void SeamDataWidget::slot_RectZoneAdded(QObject*, QList<AdjustRectZone*> zones)
{
    const bool marks = previewer && previewer->isDashLineShown();
    const bool numbers = previewer && previewer->isNumberShown();
    for (AdjustRectZone* zone : qAsConst(zones)) {
        // With brackets switched off, the false flag makes this paint the area in the background
        // colour, just as the number mark below does for numbers.
        addTargetMarks(zone, SeamAdjustDataInLine::LeftBorder, -1, -1, marks);
        pendingNumbers << numberMark(zone, numbers);
    }
    refreshImage();
    update();
}

void SeamDataWidget::slot_rectZoneRemovedAll(QObject* sender)
{
    // The zones come from the model, so the signal has to arrive while the list still holds them.
    // A sender of another type, or a null one, is ignored.
    if (auto* model = qobject_cast<SeamAdjustDataModel*>(sender))
        resetAll(model->getRectZoneList());
}
