/*
 * Shows a cabinet as a tool button with an outline in the cabinet's proportions, and turns mouse
 * actions into signals and drags. The button type fixed at construction selects the style sheet
 * and whether paintEvent adds the outline. A left press stores the position from which
 * mouseMoveEvent measures a drag, and sets the flag that mouseReleaseEvent needs before it emits.
 * For cabinet buttons m_drawCount decides what a release reports: the stored m_cabinet, or the
 * separate descriptive fields. Slots run inside the press and release handlers and may delete the
 * button, so both check a QPointer before touching members again.
 */
#include "CabinetButton.h"
#include "ElidedCaption.h"

#include "DefineCommonData.h"

#include <QCursor>
#include <QDrag>
#include <QFontMetrics>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace {

// Writer and reader of the cabinet drag share this name, and a drop is recognised by it.
const char kCabinetMimeFormat[] = "CabinetInfo";
const char kImageDir[] = ":/Resource/Images/globalResource/";

// Tool tips take their look from the style sheet of the widget they belong to, so this rule is
// appended to the cabinet sheet.
QString toolTipStyle()
{
    return "QToolTip{background-color:rgb(54,56,63);color:rgb(226,226,226);font:" + DefineCommonData::getNormalFont()
        + ";border:1px solid rgb(30,30,34);}";
}

QString image(const char* file)
{
    return QLatin1String(kImageDir) + QLatin1String(file);
}

} // namespace

// The type has to be stored before createButtonByType runs, and no setter shown here changes it
// later.
CabinetButton::CabinetButton(QWidget* parent, ButtonType type)
    : QToolButton(parent)
    , m_buttonType(type)
{
    setAutoFillBackground(false);
    m_fullText = QString("");
    createButtonByType(type);
}

// Fits the cabinet's proportions into the button area above the caption strip and centres it
// there. The longer side gets the length m and the shorter one follows from the ratio. A 100 x 120
// button with a strip of 20 and a 128 x 256 cabinet gives m = 70 and a 35 x 70 shape at (32, 15).
QRect CabinetButton::cabinetShapeRect(const QSize& buttonSize, int stripHeight,
                                      int cabinetWidth, int cabinetHeight)
{
    const int h = buttonSize.height() - stripHeight;
    const int w = buttonSize.width();
    // Large cabinets get a larger share of the button, in steps of 448 pixels.
    const int q = (std::max(cabinetWidth, stripHeight) - 64) / 448;
    const double factor = 0.7 + 0.3 * q;
    const double m = std::min(h, w) * factor;
    // Guards the division against a height of zero or less, as this function can be called with
    // sizes that were never clamped.
    const double ratio = double(cabinetWidth) / double(std::max(cabinetHeight, 1));
    if (ratio < 1.0) {
        return QRect(int(std::trunc((w - ratio * m) / 2.0)), int(std::trunc((h - m) / 2.0)),
                     int(std::trunc(ratio * m)), int(std::trunc(m)));
    }
    return QRect(int(std::trunc((w - m) / 2.0)), int(std::trunc((h - m / ratio) / 2.0)),
                 int(std::trunc(m)), int(std::trunc(m / ratio)));
}

// The caller owns the returned object until it passes it to a drag.
QMimeData* CabinetButton::createCabinetMimeData(const StructCabinet& cabinet)
{
    auto* mimeData = new QMimeData;
    mimeData->setData(QLatin1String(kCabinetMimeFormat), StructCabinet::encodeCabinetInfo(cabinet));
    return mimeData;
}

// Returns false without touching the output when the data is null or lacks the cabinet format;
// otherwise the decoder's result is passed on.
bool CabinetButton::readCabinetMimeData(const QMimeData* mimeData, StructCabinet* cabinet)
{
    if (!mimeData || !mimeData->hasFormat(QLatin1String(kCabinetMimeFormat))) {
        return false;
    }
    return StructCabinet::decodeCabinetInfo(mimeData->data(QLatin1String(kCabinetMimeFormat)), cabinet);
}

// Sent next to plain text, so a drop target can tell a preset slot from any other dragged text.
QString CabinetButton::krelaySlotMimeFormat()
{
    return QStringLiteral("application/x-tessmate-krelay-slot");
}

