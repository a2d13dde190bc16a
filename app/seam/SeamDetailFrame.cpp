#include "SeamDetailFrame.h"

#include "SeamDetailScene.h"

#include "CheckBoxEx.h"
#include "LabelEx.h"

#include <QFile>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
constexpr int UnfoldedWidth = 270;
constexpr int FoldedMaxWidth = 1000;

QString seamStyleSheet()
{
    QFile file(QStringLiteral(":/qss/seamadjustment.css"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString arrowStyle(const char* side)
{
    return QStringLiteral("QPushButton{border-image: url(:/Resource/Image/Seam/arrow_%1_normal.png);}"
                          "QPushButton:hover{border-image: url(:/Resource/Image/Seam/arrow_%1_hover.png);}"
                          "QPushButton:pressed{border-image: url(:/Resource/Image/Seam/arrow_%1_pressed.png);}")
        .arg(QLatin1String(side));
}
} // namespace

SeamDetailFrame::SeamDetailFrame(QWidget* parent)
    : QWidget(parent)
{
    const QString style = seamStyleSheet();

    auto* strip = new QWidget(this);
    strip->setFixedWidth(17);
    auto* stripLine = new QLabel(strip);
    stripLine->setFixedWidth(2);
    stripLine->setStyleSheet(QStringLiteral("background-color:rgb(8,7,12);"));
    m_arrowButton = new QPushButton(strip);
    m_arrowButton->setFixedSize(15, 30);
    m_arrowButton->setFocusPolicy(Qt::NoFocus);
    auto* arrowColumn = new QVBoxLayout;
    arrowColumn->setContentsMargins(0, 0, 0, 0);
    arrowColumn->addWidget(m_arrowButton);
    arrowColumn->addStretch(10);
    auto* stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(0, 0, 0, 0);
    stripLayout->setSpacing(0);
    stripLayout->addWidget(stripLine);
    stripLayout->addLayout(arrowColumn);

    m_panel = new QWidget(this);
    auto* titleFrame = new QFrame(m_panel);
    titleFrame->setFixedHeight(35);
    m_title = new QLabel(tr("灯点详情"), titleFrame);
    m_title->setStyleSheet(QStringLiteral("color:rgb(210,210,210);font: SimSun Arial;"));
    auto* titleRow = new QHBoxLayout;
    titleRow->addStretch(9);
    titleRow->addWidget(m_title);
    titleRow->addStretch(9);
    m_info = new LabelEx(titleFrame);
    m_info->setFixedWidth(120);
    m_info->setStyleSheet(QStringLiteral("color:rgb(230,230,230);font: SimSun Arial;"));
    m_selectAll = new CheckBoxEx(titleFrame);
    m_selectAll->setFixedWidth(80);
    m_selectAll->setText(tr("全选"));
    m_selectAll->setStyleSheet(style);
    m_selectAll->setEnabled(false);
    auto* infoRow = new QHBoxLayout;
    infoRow->addWidget(m_info);
    infoRow->addStretch();
    infoRow->addWidget(m_selectAll);
    infoRow->addSpacing(20);
    auto* titleLayout = new QVBoxLayout(titleFrame);
    titleLayout->setContentsMargins(0, 0, 0, 5);
    titleLayout->setSpacing(0);
    titleLayout->addLayout(titleRow);
    titleLayout->addLayout(infoRow);

    m_scene = new SeamDetailScene;
    m_view = new QGraphicsView(m_scene, m_panel);
    m_view->setStyleSheet(QStringLiteral("border:0px;"));
    m_view->setRenderHint(QPainter::Antialiasing, false);
    m_view->setDragMode(QGraphicsView::RubberBandDrag);
    m_view->setOptimizationFlag(QGraphicsView::DontSavePainterState);
    m_view->setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    m_view->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    m_view->verticalScrollBar()->setObjectName(QStringLiteral("ScrollBarWithImage"));
    m_view->verticalScrollBar()->setStyleSheet(style);
    m_view->horizontalScrollBar()->setObjectName(QStringLiteral("ScrollBarWithImage"));
    m_view->horizontalScrollBar()->setStyleSheet(style);
    m_view->horizontalScrollBar()->hide();
    m_view->setEnabled(false);

    auto* panelLayout = new QVBoxLayout(m_panel);
    panelLayout->setContentsMargins(0, 0, 0, 5);
    panelLayout->setSpacing(0);
    panelLayout->addWidget(titleFrame);
    panelLayout->addWidget(m_view);

    setStyleSheet(QStringLiteral("QWidget{background:rgb(69, 69, 69);}"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(strip);
    layout->addWidget(m_panel);

    connect(m_arrowButton, &QPushButton::clicked, this, &SeamDetailFrame::slot_Hide);
    slot_Hide();
}

SeamDetailFrame::~SeamDetailFrame()
{
    delete m_view;
    delete m_scene;
}

void SeamDetailFrame::slot_Hide()
{
    m_folded = !m_folded;
    setMinimumWidth(0);
    setMaximumWidth(FoldedMaxWidth);
    m_arrowButton->setStyleSheet(arrowStyle(m_folded ? "left" : "right"));
    emit signal_hideColorTipWidget(m_folded);
    m_panel->setVisible(!m_folded);
    if (!m_folded)
        setFixedWidth(UnfoldedWidth);
}

void SeamDetailFrame::clearDetail()
{
    m_info->clear();
    m_scene->clear();
    QScrollBar* bar = m_view->verticalScrollBar();
    bar->setSliderPosition(0);
    bar->setEnabled(false);
    bar->hide();
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void SeamDetailFrame::setSelectAllChecked(bool checked)
{
    const bool blocked = m_selectAll->blockSignals(true);
    m_selectAll->setChecked(checked);
    m_selectAll->blockSignals(blocked);
}

void SeamDetailFrame::updateLanguage()
{
    m_selectAll->setText(tr("全选"));
    m_title->setText(tr("灯点详情"));
}

void SeamDetailFrame::slot_seamSetTarget(QObject*, AdjustRectZone*, SeamAdjustDataInLine::SeamType, int, int) {}

void SeamDetailFrame::slot_seamCancelTarget(QObject*, AdjustRectZone*, SeamAdjustDataInLine::SeamType, int, int) {}

void SeamDetailFrame::slot_adjustDataChange(QObject*, AdjustRectZone*) {}
