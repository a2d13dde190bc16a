/*
 * Implements a combo box that builds its whole style sheet from its members and can show rows made
 * of a picture and a caption. Such rows are ComboboxItem widgets set on a QListWidget that serves
 * as both model and popup view. Choosing a row, by click or by setCurrentIndex, ends in
 * onShowContent, which stores the picture and caption that paintEvent later draws over the
 * ordinary box. m_itemList mirrors the list widget's rows and is kept in step by signals of its
 * model, so rows must be tracked before they are added.
 */
#include "ComboBoxEx.h"

#include <QDebug>
#include <QFontMetrics>
#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QStyle>
#include <QVariant>

#include "ComboboxItem.h"
#include "ControlsLog.h"
#include "DefineCommonData.h"

ComboBoxEx::ComboBoxEx(QWidget* parent, QString normalArrow, QString downArrow, QString disabledArrow)
    : QComboBox(parent)
{
    // Only a null string, which is the default argument, keeps the path from the header; an empty
    // string that is not null would replace it.
    if (!normalArrow.isNull())
        m_normalArrowImage = normalArrow;
    if (!downArrow.isNull())
        m_downArrowImage = downArrow;
    if (!disabledArrow.isNull())
        m_disabledArrowImage = disabledArrow;
    setEditable(false);
    // Built once here, not once per member: forms create many of these boxes.
    setControlStyleSheet();
    // The combo box takes ownership of the view. The first addImageItem call replaces it with a
    // list widget.
    setView(new QListView());
    // The signal is also sent with index -1 when nothing is selected; itemText is then empty, so
    // the old tool tip is cleared.
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { slot_showTooltip(itemText(index)); });
}

ComboBoxEx::~ComboBoxEx()
{
    // The list widget's model announces its rows' removal while it dies; by then
    // this object must no longer listen.
    untrackRows();
    // Cuts the tool-tip connection made in the constructor, so an index change caused by the dying
    // list cannot run that lambda.
    disconnect(this, nullptr, this, nullptr);
    // The QPointer yields null if the list widget is already gone, and deleting null does nothing.
    delete m_listWidget.data();
}

// Appends one picture row. The first call swaps the combo box over to a list widget as its model,
// so rows added earlier through the plain QComboBox functions are no longer shown.
void ComboBoxEx::addImageItem(QString imagePath, QString text)
{
    // Skipped when a list widget was handed in through setPListWidget; setting that widget as
    // model and view is then left to the caller.
    if (!m_listWidget) {
        auto* listWidget = new QListWidget(this);
        m_listWidget = listWidget;
        // Tracking starts before any row exists, so the first insertion already reaches
        // m_itemList.
        trackRows(listWidget);
        // The model first: setView would otherwise hand the list widget a foreign model.
        setModel(listWidget->model());
        setView(listWidget);
    }

    QPixmap picture;
    // A picture that fails to load only logs a warning: the row is still added with a null pixmap.
    // An empty path counts as a row without a picture and is not logged.
    if (!imagePath.isEmpty() && !picture.load(imagePath))
        qCWarning(lcControls) << "ComboBoxEx: cannot load the picture" << imagePath << "of item" << text;
    // The count is read before the row is appended, so it equals the index the row will get: with
    // three rows present the new item gets 3.
    auto* item = new ComboboxItem(this, picture, text, m_listWidget->count());
    item->setFontColor(m_fontColor);
    connect(item, &ComboboxItem::showContent, this, &ComboBoxEx::onShowContent);
    // A row as high as its picture and caption need as the font draws them.
    item->ensurePolished();
    // For a picture 32 pixels high and a size hint of 40 this gives max(52, 40) = 52; without a
    // picture it is at least 20. The member also feeds the item height in the style sheet, so the
    // last item added decides that value, while each row keeps its own size hint.
    m_itemHeight = qMax(picture.height() + 20, item->sizeHint().height());

    // The row tracking appends the new list-widget item to the picture-item list.
    auto* row = new QListWidgetItem(m_listWidget, 0);
    row->setSizeHint(QSize(item->sizeHint().width(), m_itemHeight));
    // Possible only once the row exists. The rebuild triggered by the insertion therefore found no
    // widget on this row, which is why the index was passed to the item's constructor.
    m_listWidget->setItemWidget(row, item);

    // A widget's own sheet outranks that of its ancestors, so these colours win over the QListView
    // rules in setControlStyleSheet. They are read from the members each time an item is added.
    const QString listSheet = QStringLiteral("QListView{background:") + fromColorToStr(m_bgCurrentItemColor)
                              + QStringLiteral(";}QListView::item{background:") + fromColorToStr(m_bgListViewItemColor)
                              + QStringLiteral(";}QListView::item:hover{background:")
                              + fromColorToStr(m_selectionBgColor) + QStringLiteral(";}");
    // Qt re-polishes the whole list for a sheet it already has.
    if (m_listWidget->styleSheet() != listSheet)
        m_listWidget->setStyleSheet(listSheet);
    // While setIsChangeImg(true) is in force the mode stays off. The flag is evaluated here only,
    // so changing it later has no effect on the mode until the next item is added.
    m_pictureItemsMode = !m_changeImg;
    setControlStyleSheet();
}