// Keeps the full text aside and gives the base class a version shortened to the current width. The
// tool tip shows the full text only when it does not fit, and is cleared otherwise.
void CabinetButton::setText(const QString& text)
{
    m_fullText = text;
    const QFontMetrics metrics(font());
    setToolTip(metrics.horizontalAdvance(text) > width() ? text : QString());
    QToolButton::setText(elidedCaption(metrics, text, width()));
}

// Returns the unshortened text. The base class function is not virtual, so a call through a
// QToolButton or QAbstractButton pointer yields the shortened caption instead.
QString CabinetButton::text() const
{
    return m_fullText;
}

// Keeps sides within 1 to 65536, so the ratio in cabinetShapeRect is always positive: 0 becomes 1,
// and 70000 becomes 65536.
int CabinetButton::clampCabinetSide(int value)
{
    if (value <= 0) {
        return 1;
    }
    return std::min(value, 65536);
}

void CabinetButton::setCabinetSize(int width, int height)
{
    // The tip is built from the name stored at this moment, so the name has to be set before the
    // size. It shows the numbers as passed, while the painted caption uses the clamped ones.
    if (m_buttonType == BtnCabinetType) {
        setToolTip(m_cabinetName + QLatin1Char('_') + tr("%1x%2").arg(width).arg(height));
    }
    m_cabinetWidth = clampCabinetSide(width);
    m_cabinetHeight = clampCabinetSide(height);
    update();
}

void CabinetButton::setCabinetWidth(int width)
{
    m_cabinetWidth = clampCabinetSide(width);
    update();
}

void CabinetButton::setCabinetHeight(int height)
{
    m_cabinetHeight = clampCabinetSide(height);
    update();
}

int CabinetButton::cabinetWidth() const { return m_cabinetWidth; }
int CabinetButton::cabinetHeight() const { return m_cabinetHeight; }

// A negative count keeps the old one, but the enabled state is still refreshed from it. Only the
// painted number changes here; the count inside m_cabinet, which signals and drags carry, does
// not.
void CabinetButton::setCabinetCount(int count)
{
    if (count >= 0) {
        m_cabinetCount = count;
    }
    setEnabled(m_cabinetCount > 0);
    update();
}

int CabinetButton::cabinetCount() const { return m_cabinetCount; }

// Replaces the record that signals and drags send. A negative count in it leaves the painted
// number alone, and the enabled state is not touched in either case.
void CabinetButton::setCabnetInfo(const StructCabinet& cabinet)
{
    m_cabinet = cabinet;
    if (cabinet.cabinetCount >= 0) {
        m_cabinetCount = cabinet.cabinetCount;
        update();
    }
}

StructCabinet CabinetButton::getCabnetInfo() const { return m_cabinet; }

void CabinetButton::setCabinetName(const QString& name) { m_cabinetName = name; }
QString CabinetButton::getCabinetName() const { return m_cabinetName; }
void CabinetButton::setMakerName(const QString& name) { m_makerName = name; }
QString CabinetButton::getMakerName() const { return m_makerName; }
void CabinetButton::setCabinetuisize(float size) { m_cabinetsize = size; }
float CabinetButton::getCabinetuisize() const { return m_cabinetsize; }
void CabinetButton::setCabinetuiHsize(float size) { m_cabinetHsize = size; }
float CabinetButton::getCabinetuiHsize() const { return m_cabinetHsize; }
void CabinetButton::setCabinetweight(float weight) { m_weight = weight; }
float CabinetButton::getCabinetweight() const { return m_weight; }
void CabinetButton::setCabinetpower(int power) { m_power = power; }
int CabinetButton::getCabinetpower() const { return m_power; }
void CabinetButton::setCabinetVoltage(int voltage) { m_voltage = voltage; }
int CabinetButton::getCabinetVoltage() const { return m_voltage; }
void CabinetButton::setCabinetPointspace(float pitch) { m_pointspace = pitch; }
float CabinetButton::getCabinetPointspace() const { return m_pointspace; }
void CabinetButton::setConfigFilePath(const QString& path) { m_configFilePath = path; }
QString CabinetButton::getConfigFilePath() const { return m_configFilePath; }
void CabinetButton::setCabinetInitCount(int count) { m_initCount = count; }
int CabinetButton::getCabinetInitCount() const { return m_initCount; }
void CabinetButton::setIsDrawCabinetCount(bool draw) { m_drawCount = draw; }
bool CabinetButton::isDrawCabinetCount() const { return m_drawCount; }
void CabinetButton::setIsHasData(bool hasData) { m_hasData = hasData; }
bool CabinetButton::getIsHasData() const { return m_hasData; }
void CabinetButton::setData(const QVariant& value) { m_data = value; }
QVariant CabinetButton::data() const { return m_data; }
void CabinetButton::setKrelayText(const QString& text) { m_krelayText = text; }
void CabinetButton::setBKrelayDrag(bool drag) { m_krelayDrag = drag; }
void CabinetButton::setBIsKrelay(bool isKrelay) { m_isKrelay = isKrelay; }
void CabinetButton::setIsChangeMouseStyle(bool change) { m_changeMouseStyle = change; }
void CabinetButton::setPressEventUseful(bool useful) { m_pressEventUseful = useful; }
ButtonType CabinetButton::buttonType() const { return m_buttonType; }

