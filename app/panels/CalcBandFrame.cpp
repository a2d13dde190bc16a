/*
 * Builds a caption over a scroll area and fills the area with port rows that are refreshed by
 * index. Each added row goes into the grid of the inner frame and into three parallel lists, so
 * list index and grid row match as long as the list setters leave that order alone. The content
 * widget is sized by hand: adding a row, resizing the frame or a layout request inside the content
 * leads to fitContent(). If the new size changes the scroll range, on_rangeChanged() moves the
 * view to the end.
 */
#include "CalcBandFrame.h"

#include "ProgressBarEx.h"
#include "StyleHelper.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

// updatePortLoad() sets one of the two on every accepted call, so a bar turns back from red to
// blue once the load fits again.
const QColor CalcBandFrame::LoadColor = QColor(66, 145, 240);
const QColor CalcBandFrame::OverloadColor = QColor(240, 70, 70);

namespace {

const char kCaptionStyle[] = "color:rgb(230,230,230);font: SimSun Arial;";
const char kRowStyle[] = "color:rgb(210,210,210);font: SimSun Arial;";
// Where the scroll area starts below the caption, and what it leaves free
// at the bottom, so that the newest row is never under the frame's edge.
constexpr int kAreaTop = 40;
constexpr int kAreaBottomGap = 2;

} // namespace

CalcBandFrame::CalcBandFrame(QWidget* parent)
    : QFrame(parent)
{
    m_styleSheet = StyleHelper::readStyleFile(QStringLiteral(":/qss/global_style.css"));
    m_caption = new QLabel(this);
    m_caption->setGeometry(0, m_captionY, m_captionWidth, m_captionHeight);
    m_caption->setText(tr("带载"));
    m_caption->setStyleSheet(QString::fromLatin1(kCaptionStyle));

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->verticalScrollBar()->setStyleSheet(m_styleSheet);
    m_scrollArea->horizontalScrollBar()->setStyleSheet(m_styleSheet);
    // With this off the scroll area does not stretch its widget to the viewport, which is why
    // fitContent() has to.
    m_scrollArea->setWidgetResizable(false);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Has no parent here because setWidget() below hands it to the scroll area, which then owns
    // and deletes it.
    m_content = new QWidget;
    m_contentLayout = new QHBoxLayout(m_content);
    m_contentLayout->setSpacing(0);
    m_contentLayout->setContentsMargins(0, 0, 0, 0);
    m_inner = new QFrame(m_content);
    m_inner->setStyleSheet(QStringLiteral("background:rgb(48,50,56);"));
    m_contentLayout->addWidget(m_inner);
    m_scrollArea->setWidget(m_content);
    connect(m_scrollArea->verticalScrollBar(), &QScrollBar::rangeChanged, this, &CalcBandFrame::on_rangeChanged);
    m_rows = new QGridLayout;
    // Row and column 999 lie far past the port rows. As the only ones with a stretch they take the
    // spare space, so the rows stay packed at the top instead of spreading out.
    m_rows->setColumnStretch(999, 1);
    m_rows->setRowStretch(999, 1);
    m_rows->setSpacing(m_gridSpacing);
    // The rows use the whole width: no sideways scrolling of a port's percentage.
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_inner->setLayout(m_rows);
    // Rows show after they are added; the content is fitted again each time
    // its layout asks for it.
    m_inner->installEventFilter(this);
    m_content->installEventFilter(this);
    setStyleSheet(m_styleSheet);
}

CalcBandFrame::~CalcBandFrame() = default;

// The 'g' format drops trailing zeros: 50 in a range of 0 to 200 gives "25%", 100 in 0 to 300
// gives "33.3333%".
QString CalcBandFrame::addedPercentText(int minimum, int maximum, int value)
{
    // Converted before subtracting, so a very wide range cannot overflow int.
    const double span = double(maximum) - double(minimum);
    if (span == 0.0)
        return QStringLiteral("0.0%");
    return QString::number(double(value) / span * 100.0, 'g', 6) + QStringLiteral("%");
}

// The result is not capped at 100: a load of 150 on a capacity of 100 gives "150.0%".
QString CalcBandFrame::loadPercentText(int capacity, int load)
{
    if (capacity == 0)
        return QStringLiteral("0.0%");
    return QString::number(double(load) / double(capacity) * 100.0, 'f', 1) + QStringLiteral("%");
}

