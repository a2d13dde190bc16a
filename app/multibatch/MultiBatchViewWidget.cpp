/*
 * Shows one tab page per screen above a collapsible area of measured values, and passes the
 * signals of both on to its own listeners. Loading copies each screen with its cabinets, wraps
 * each cabinet in a scanner board and hands the boards to the batch model as a map keyed by screen
 * name. Pages, boards and copies refer to one another, so teardown follows a fixed order: pages
 * first, then the model's map, then boards, then cabinets and screens. Run state and refreshes go
 * the other way, from the slots here to the pages.
 */
#include "MultiBatchViewWidget.h"

#include "BatchModelManager.h"
#include "MultiBatchOriginalValueWidget.h"
#include "MultiBatchViewContentWidget.h"
#include "ScannerBoardInfo.h"

#include "CabinetInfo.h"
#include "KvTabBar.h"
#include "KvTabWidget.h"
#include "ScreenDataInEditZone.h"

#include <QCloseEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A file that cannot be opened gives an empty string, so the joined style sheet still holds
// whatever the other file supplied.
QString readStyleVw(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

MultiBatchViewWidget::MultiBatchViewWidget(QWidget* parent)
    : QFrame(parent)
{
    m_tabs = new KvTabWidget(this);
    m_tabs->setFrameShape(QFrame::NoFrame);
    m_tabs->getTabBar()->setObjectName(QStringLiteral("KvTabBar"));
    m_shrink = new QToolButton(this);
    m_shrink->setFixedSize(16, 29);
    m_shrink->setObjectName(QStringLiteral("DownShrinkBtnOpen"));
    connect(m_shrink, &QToolButton::clicked, this, &MultiBatchViewWidget::slot_downShrinkBtnClicked);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(0);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addStretch();
    buttonRow->addWidget(m_shrink);

    m_original = new MultiBatchOriginalValueWidget(this);
    m_original->setFrameShape(QFrame::NoFrame);
    m_original->setMinimumWidth(OriginalMinimumWidth);
    connect(m_original, &MultiBatchOriginalValueWidget::signal_currentPreviewColor, this,
            &MultiBatchViewWidget::signal_currentPreviewColor);
    connect(m_original, &MultiBatchOriginalValueWidget::signal_rectListShow, this,
            &MultiBatchViewWidget::signal_rectListShow);
    m_originalArea = new QScrollArea(this);
    // The scroll area is not told to resize its widget, so the widget's width is kept in step by
    // hand in resizeEvent().
    m_originalArea->setProperty("class", QStringLiteral("OriginalValueScrollArea"));
    m_originalArea->setWidget(m_original);
    // The design's height where there is room; a short screen (1366x768,
    // with the test output over its top-left corner) takes rows off it and
    // the values scroll, so the window fits below the output.
    m_originalArea->setMinimumHeight(OriginalAreaLeastHeight);
    m_originalArea->setMaximumHeight(OriginalAreaHeight);
    m_originalArea->horizontalScrollBar()->setObjectName(QStringLiteral("ContentScrollBar"));
    m_originalArea->verticalScrollBar()->setObjectName(QStringLiteral("ContentScrollBar"));
    auto* split = new QLabel(this);
    split->setProperty("MainWidgetSplitLine", true);
    split->setFixedHeight(2);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);
    layout->addWidget(split);
    layout->addLayout(buttonRow);
    layout->addWidget(m_originalArea);
    connect(m_tabs->getStackWidget(), &QStackedWidget::currentChanged, this, &MultiBatchViewWidget::slot_currentChanged);

    // Kept as a member because the shrink button needs the same text again each time its object
    // name changes.
    m_styleSheet = readStyleVw(QStringLiteral(":/qss/global_style.css"))
        + readStyleVw(QStringLiteral(":/multibatchresource/style/multibatchview.css"));
    setStyleSheet(m_styleSheet);
}