// Cabinet look: every setter stores the value and rebuilds the whole sheet.
#define CABINET_LOOK_MEMBER(Setter, Getter, member, Type)                                \
    void CabinetButton::Setter(Type value)                                                \
    {                                                                                     \
        member = value;                                                                   \
        if (hasCabinetLook()) {                                                           \
            setCanbinetStyle();                                                           \
        }                                                                                 \
    }                                                                                     \
    std::decay_t<Type> CabinetButton::Getter() const { return member; }

// Getters return by value, because std::decay_t strips the reference from the parameter type. On a
// button without the cabinet look the value is stored but no sheet is built.
CABINET_LOOK_MEMBER(setCabinetNormalBgColor, cabinetNormalBgColor, m_normalBgColor, const QColor&)
CABINET_LOOK_MEMBER(setCabinetHoverBgColor, cabinetHoverBgColor, m_hoverBgColor, const QColor&)
CABINET_LOOK_MEMBER(setCabinetPressedBgColor, cabinetPressedBgColor, m_pressedBgColor, const QColor&)
CABINET_LOOK_MEMBER(setCabinetNormalFontColor, cabinetNormalFontColor, m_normalFontColor, const QColor&)
CABINET_LOOK_MEMBER(setCabinetHoverFontColor, cabinetHoverFontColor, m_hoverFontColor, const QColor&)
CABINET_LOOK_MEMBER(setCabinetPressedFontColor, cabinetPressedFontColor, m_pressedFontColor, const QColor&)
CABINET_LOOK_MEMBER(setCabinetHoverBorderColor, cabinetHoverBorderColor, m_hoverBorderColor, const QColor&)
CABINET_LOOK_MEMBER(setCabinetPressedBorderColor, cabinetPressedBorderColor, m_pressedBorderColor, const QColor&)
CABINET_LOOK_MEMBER(setCanbinetNormalBorder, canbinetNormalBorder, m_normalBorder, int)
CABINET_LOOK_MEMBER(setCanbinetHoverBorder, canbinetHoverBorder, m_hoverBorder, int)
CABINET_LOOK_MEMBER(setCanbinetPressedBorder, canbinetPressedBorder, m_pressedBorder, int)
#undef CABINET_LOOK_MEMBER

// Add look: rebuilt whatever the type, as owners may turn any button into an add button.
#define ADD_LOOK_MEMBER(Setter, Getter, member)                                           \
    void CabinetButton::Setter(const QColor& value)                                       \
    {                                                                                     \
        member = value;                                                                   \
        setAddCabinetStyle();                                                             \
    }                                                                                     \
    QColor CabinetButton::Getter() const { return member; }

ADD_LOOK_MEMBER(setCabinetAddNormalBgColor, getCabinetAddNormalBgColor, m_addNormalBgColor)
ADD_LOOK_MEMBER(setCabinetAddDisabledBgColor, getCabinetAddDisabledBgColor, m_addDisabledBgColor)
ADD_LOOK_MEMBER(setCabinetAddHoverBgColor, getCabinetAddHoverBgColor, m_addHoverBgColor)
ADD_LOOK_MEMBER(setCabinetAddPressedBgColor, getCabinetAddPressedBgColor, m_addPressedBgColor)
#undef ADD_LOOK_MEMBER