// The list as wide as its widest row, its scroll bar beside the rows.
void ComboBoxEx::showPopup()
{
    // Without a list widget the popup keeps its ordinary width.
    if (m_listWidget) {
        int widest = 0;
        for (int i = 0; i < m_listWidget->count(); ++i) {
            if (QWidget* row = m_listWidget->itemWidget(m_listWidget->item(i)))
                widest = qMax(widest, row->sizeHint().width());
        }
        // Room for the scroll bar is added only when there are more rows than the popup shows at
        // once.
        const int bar = m_listWidget->count() > maxVisibleItems()
                            ? m_listWidget->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_listWidget)
                            : 0;
        // Example: a widest row of 120, a frame of 1 and a bar of 16 need 120 + 2 + 16 = 138
        // pixels.
        const int need = widest + 2 * m_listWidget->frameWidth() + bar;
        // The maximum is raised before the minimum so that the two limits do not contradict each
        // other. Both only grow, so the popup stays wide after its widest row is removed.
        if (m_listWidget->maximumWidth() < need)
            m_listWidget->setMaximumWidth(need);
        if (m_listWidget->minimumWidth() < need)
            m_listWidget->setMinimumWidth(need);
    }
    // Comes last so that the base class lays out the popup with the new width limits.
    QComboBox::showPopup();
}

// For picture rows this goes through onShowContent, so a selection made by code also emits
// signal_clickedItem and closes the popup, even if the index was already current.
void ComboBoxEx::setCurrentIndex(int index)
{
    QComboBox::setCurrentIndex(index);
    if (!m_listWidget)
        return;
    if (!isPictureIndex(index)) {
        // Keep the current picture and text; -1 is the ordinary "nothing selected".
        if (index != -1)
            qCWarning(lcControls) << "ComboBoxEx: no picture item at index" << index << "of" << m_itemList.size();
        return;
    }
    if (m_listWidget->count() > 0) {
        m_currentPixmap = pictureAt(index);
        m_currentText = captionAt(index);
    }
    // Calls the base setCurrentIndex a second time with the same index, which sends no further
    // change signal.
    onShowContent(m_currentPixmap, m_currentText, index);
}

void ComboBoxEx::clear()
{
    // Deleting an item takes its row out of the list widget, and the row tracking
    // then drops it from the picture-item list: work on a copy.
    const QList<QListWidgetItem*> items = m_itemList;
    m_itemList.clear();
    // After each deletion the tracking refills m_itemList with the rows still there: with three
    // rows it holds two, then one, then none.
    qDeleteAll(items);
    // Removes whatever the model still holds, which is everything when no list widget is in use.
    QComboBox::clear();
}

void ComboBoxEx::removeItem(int index)
{
    if (index < 0 || index >= count()) {
        qCWarning(lcControls) << "ComboBoxEx: no row" << index << "to remove of" << count();
        return;
    }
    // The row tracking removes the matching picture item as the row goes.
    QComboBox::removeItem(index);
}

// The base itemText does not return a picture row's caption, because addImageItem stores it in the
// row's widget and leaves the list item's own text unset.
QString ComboBoxEx::getItemText(int index)
{
    return captionAt(index);
}