MultiBatchViewWidget::~MultiBatchViewWidget()
{
    // Runs while the child widgets still exist, since the QWidget base deletes them only after
    // this body. After a close() it finds nothing left to free.
    releaseScreens();
}

// The position counts from 1: an empty name at position 2 gives "Screen(S-2)", while a given name
// is used as it is.
QString MultiBatchViewWidget::screenTitle(const QString& firstCabinetScreen, int position)
{
    return firstCabinetScreen.isEmpty() ? QStringLiteral("Screen(S-%1)").arg(position) : firstCabinetScreen;
}

// Replaces all pages, copies and boards. A null list counts as an empty one, which leaves no tabs
// and an empty map in the model. The caller's screens are only read.
void MultiBatchViewWidget::loadScreens(QList<ScreenDataInEditZone*>* screens)
{
    while (m_tabs->count() > 0) {
        // The page is fetched before its tab is removed, because index 0 names the next page
        // afterwards.
        QWidget* page = m_tabs->widget(0);
        m_tabs->removeTab(0);
        delete page;
    }
    // The pages of the last load are gone: their copies may go too, but
    // the model's map refers to them until it gets the new one.
    QList<ScreenDataInEditZone*> oldCopies = m_copies;
    QList<ScannerBoardInfo*> oldBoards = m_boards;
    m_copies.clear();
    m_boards.clear();

    QMap<QString, QList<ScannerBoardInfo*>> map;
    int position = 0;
    for (ScreenDataInEditZone* screen : screens ? *screens : QList<ScreenDataInEditZone*>()) {
        ++position;
        auto* copy = new ScreenDataInEditZone;
        // Just the UUID, the device points and the cabinets are carried over; the other fields of
        // the copy keep their defaults.
        copy->uuid = screen->uuid;
        copy->devicePoints = screen->devicePoints;
        QList<ScannerBoardInfo*> boards;
        for (CabinetInfo* cabinet : screen->cabinets) {
            // The board and the page both get this copy, not the caller's cabinet, so it must
            // outlive them both.
            auto* c = new CabinetInfo(*cabinet);
            copy->cabinets << c;
            auto* board = new ScannerBoardInfo;
            board->setCabinetInfo(c);
            board->setAreaWidth(16);
            board->setAreaHeight(16);
            boards << board;
        }
        // This list is what frees the boards later. It takes those of unnamed screens too, which
        // get no entry in the map below.
        m_boards += boards;
        auto* page = new MultiBatchViewContentWidget(this);
        connect(page, &MultiBatchViewContentWidget::signal_selectArea, this, &MultiBatchViewWidget::signal_selectArea);
        page->setCabinets(copy->cabinets);
        // The first cabinet speaks for the whole screen: its name is both the map key and the tab
        // title.
        const QString first = copy->cabinets.isEmpty() ? QString() : copy->cabinets.first()->getScreenName();
        // Screens are told apart by their UUID: two screens that share a name
        // keep all their cabinets in the model's map.
        if (!first.isEmpty())
            map[first] += boards;
        const QString title = screenTitle(first, position);
        page->setScreenName(title);
        m_tabs->addTab(page, title);
        m_copies << copy;
    }
    if (m_tabs->count() > 0)
        m_tabs->setCurrentIndex(0);
    BatchModelManager::getInstance()->setScannerBoardMap(map);
    // The model holds the new map by now, so the old boards can go, and they go before the
    // cabinets that were set in them.
    qDeleteAll(oldBoards);
    for (ScreenDataInEditZone* copy : oldCopies) {
        qDeleteAll(copy->cabinets);
        delete copy;
    }
}