void CabinetButton::createButtonByType(ButtonType type)
{
    // Colours come first in each case, because the style functions read them from the members.
    // Other types keep the plain tool button look.
    switch (type) {
    case BtnAddCabinet:
        initAddCanbinetParam();
        setAddCabinetStyle();
        break;
    case BtnCabinetInPort:
    case BtnCabinetType:
        initCanbinetParam();
        setCanbinetStyle();
        break;
    default:
        break;
    }
}

void CabinetButton::initAddCanbinetParam()
{
    m_addNormalBgColor = QColor(48, 50, 56);
    m_addDisabledBgColor = QColor(48, 50, 56);
    m_addHoverBgColor = QColor(62, 62, 62);
    m_addPressedBgColor = QColor(26, 26, 26);
}

// Assigns the members directly instead of through the setters, so the sheet is built once
// afterwards and not once for each value.
void CabinetButton::initCanbinetParam()
{
    m_normalBgColor = QColor(44, 46, 52);
    m_hoverBgColor = QColor(101, 124, 152);
    m_pressedBgColor = QColor(66, 145, 240);
    m_disabledBgColor = QColor(44, 46, 52);
    m_normalFontColor = QColor(0, 0, 0);
    m_hoverFontColor = QColor(218, 218, 218);
    m_pressedFontColor = QColor(218, 218, 218);
    m_hoverBorderColor = QColor(67, 130, 206);
    m_pressedBorderColor = QColor(7, 103, 170);
    m_normalBorder = 0;
    m_hoverBorder = 1;
    m_pressedBorder = 1;
}

// Gates the style rebuilds, the painted outline and the release signals, so a new cabinet type has
// to be added here to get any of them.
bool CabinetButton::hasCabinetLook() const
{
    return m_buttonType == BtnCabinetInPort || m_buttonType == BtnCabinetType;
}

// Gives the hex form that style sheets accept: QColor(44, 46, 52) becomes #2c2e34.
QString CabinetButton::fromColorToStr(QColor color) const
{
    return QVariant(color).toString();
}

void CabinetButton::applyStyleSheet(const QString& sheet)
{
    // Enter events rebuild the look; skip the repolish when nothing changed.
    if (sheet != styleSheet()) {
        setStyleSheet(sheet);
    }
}

// The normal state alone, without hover or pressed rules; used after a drag so the button cannot
// stay highlighted.
QString CabinetButton::normalBlockStyle() const
{
    return "QToolButton{background:" + fromColorToStr(m_normalBgColor)
           + ";color:" + fromColorToStr(m_normalFontColor)
           + ";font:" + DefineCommonData::getNormalFont()
           + ";border:" + QString::number(m_normalBorder) + "px;}";
}

// Writes the rules for all four states in one sheet, since setting a style sheet replaces the
// previous one entirely. The disabled state has its own background but shares font colour and
// border with the normal state.
void CabinetButton::setCanbinetStyle()
{
    const QString font = DefineCommonData::getNormalFont();
    const QString sheet = "QToolButton{background:" + fromColorToStr(m_normalBgColor)
        + ";color:" + fromColorToStr(m_normalFontColor)
        + ";font:" + font
        + ";border:" + QString::number(m_normalBorder)
        + "px;}QToolButton:Hover{background:" + fromColorToStr(m_hoverBgColor)
        + ";color:" + fromColorToStr(m_hoverFontColor)
        + "; border:" + QString::number(m_hoverBorder)
        + "px solid " + fromColorToStr(m_hoverBorderColor)
        + ";}QToolButton:Pressed{background:" + fromColorToStr(m_pressedBgColor)
        + ";color:" + fromColorToStr(m_pressedFontColor)
        + "; border:" + QString::number(m_pressedBorder)
        + "px solid " + fromColorToStr(m_pressedBorderColor)
        + ";}QToolButton:disabled{background:" + fromColorToStr(m_disabledBgColor)
        + ";color:" + fromColorToStr(m_normalFontColor)
        + ";font:" + font
        + ";border:" + QString::number(m_normalBorder)
        + "px;}" + toolTipStyle();
    applyStyleSheet(sheet);
}