// The caption last stored by setCurrentIndex or onShowContent. It stays empty in a box that uses
// only plain rows; QComboBox::currentText serves there.
QString ComboBoxEx::getText() const
{
    return m_currentText;
}

QListWidget* ComboBoxEx::getPListWidget() const
{
    return m_listWidget;
}

// Stores and tracks the list but does not make it the model or view. The destructor deletes the
// stored list, so it must be allocated with new; a list stored earlier is not deleted here.
void ComboBoxEx::setPListWidget(QListWidget* listWidget)
{
    m_listWidget = listWidget;
    trackRows(listWidget);
}

// The list is a copy, but the items in it belong to the list widget and must not be kept past a
// row's removal.
QList<QListWidgetItem*> ComboBoxEx::getWidgetItemList() const
{
    return m_itemList;
}

// Holds only until the next insertion, removal, move or reset in the tracked model, when the list
// is rebuilt from the rows.
void ComboBoxEx::setWidgetItemList(const QList<QListWidgetItem*>& items)
{
    m_itemList = items;
}

void ComboBoxEx::setIsChangeImg(bool change)
{
    m_changeImg = change;
    update();
}

void ComboBoxEx::setDefaultPixMap(QPixmap picture, int x, int y)
{
    m_defaultPixmap = picture;
    m_defaultX = x;
    m_defaultY = y;
    update();
}

void ComboBoxEx::setNormalAndDisabledPixMap(QPixmap normal, QPixmap disabled)
{
    m_normalPixmap = normal;
    m_disabledPixmap = disabled;
    // Overwrites a picture set by setDefaultPixMap; the position given there is kept.
    m_defaultPixmap = isEnabled() ? m_normalPixmap : m_disabledPixmap;
    update();
}

void ComboBoxEx::setComboxEnabled(bool enabled)
{
    setEnabled(enabled);
    // Asks isEnabled() instead of using the argument, because a widget inside a disabled parent
    // stays disabled after setEnabled(true). A plain setEnabled call does not swap the picture.
    m_defaultPixmap = isEnabled() ? m_normalPixmap : m_disabledPixmap;
    update();
}

void ComboBoxEx::setIsDrawText(bool draw)
{
    // Takes effect with the next repaint, since none is requested here.
    m_drawText = draw;
}

bool ComboBoxEx::getIsDrawText() const
{
    return m_drawText;
}

// This and the following setters rebuild the sheet at once, so a change shows without a further
// call.
void ComboBoxEx::setBgCurrentItemColor(const QColor& color) { m_bgCurrentItemColor = color; setControlStyleSheet(); }
QColor ComboBoxEx::getBgCurrentItemColor() const { return m_bgCurrentItemColor; }
void ComboBoxEx::setBgListViewItemColor(const QColor& color) { m_bgListViewItemColor = color; setControlStyleSheet(); }
QColor ComboBoxEx::getBgListViewItemColor() const { return m_bgListViewItemColor; }
void ComboBoxEx::setBgHoverItemColor(const QColor& color) { m_bgHoverItemColor = color; setControlStyleSheet(); }
QColor ComboBoxEx::getBgHoverItemColor() const { return m_bgHoverItemColor; }
void ComboBoxEx::setBgPressedItemColor(const QColor& color) { m_bgPressedItemColor = color; setControlStyleSheet(); }
void ComboBoxEx::setBorderPressedColor(const QColor& color) { m_borderPressedColor = color; setControlStyleSheet(); }
void ComboBoxEx::setBorderNormalColor(const QColor& color) { m_borderNormalColor = color; setControlStyleSheet(); }
void ComboBoxEx::setBorderHoverColor(const QColor& color) { m_borderHoverColor = color; setControlStyleSheet(); }
QColor ComboBoxEx::getBorderHoverColor() const { return m_borderHoverColor; }
void ComboBoxEx::setFontColor(const QColor& color) { m_fontColor = color; setControlStyleSheet(); }
QColor ComboBoxEx::getFontColor() const { return m_fontColor; }
void ComboBoxEx::setNormalFontColor(const QColor& color) { m_normalFontColor = color; setControlStyleSheet(); }
QColor ComboBoxEx::getNormalFontColor() const { return m_normalFontColor; }
void ComboBoxEx::setHoverFontColor(const QColor& color) { m_hoverFontColor = color; setControlStyleSheet(); }
QColor ComboBoxEx::getHoverFontColor() const { return m_hoverFontColor; }
void ComboBoxEx::setPressedFontColor(const QColor& color) { m_pressedFontColor = color; setControlStyleSheet(); }
QColor ComboBoxEx::getPressedFontColor() const { return m_pressedFontColor; }
void ComboBoxEx::setDisabledFontColor(const QColor& color) { m_disabledFontColor = color; setControlStyleSheet(); }
QColor ComboBoxEx::getDisabledFontColor() const { return m_disabledFontColor; }
void ComboBoxEx::setSelectionBgColor(const QColor& color) { m_selectionBgColor = color; setControlStyleSheet(); }
QColor ComboBoxEx::getSelectionBgColor() const { return m_selectionBgColor; }