// Can be called repeatedly: closing the window and destroying it both end up here.
void MultiBatchViewWidget::releaseScreens()
{
    // The pages show the copies: they go first.
    while (m_tabs->count() > 0) {
        QWidget* page = m_tabs->widget(0);
        m_tabs->removeTab(0);
        delete page;
    }
    // Without this return a second call would clear the model's map again, even if another owner
    // had filled it in the meantime.
    if (m_copies.isEmpty() && m_boards.isEmpty())
        return;
    // The map is emptied before the boards are deleted, so the model is never left with pointers
    // to freed boards.
    BatchModelManager::getInstance()->setScannerBoardMap({});
    qDeleteAll(m_boards);
    m_boards.clear();
    for (ScreenDataInEditZone* copy : m_copies) {
        qDeleteAll(copy->cabinets);
        copy->cabinets.clear();
        delete copy;
    }
    m_copies.clear();
}

// Built anew from the tabs on each call, in tab order, so there is no second list to keep in step
// with them.
QList<MultiBatchViewContentWidget*> MultiBatchViewWidget::pages() const
{
    QList<MultiBatchViewContentWidget*> out;
    for (int i = 0; i < m_tabs->count(); ++i)
        if (auto* page = qobject_cast<MultiBatchViewContentWidget*>(m_tabs->widget(i)))
            out << page;
    return out;
}

int MultiBatchViewWidget::currentIndex() const
{
    return m_tabs->currentIndex();
}

void MultiBatchViewWidget::enterRunningMode()
{
    for (MultiBatchViewContentWidget* page : pages())
        page->setRunningMode();
    m_original->applyAdjustmentStartedState();
}

void MultiBatchViewWidget::refreshOriginalValues(bool reinitialise)
{
    m_original->refreshTable(reinitialise);
}

void MultiBatchViewWidget::setOriginalValueDisabled(bool disabled)
{
    m_original->setControlsDisabled(disabled);
}

// The values are synchronised with the model before the pages refresh their states and drop their
// selection.
void MultiBatchViewWidget::reloadAfterImport()
{
    m_original->syncWithModel();
    slot_updateAreaState();
}

// This is the tab's label, so a screen without a name answers with its substitute title, not with
// an empty string.
QString MultiBatchViewWidget::getCurrentScreenName() const
{
    return m_tabs->tabText(m_tabs->currentIndex());
}

void MultiBatchViewWidget::slot_currentChanged(int index)
{
    emit signal_tabCurrentChanged(index);
}

void MultiBatchViewWidget::slot_downShrinkBtnClicked()
{
    m_collapsed = !m_collapsed;
    // The style sheet picks the button's look by object name. Qt does not restyle on a name change
    // alone, so the sheet is set again below.
    m_shrink->setObjectName(m_collapsed ? QStringLiteral("DownShrinkBtnClose") : QStringLiteral("DownShrinkBtnOpen"));
    m_originalArea->setVisible(!m_collapsed);
    m_shrink->setStyleSheet(m_styleSheet);
}

void MultiBatchViewWidget::slot_startAdjustment(bool started)
{
    for (MultiBatchViewContentWidget* page : pages())
        page->setAdjustmentStarted(started);
}

// Unlike slot_updateAreaState(), this asks for no clearing of the item selection, so it suits a
// step in the middle of a run.
void MultiBatchViewWidget::slot_areaAdjustFinished()
{
    for (MultiBatchViewContentWidget* page : pages())
        page->refreshSelectedBatchAreas();
}

void MultiBatchViewWidget::slot_updateAreaState()
{
    for (MultiBatchViewContentWidget* page : pages()) {
        page->refreshAllStates();
        page->clearItemSelection();
    }
}

void MultiBatchViewWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // A viewport of 1200 gives a width of 1200; one of 800 gives 960, and the area scrolls
    // sideways. The int() makes a temporary, as qMax takes references and the class constant would
    // otherwise need a definition before C++17.
    m_original->setFixedWidth(qMax(int(OriginalMinimumWidth), m_originalArea->viewport()->width()));
}

void MultiBatchViewWidget::closeEvent(QCloseEvent* event)
{
    // Frees the data at closing time, since a closed widget may live on until its owner deletes
    // it.
    releaseScreens();
    event->accept();
}