// Replaces the whole sheet as well, so whichever of the two looks is applied last wins. Hover and
// pressed keep the normal picture and change only the background behind it; disabled swaps the
// picture.
void CabinetButton::setAddCabinetStyle()
{
    const QString normalImage = "url(" + image("addBtn/box-add_normalDouble.png") + ")";
    const QString sheet = "QToolButton{background:" + fromColorToStr(m_addNormalBgColor)
        + ";border-image: " + normalImage
        + ";font:" + DefineCommonData::getNormalFont()
        + ";}QToolButton:hover{background:" + fromColorToStr(m_addHoverBgColor)
        + ";border-image: " + normalImage
        + ";}QToolButton:pressed{background:" + fromColorToStr(m_addPressedBgColor)
        + ";border-image: " + normalImage
        + ";}QToolButton:disabled{background:" + fromColorToStr(m_addDisabledBgColor)
        + ";border-image: url(" + image("addBtn/box-add_disableDouble.png") + ");}";
    applyStyleSheet(sheet);
}

void CabinetButton::paintEvent(QPaintEvent* event)
{
    // The base class draws background and caption first, so the outline lands on top of them.
    QToolButton::paintEvent(event);
    if (!hasCabinetLook()) {
        return;
    }

    QPainter painter(this);
    painter.setBrush(QColor(218, 218, 218));
    painter.setPen(QColor(112, 112, 112));
    // The strip height has to be settled before the shape is computed, because the strip is taken
    // off the button's height.
    if (m_buttonType == BtnCabinetType) {
        m_stripHeight = 12;
        QFont small;
        small.setPixelSize(9);
        painter.setFont(small);
    } else {
        m_stripHeight = 20;
    }

    // The outline covers exactly the pixels of the shape rectangle.
    const QRect shape = cabinetShapeRect(size(), m_stripHeight, m_cabinetWidth, m_cabinetHeight);
    // With a one-pixel pen drawRect reaches one pixel beyond the given width and height, hence the
    // reduction by one.
    painter.drawRect(shape.adjusted(0, 0, -1, -1));
    if (m_drawCount) {
        painter.drawText(shape, Qt::AlignCenter, QString::number(m_cabinetCount));
    }

    const QString caption = tr("%1x%2").arg(m_cabinetWidth).arg(m_cabinetHeight);
    painter.setPen(QColor(153, 153, 153));
    if (m_buttonType == BtnCabinetType) {
        painter.drawText(rect(), Qt::AlignHCenter | Qt::AlignBottom, caption);
    } else {
        // Centres the caption by hand inside the strip: with a height of 120, a strip of 20 and a
        // font height of 14, the text starts at y = 100 + 3 = 103.
        const QFontMetrics metrics = painter.fontMetrics();
        const int captionWidth = metrics.horizontalAdvance(caption);
        const int shapeAreaHeight = height() - m_stripHeight;
        const QRect captionRect((width() - captionWidth) / 2,
                                shapeAreaHeight + (m_stripHeight - metrics.height()) / 2,
                                captionWidth, m_stripHeight);
        painter.drawText(QRectF(captionRect), caption, QTextOption());
    }
}

void CabinetButton::mousePressEvent(QMouseEvent* event)
{
    // The base handler emits pressed(), and a connected slot may delete this button.
    QPointer<CabinetButton> alive(this);
    QToolButton::mousePressEvent(event);
    if (!alive || event->button() != Qt::LeftButton) {
        return;
    }
    m_pressed = true;
    // A drag is measured from the press, a preset slot's as well: from the
    // button's corner, a click off its middle would start one and be lost.
    const QPoint pos = event->localPos().toPoint();
    m_pressX = pos.x();
    m_pressY = pos.y();
    // The record goes out as it stands; weight, power and the other figures are copied into it
    // only on release.
    if (hasCabinetLook() && m_drawCount) {
        emit signal_notifyChangedPortInfo(m_cabinet);
    }
}