// The next addImageItem call overwrites this height.
void ComboBoxEx::setItemHeight(int height) { m_itemHeight = height; setControlStyleSheet(); }
int ComboBoxEx::getItemHeight() const { return m_itemHeight; }
// Sets the minimum width of the drop-down button in the sheet, not the width of a row.
void ComboBoxEx::setItemWidth(int width) { m_itemWidth = width; setControlStyleSheet(); }
int ComboBoxEx::getItemWidth() const { return m_itemWidth; }
void ComboBoxEx::setListViewWidth(int width) { m_listViewWidth = width; setControlStyleSheet(); }
int ComboBoxEx::getListViewWidth() const { return m_listViewWidth; }
void ComboBoxEx::setBorderWidth(int width) { m_borderWidth = width; setControlStyleSheet(); }
int ComboBoxEx::getBorderWidth() const { return m_borderWidth; }
void ComboBoxEx::setBorderHoverWidth(int width) { m_borderHoverWidth = width; setControlStyleSheet(); }
int ComboBoxEx::getBorderHoverWidth() const { return m_borderHoverWidth; }
void ComboBoxEx::setBorderPressedWidth(int width) { m_borderPressedWidth = width; setControlStyleSheet(); }
int ComboBoxEx::getBorderPressedWidth() const { return m_borderPressedWidth; }
void ComboBoxEx::setBorderRadius(const int& radius) { m_borderRadius = radius; setControlStyleSheet(); }

void ComboBoxEx::setControlStyleSheet()
{
    // Starts with a semicolon because it is appended straight after a colour value.
    const QString fontRule = QStringLiteral(";font: ") + DefineCommonData::getNormalFont();
    // combobox-popup: 0 makes the popup a list below the box that respects maxVisibleItems. Among
    // rules of equal weight the later one wins, so the disabled rule has to follow the hover rule
    // to hold while the mouse is over a disabled box.
    const QString sheet =
        QStringLiteral("QComboBox{combobox-popup: 0;border:") + QString::number(m_borderWidth)
        + QStringLiteral("px solid ") + fromColorToStr(m_borderNormalColor)
        + QStringLiteral(";border-radius:") + QString::number(m_borderRadius)
        + QStringLiteral("px;background:") + fromColorToStr(m_bgCurrentItemColor)
        + QStringLiteral(";padding-left: 8px;color:") + fromColorToStr(m_normalFontColor)
        + fontRule + QStringLiteral(";}QComboBox:hover{border:") + QString::number(m_borderHoverWidth)
        + QStringLiteral("px solid ") + fromColorToStr(m_borderHoverColor)
        + QStringLiteral(";background:") + fromColorToStr(m_bgHoverItemColor)
        + QStringLiteral(";padding-left: 8px;color:") + fromColorToStr(m_hoverFontColor)
        + fontRule + QStringLiteral(";}QComboBox:checked:pressed{border:")
        + QString::number(m_borderPressedWidth)
        + QStringLiteral("px solid ") + fromColorToStr(m_borderPressedColor)
        + QStringLiteral(";background:") + fromColorToStr(m_bgPressedItemColor)
        + QStringLiteral(";padding-left: 8px;color:") + fromColorToStr(m_pressedFontColor)
        + fontRule + QStringLiteral(";}QComboBox:disabled{border:") + QString::number(m_borderWidth)
        + QStringLiteral("px solid ") + fromColorToStr(m_borderDisabledColor)
        + QStringLiteral(";background:") + fromColorToStr(m_bgDisabledItemColor)
        + QStringLiteral(";color:") + fromColorToStr(m_disabledFontColor)
        + fontRule + QStringLiteral(";}QComboBox QAbstractItemView{background:")
        + fromColorToStr(m_bgListViewItemColor)
        + QStringLiteral(";outline:none;}QComboBox QAbstractItemView::item{height:") + QString::number(m_itemHeight)
        + QStringLiteral("px;color:") + fromColorToStr(m_fontColor)
        + fontRule + QStringLiteral(";selection-background-color:") + fromColorToStr(m_selectionBgColor)
        + QStringLiteral(";}QComboBox::down-arrow{image:url(") + m_normalArrowImage
        + QStringLiteral(");subcontrol-position:right;subcontrol-origin: padding;}"
                         "QComboBox::down-arrow:disabled{image:url(")
        + m_disabledArrowImage
        + QStringLiteral(");}QComboBox::down-arrow:on{image:url(") + m_downArrowImage
        + QStringLiteral(");}QComboBox::drop-down{border:0px;min-width: ") + QString::number(m_itemWidth)
        + QStringLiteral("px;}QListView{min-width:") + QString::number(m_listViewWidth)
        + QStringLiteral("px;}QListView::item{background:") + fromColorToStr(m_bgListViewItemColor)
        + QStringLiteral(";}QListView::item:hover{background:") + fromColorToStr(m_selectionBgColor)
        + QStringLiteral(";}");
    if (styleSheet() != sheet)
        setStyleSheet(sheet);
}

