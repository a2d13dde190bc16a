/*
 * Puts a clickable header above the port rows of one device and keeps the item's fixed height in
 * step with what is visible. setPortLoadData() creates the content, fills it and sets the height
 * for the open state; updatePortLoadData() later changes the numbers without touching the layout.
 * Clicks reach the item through an event filter on the arrow and the title, which toggles the rows
 * and then signals the change.
 */
#include "PortLoadItem.h"

#include "PortLoadContent.h"
#include "Ui_PortLoadingTitle.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace {

// Room the header keeps beside the arrow and the title.
constexpr int kHeaderExtraWidth = 712;

const char kOpenSheet[] =
    "QLabel{border-image: url(:/Resource/Images/globalResource/drawer/btn_open_normal.png);}"
    "QLabel:hover{border-image: url(:/Resource/Images/globalResource/drawer/btn_open_hover.png);}"
    "QLabel:pressed{border-image: url(:/Resource/Images/globalResource/drawer/btn_open_Pressed.png);}";
const char kCloseSheet[] =
    "QLabel{border-image: url(:/Resource/Images/globalResource/drawer/btn_close_normal.png);}"
    "QLabel:hover{border-image: url(:/Resource/Images/globalResource/drawer/btn_close_hover.png);}"
    "QLabel:pressed{border-image: url(:/Resource/Images/globalResource/drawer/btn_close_Pressed.png);}";

} // namespace

PortLoadItem::PortLoadItem(QWidget* parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui_PortLoadingTitle>())
{
    m_ui->setupUi(this);
    setFixedWidth(m_ui->horizontalLayout->spacing() + m_ui->label_shrik->width() + m_ui->label_title->minimumWidth()
                  + kHeaderExtraWidth);
    setStyleSheet(QStringLiteral("QFrame{background:rgb(48,50,56);border:0;}"
                                 "QLabel{background:rgb(48,50,56); color:rgb(230,230,230);font: SimSun Arial;}"));
    setWorkSpaceIsShow(true);
    m_ui->label_shrik->installEventFilter(this);
    m_ui->label_title->installEventFilter(this);
}

// Defined here because the unique_ptr needs the complete form class to delete it, and the header
// merely declares that class.
PortLoadItem::~PortLoadItem() = default;

void PortLoadItem::setTitle(const QString& title)
{
    m_ui->label_title->setText(title);
}

QString PortLoadItem::title() const
{
    return m_ui->label_title->text();
}

void PortLoadItem::setPortText(const QString& word)
{
    // Kept as well as passed on, so that content created later still gets the word.
    m_portText = word;
    if (m_content)
        m_content->setPortText(word);
}

void PortLoadItem::setPortLoadData(const QList<PortLoadData>& entries)
{
    if (!m_content) {
        m_content = new PortLoadContent(m_ui->frame_content);
        m_content->setGeometry(QRect(QPoint(0, 0), m_ui->frame_content->size()));
    }
    m_content->createRows(entries);
    m_content->setPortText(m_portText);
    // A device without ports shows its header only.
    if (m_content->rows().isEmpty())
        m_content->setFixedHeight(0);
    // The frame must match the content, since opening and closing add and subtract the frame's
    // height.
    m_ui->frame_content->setFixedSize(m_content->size());
    setFixedHeight(m_content->height() + m_ui->label_title->height());
}

void PortLoadItem::updatePortLoadData(const QList<PortLoadData>& entries)
{
    if (m_content)
        m_content->updateRows(entries);
}

void PortLoadItem::setItemWidth(int width)
{
    setFixedWidth(width);
    const int contentWidth = width - m_ui->label_shrik->width();
    if (contentWidth > 0 && m_content)
        m_content->setContentWidth(contentWidth);
}

// The height changes by a difference, so a call must really change the state: with a 24 pixel
// header and 60 pixels of rows, closing goes from 84 to 24, and a second close would subtract 60
// again.
void PortLoadItem::setWorkSpaceIsShow(bool open)
{
    if (open) {
        m_ui->label_shrik->setStyleSheet(QLatin1String(kOpenSheet));
        m_ui->frame_content->show();
        setFixedHeight(height() + m_ui->frame_content->height());
    } else {
        m_ui->label_shrik->setStyleSheet(QLatin1String(kCloseSheet));
        m_ui->frame_content->hide();
        setFixedHeight(height() - m_ui->frame_content->height());
    }
    m_expanded = open;
}

bool PortLoadItem::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->label_shrik || watched == m_ui->label_title) {
        if (event->type() == QEvent::MouseButtonPress) {
            // A release toggles the item only after a press on one of the two labels; a stray
            // release does nothing.
            m_pressArmed = true;
        } else if (event->type() == QEvent::MouseButtonRelease && m_pressArmed) {
            m_pressArmed = false;
            setWorkSpaceIsShow(!m_expanded);
            // Emitted after the height has changed, because the receiver adds up the items'
            // current heights.
            emit signals_setWorkSpaceIsShow();
        }
    }
    return QFrame::eventFilter(watched, event);
}

// QWidget's own handler would ignore the event and pass it to the parent; an empty body leaves it
// accepted, so it stops here.
void PortLoadItem::mousePressEvent(QMouseEvent*) {}

void PortLoadItem::mouseReleaseEvent(QMouseEvent*) {}