void CabinetButton::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->localPos().toPoint();
    const int distance = std::abs(pos.x() - m_pressX) + std::abs(pos.y() - m_pressY);
    // The distance is horizontal plus vertical travel and must reach the full button width. On a
    // 60 pixel wide button, 40 across and 20 down is just enough.
    const bool farEnough = width() - 1 < distance;
    const bool leftHeld = event->buttons() & Qt::LeftButton;

    // Preset slots are handled first and whatever their button type, and this branch returns in
    // both cases, so such a button never starts a cabinet drag.
    if (m_isKrelay && leftHeld) {
        if (!farEnough) {
            m_krelayDrag = false;
            return;
        }
        setCursor(Qt::ArrowCursor);
        auto* mimeData = new QMimeData;
        mimeData->setText(m_krelayText);
        mimeData->setData(krelaySlotMimeFormat(), m_krelayText.toUtf8());
        QPixmap picture(image(m_hasData ? "kRelay/clear.png" : "kRelay/save.png"));
        // A painter cannot work on a null pixmap; if the picture fails to load, the drag runs
        // without one.
        if (!picture.isNull()) {
            QPainter painter(&picture);
            painter.setPen(QPen(QBrush(Qt::white), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            painter.drawText(QRect(15, 5, 20, 20), Qt::AlignCenter, m_krelayText);
        }
        QDrag* drag = new QDrag(this);
        // The drag takes ownership of the mime data, so deleting the drag later frees both.
        drag->setMimeData(mimeData);
        drag->setPixmap(picture);
        drag->setHotSpot(QPoint(15, 15));
        drag->exec(Qt::MoveAction);
        delete drag;
        return;
    }

    // Only a button that shows its count can be dragged as a cabinet; the drop receives m_cabinet
    // in encoded form.
    if (m_buttonType == BtnCabinetInPort && leftHeld && m_drawCount && farEnough) {
        setCursor(Qt::ArrowCursor);
        QPointer<CabinetButton> alive(this);
        QDrag* drag = new QDrag(this);
        drag->setMimeData(createCabinetMimeData(m_cabinet));
        drag->setPixmap(QPixmap(image("toolbutton/cabinetchanged.png")));
        drag->setHotSpot(QPoint(15, 15));
        // Blocks in its own event loop until the drop, during which other code may delete this
        // button.
        drag->exec(Qt::MoveAction);
        // The drag is a child of the button, so if the button is gone the drag went with it and
        // must not be deleted again.
        if (!alive) {
            return;
        }
        delete drag;
        // Drops the hover and pressed rules until the next enterEvent puts the full sheet back.
        applyStyleSheet(normalBlockStyle());
    }
}

void CabinetButton::mouseReleaseEvent(QMouseEvent* event)
{
    QPointer<CabinetButton> alive(this);
    // Emits clicked() before the cabinet signals below, and a slot on it may delete the button.
    QToolButton::mouseReleaseEvent(event);
    if (!alive || !hasCabinetLook() || !m_pressed) {
        return;
    }
    // Brings the record up to date with the values set one by one, which setCabnetInfo does not
    // change, and then sends it. The maker, cabinet name and file path are not copied; they go out
    // only in the other branch.
    if (m_drawCount) {
        m_cabinet.cabinetweight = m_weight;
        m_cabinet.cabinetpower = m_power;
        m_cabinet.cabinetVoltage = m_voltage;
        m_cabinet.cabinetsize = m_cabinetsize;
        m_cabinet.cabinetHsize = m_cabinetHsize;
        m_cabinet.cabinetPointspace = m_pointspace;
        emit signal_notifyAddBeenTakenCabinetModel(m_cabinet);
    } else {
        emit notifyAddCabineModel(QSize(m_cabinetWidth, m_cabinetHeight), m_makerName, m_cabinetName,
                                  m_cabinetsize, m_cabinetHsize, m_weight, m_power, m_voltage,
                                  m_pointspace, m_configFilePath);
    }
    // Checked a second time because the slots of the signals just emitted can delete the button
    // too.
    if (!alive) {
        return;
    }
    // The add cursor tells that the next click on the canvas places this cabinet.
    setCursor(QCursor(QPixmap(image("toolbutton/mouseAdd.png"))));
    m_pressed = false;
}

void CabinetButton::enterEvent(QEvent* event)
{
    QToolButton::enterEvent(event);
    // Also restores the hover and pressed rules after a cabinet drag; applyStyleSheet makes the
    // usual case cheap.
    if (hasCabinetLook()) {
        setCanbinetStyle();
    }
    if (m_changeMouseStyle) {
        setCursor(QCursor(QPixmap(image("toolbutton/cursor.png"))));
    }
}

void CabinetButton::leaveEvent(QEvent* event)
{
    QToolButton::leaveEvent(event);
    // Without this flag the cursor is left alone, so the add cursor set on release survives the
    // pointer leaving the button.
    if (m_changeMouseStyle) {
        setCursor(Qt::ArrowCursor);
    }
}