// Final step of choosing a picture row, reached from a ComboboxItem's showContent signal and from
// setCurrentIndex.
void ComboBoxEx::onShowContent(QPixmap picture, QString text, int index)
{
    // Stored before the index changes, so that listeners to currentIndexChanged already read the
    // new caption from getText.
    m_currentPixmap = picture;
    m_currentText = text;
    // The qualified call matters: this class's own setCurrentIndex would call back into this slot
    // without end.
    QComboBox::setCurrentIndex(index);
    emit signal_clickedItem(index);
    hidePopup();
}

void ComboBoxEx::slot_showTooltip(const QString& text)
{
    if (m_pictureItemsMode)
        return;
    // Holds back 19 pixels of the width: in a box 120 wide a text of 100 fits and one of 101 gets
    // a tool tip. The test runs when the slot is called, not on resize.
    const bool fits = QFontMetrics(font()).horizontalAdvance(text) < width() - 19;
    setToolTip(fits ? QString() : text);
}

void ComboBoxEx::paintEvent(QPaintEvent* event)
{
    // The base paints first, so pictures and caption land on top of the styled box.
    QComboBox::paintEvent(event);
    QPainter painter(this);
    // Takes precedence over picture rows: the current row's picture and caption are not drawn.
    if (m_changeImg) {
        // The default pictures are drawn at twice their size on screen.
        const QRect target(m_defaultX, m_defaultY, m_defaultPixmap.width() / 2, m_defaultPixmap.height() / 2);
        painter.drawImage(target, m_defaultPixmap.toImage(), m_defaultPixmap.rect());
        return;
    }
    if (!m_pictureItemsMode)
        return;
    // Centred vertically, then moved down by one and squeezed by two pixels: in a box 30 high a
    // picture of 20 is drawn from y = 6 with height 18.
    const QRect target(12, (height() - m_currentPixmap.height()) / 2 + 1, m_currentPixmap.width(),
                       m_currentPixmap.height() - 2);
    painter.drawPixmap(target, m_currentPixmap, m_currentPixmap.rect());
    if (m_drawText) {
        painter.setFont(font());
        // Example: a font height of 16 in a box 30 high gives 46 / 2 - 4 = 19 as the baseline.
        const int baseline = (QFontMetrics(font()).height() + height()) / 2 - 4;
        // The picture starts at x = 12, so the caption begins 4 pixels after its right edge: a
        // picture 20 wide ends at 32 and the text starts at 36.
        painter.drawText(QPoint(m_currentPixmap.width() + 16, baseline), m_currentText);
    }
}

