/*
 * Builds a title bar, a dividing line and a graphics view whose scene gets a single "N/A" text.
 * Each resize fits the scene to the view and centres the text again. The scene has no parent, and
 * releaseParts can detach the title parts, so the destructor deletes all of these by hand.
 */
#include "LampPanelMonitorWidget.h"

#include "LampPanelMonitorItem.h"
#include "MonitorHubStyle.h"

#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QVariant>

namespace monitorhub {

LampPanelMonitorWidget::LampPanelMonitorWidget(QWidget* parent)
    : QFrame(parent)
{
    initUI();
    // Applied after initUI, so the object names and class properties that style sheet selectors
    // can match are already set.
    setStyleSheet(MonitorHubStyle::readSheet());
}

LampPanelMonitorWidget::~LampPanelMonitorWidget()
{
    // The view is a child widget and outlives this destructor body, so it lets go of the scene
    // before the scene is deleted.
    m_view->setScene(nullptr);
    m_scene->clear();
    delete m_scene;
    // Needed after releaseParts, when no parent would delete these two. The guarded pointers read
    // null if the widgets are already gone, and deleting null does nothing.
    delete m_titleText.data();
    delete m_titleFrame.data();
}

void LampPanelMonitorWidget::initUI()
{
    m_titleFrame = new QFrame(this);
    m_titleFrame->setFixedHeight(30);
    // Runs once m_titleFrame exists, as the labels and their layout are created inside it.
    initTitleBar();
    auto* line = new QLabel(this);
    line->setFixedHeight(1);
    line->setProperty("class", QStringLiteral("GrayLineLabel"));
    m_view = new QGraphicsView(this);
    m_view->setProperty("class", QStringLiteral("MonitorWidget"));
    m_scene = new QGraphicsScene;
    m_scene->setBackgroundBrush(QColor(51, 51, 53));
    m_view->setScene(m_scene);
    m_noData = m_scene->addSimpleText(noDataText());
    m_noData->setBrush(QColor(178, 178, 178));

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(m_titleFrame);
    layout->addSpacing(10);
    layout->addWidget(line);
    layout->addSpacing(20);
    layout->addWidget(m_view);
    layout->addStretch();
}

void LampPanelMonitorWidget::initTitleBar()
{
    auto* picture = new QLabel(m_titleFrame);
    picture->setObjectName(QStringLiteral("LampPanelImageLabel"));
    picture->setFixedSize(26, 26);
    m_titleText = new QLabel(m_titleFrame);
    m_titleText->setText(tr("灯板检测"));
    auto* layout = new QHBoxLayout(m_titleFrame);
    layout->setSpacing(20);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture);
    layout->addWidget(m_titleText);
    layout->addStretch();
}

QString LampPanelMonitorWidget::noDataText() const
{
    return QStringLiteral("N/A");
}

QList<LampPanelMonitorItem*> LampPanelMonitorWidget::panels() const
{
    QList<LampPanelMonitorItem*> out;
    for (QGraphicsItem* item : m_scene->items()) {
        // The scene also holds the "N/A" text, which the cast filters out.
        if (auto* panel = dynamic_cast<LampPanelMonitorItem*>(item))
            out << panel;
    }
    return out;
}

// Neither argument is read, so item may be null and the display stays as it is.
void LampPanelMonitorWidget::updateMonitorData(QString screenName, CabinetBaseItem* item)
{
    Q_UNUSED(screenName);
    Q_UNUSED(item);
}

void LampPanelMonitorWidget::updateLanguage()
{
    m_titleText->setText(tr("灯板检测"));
}

// Detaches the title frame and its text from their parents, which also hides them. The members
// still point to them, so the destructor remains their owner unless someone deletes them first.
void LampPanelMonitorWidget::releaseParts()
{
    if (m_titleFrame)
        m_titleFrame->setParent(nullptr);
    if (m_titleText)
        m_titleText->setParent(nullptr);
}

void LampPanelMonitorWidget::placeNoDataText()
{
    const QRectF area = m_scene->sceneRect();
    const QRectF text = m_noData->boundingRect();
    // Subtracting the text's own centre puts its middle on the scene's middle: a 20 by 16 text
    // with its corner at zero goes to (190, 142) in a 400 by 300 scene.
    m_noData->setPos(area.center() - text.center());
}

void LampPanelMonitorWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // The scene is kept 12 pixels smaller than the view in both directions. The rectangle must be
    // set before placeNoDataText, which reads it.
    m_scene->setSceneRect(0, 0, m_view->width() - 12, m_view->height() - 12);
    placeNoDataText();
}

} // namespace monitorhub