void CalcBandFrame::addPortRow(const QString& name, int minimum, int maximum, int value)
{
    auto* grid = qobject_cast<QGridLayout*>(m_inner->layout());
    if (!grid)
        return;
    auto* nameLabel = new QLabel(m_inner);
    nameLabel->setMinimumWidth(m_nameMinimumWidth);
    nameLabel->setText(name);
    nameLabel->setStyleSheet(QString::fromLatin1(kRowStyle));
    auto* bar = new ProgressBarEx(m_inner);
    bar->setFixedWidth(m_barWidth);
    bar->setRange(minimum, maximum);
    bar->setLoadValue(value);
    auto* percent = new QLabel(m_inner);
    percent->setText(addedPercentText(minimum, maximum, value));
    percent->setStyleSheet(QString::fromLatin1(kRowStyle));
    auto* row = new QHBoxLayout;
    row->setSpacing(m_rowSpacing);
    row->addWidget(nameLabel);
    row->addWidget(bar);
    row->addWidget(percent);
    // The grid takes ownership of the row layout, while the three widgets already belong to
    // m_inner. The count is raised only afterwards, so the first row lands in grid row 0.
    grid->addLayout(row, m_rowCount, 0, 1, 1);
    ++m_rowCount;
    m_nameLabels.append(nameLabel);
    m_loadBars.append(bar);
    m_percentLabels.append(percent);
    m_lastName = nameLabel;
    m_lastBar = bar;
    m_lastPercent = percent;
    m_lastRowLayout = row;
    // Shown now, not when the layout gets to it, so that the fitted size counts them.
    if (m_inner->isVisible()) {
        for (QWidget* widget : {static_cast<QWidget*>(nameLabel), static_cast<QWidget*>(bar),
                                static_cast<QWidget*>(percent)})
            widget->show();
    }
    fitContent();
}

bool CalcBandFrame::eventFilter(QObject* watched, QEvent* event)
{
    // The filter runs before the watched widget handles the request, so the fit is queued to come
    // after it. With this frame as the context object, a call still pending when the frame is
    // destroyed is dropped.
    if ((watched == m_inner || watched == m_content) && event->type() == QEvent::LayoutRequest)
        QMetaObject::invokeMethod(this, [this] { fitContent(); }, Qt::QueuedConnection);
    return QFrame::eventFilter(watched, event);
}

void CalcBandFrame::fitContent()
{
    // The rows keep their own height and the area scrolls over them; its
    // range, and with it the view of the newest row, follows at once.
    m_content->layout()->activate();
    // In each direction the larger of viewport and minimum size wins. A viewport of 300 by 258
    // with rows needing 280 by 400 gives 300 by 400, so the vertical range ends at 142.
    const QSize viewport = m_scrollArea->viewport()->size();
    m_content->resize(qMax(viewport.width(), m_content->minimumSizeHint().width()),
                      qMax(viewport.height(), m_content->minimumSizeHint().height()));
}

void CalcBandFrame::updatePortLoad(int index, int capacity, int load)
{
    if (index < 0 || index >= m_loadBars.size() || index >= m_percentLabels.size())
        return;
    ProgressBarEx* bar = m_loadBars.at(index);
    bar->setRange(0, capacity);
    // Above capacity the bar is held at full and only the text shows the excess: 120 on a capacity
    // of 100 gives a full red bar and "120.0%". A load equal to the capacity still counts as
    // fitting.
    if (capacity < load) {
        bar->setLoadValue(capacity);
        bar->setBarColor(OverloadColor);
    } else {
        bar->setLoadValue(load);
        bar->setBarColor(LoadColor);
    }
    m_percentLabels.at(index)->setText(loadPercentText(capacity, load));
}

void CalcBandFrame::setLastRowText(const QString& text)
{
    // Null until the first addPortRow(), in which case the text is dropped.
    if (m_lastName)
        m_lastName->setText(text);
}

// Qt bounds the position to the scroll range. It holds only until the next range change, when
// on_rangeChanged() jumps to the end again.
void CalcBandFrame::setScrollPosition(int position)
{
    m_scrollArea->verticalScrollBar()->setSliderPosition(position);
}

void CalcBandFrame::retranslateUI()
{
    m_caption->setText(tr("带载"));
    // Numbers the rows from 1 in list order, replacing names given through addPortRow() or
    // setLastRowText().
    for (int i = 0; i < m_nameLabels.size(); ++i)
        m_nameLabels.at(i)->setText(tr("网口") + QString::number(i + 1));
}

// Runs on any change of range, so a change in the frame's height can move the view as well as a
// new row. Setting the value leaves the range alone, so the slot does not trigger itself.
void CalcBandFrame::on_rangeChanged(int minimum, int maximum)
{
    Q_UNUSED(minimum)
    m_scrollArea->verticalScrollBar()->setValue(maximum);
}

void CalcBandFrame::resizeEvent(QResizeEvent* event)
{
    // The geometry is set before the fit because fitContent() reads the viewport's size. A frame
    // 300 high leaves 258 for the area; one lower than 42 gets 0 rather than a negative height.
    QFrame::resizeEvent(event);
    // The area ends inside the frame.
    m_scrollArea->setGeometry(0, kAreaTop, width(), qMax(0, height() - kAreaTop - kAreaBottomGap));
    fitContent();
}