QString ComboBoxEx::fromColorToStr(QColor color) const
{
    // QVariant turns an opaque colour into #rrggbb, for example QColor(230, 112, 7) into #e67007,
    // which style sheets accept.
    return QVariant(color).toString();
}

bool ComboBoxEx::isPictureIndex(int index) const
{
    return index >= 0 && index < m_itemList.size();
}

QPixmap ComboBoxEx::pictureAt(int index) const
{
    if (!isPictureIndex(index) || !m_listWidget)
        return QPixmap();
    // itemWidget returns null for a row without a widget, and qobject_cast passes that null on, so
    // such rows give a null pixmap.
    if (auto* item = qobject_cast<ComboboxItem*>(m_listWidget->itemWidget(m_itemList.at(index))))
        return item->pixMap();
    return QPixmap();
}

QString ComboBoxEx::captionAt(int index) const
{
    if (!isPictureIndex(index) || !m_listWidget)
        return QString();
    QListWidgetItem* row = m_itemList.at(index);
    if (auto* item = qobject_cast<ComboboxItem*>(m_listWidget->itemWidget(row)))
        return item->text();
    // A row added through the plain item functions has no picture item of its own.
    return row->text();
}

void ComboBoxEx::trackRows(QListWidget* listWidget)
{
    // Drops the connections to the previous list first; tracking the same list twice would
    // otherwise run every handler twice.
    untrackRows();
    if (!listWidget)
        return;
    // Rows also come and go through the plain QComboBox functions (which cannot
    // be overridden) and through the list widget itself; the picture-item list
    // follows the model so that it always matches the rows.
    QAbstractItemModel* model = listWidget->model();
    m_rowTracking << connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                             [this](const QModelIndex&, int first, int last) { dropRows(first, last); });
    // A reset deletes the items without reporting rows one by one, so the pointers are dropped
    // beforehand.
    m_rowTracking << connect(model, &QAbstractItemModel::modelAboutToBeReset, this,
                             [this] { m_itemList.clear(); });
    // These two signals share one signature and fit in a list; rowsMoved has other parameters and
    // is connected separately.
    for (auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        m_rowTracking << connect(model, changed, this, &ComboBoxEx::rebuildItemList);
    m_rowTracking << connect(model, &QAbstractItemModel::rowsMoved, this, &ComboBoxEx::rebuildItemList);
    m_rowTracking << connect(model, &QAbstractItemModel::modelReset, this, &ComboBoxEx::rebuildItemList);
    m_rowTracking << connect(model, &QAbstractItemModel::layoutChanged, this, &ComboBoxEx::rebuildItemList);
    // Picks up rows the list already had before tracking began.
    rebuildItemList();
}

void ComboBoxEx::untrackRows()
{
    // Uses the stored handles, so connections made elsewhere between the same objects stay intact.
    for (const QMetaObject::Connection& connection : qAsConst(m_rowTracking))
        disconnect(connection);
    m_rowTracking.clear();
}

void ComboBoxEx::dropRows(int first, int last)
{
    // Runs before the rows' items are deleted, while every pointer is still good.
    if (!m_listWidget)
        return;
    // Removes by pointer, so a row that is not in the list, as during clear(), is simply passed
    // over.
    for (int row = first; row <= last; ++row)
        m_itemList.removeOne(m_listWidget->item(row));
    // Renumbers the rows that remain: when rows 1 and 2 of five go, the former rows 3 and 4 become
    // 1 and 2 before the removal itself takes place.
    for (int i = 0; i < m_itemList.size(); ++i) {
        if (auto* item = qobject_cast<ComboboxItem*>(m_listWidget->itemWidget(m_itemList.at(i))))
            item->setIndex(i);
    }
}

void ComboBoxEx::rebuildItemList()
{
    m_itemList.clear();
    if (!m_listWidget)
        return;
    for (int row = 0; row < m_listWidget->count(); ++row) {
        QListWidgetItem* listItem = m_listWidget->item(row);
        m_itemList.append(listItem);
        // A picture item reports its row when chosen, so it must know the row it is in now.
        if (auto* item = qobject_cast<ComboboxItem*>(m_listWidget->itemWidget(listItem)))
            item->setIndex(row);
    }
}
