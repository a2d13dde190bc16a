/*
 * Shows picture, name and description of the current device model from a table built into the
 * code. slotCurrentDeviceChange takes the model id from the device, and updatePreview looks it up
 * and hands the row to the scene's one item, which loads the picture and paints it with the texts.
 * The table stores translated strings, so a language change rebuilds it before the preview is
 * refreshed. If no row or no picture is found, the item is emptied.
 */
#include "BrowseViewPreviewWidget.h"

#include "KRelayLayoutRules.h"
#include "KRelayPanelSupport.h"

#include "DeviceSendCardAssociateBase.h"
#include "DeviceSendCardParas.h"
#include "Loger/Loger.h"

#include <QFile>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollBar>

namespace krelay {

PixItem::PixItem(int width, int height) : m_iWidth(width), m_iHeight(height) {}

PixItem::~PixItem() = default;

QRectF PixItem::boundingRect() const { return QRectF(0, 0, m_iWidth, m_iHeight); }

// QGraphicsItem's own handler ignores this event so that it travels on. The empty one leaves it
// accepted, and it ends here without a menu.
void PixItem::contextMenuEvent(QGraphicsSceneContextMenuEvent*) {}

void PixItem::setItemRect(const QRect& rect)
{
    // Has to come before the size changes: the scene still needs the old bounding rectangle to
    // update its index and to repaint the area being left.
    prepareGeometryChange();
    const QSizeF sceneSize = scene() ? scene()->sceneRect().size() : QSizeF(rect.size());
    // Callers pass a width 20 below the view's, and this adds it back. A view 1000 wide gives the
    // points 0 to 979, a QRect of width 980, and 1000 here.
    const QRectF r = KRelayLayoutRules::previewItemRect(sceneSize, rect.width() + 20);
    m_iWidth = int(r.width());
    m_iHeight = int(r.height());
    setPos(r.x(), 0);
    update();
}

void PixItem::setPixmapPath(const QString& path)
{
    // An empty path leaves a null pixmap, with which paint draws nothing, neither picture nor
    // text. No repaint is asked for here; updatePreview does that.
    m_pixmap = path.isEmpty() ? QPixmap() : QPixmap(path);
}

bool PixItem::LoadPicuture(const DevicePreviewInfo& info)
{
    // A row can list several pictures, and m_iPictureIndex picks one; an index past the end of a
    // shorter list counts as not loaded.
    if (info.picturePaths.isEmpty() || m_iPictureIndex >= info.picturePaths.size())
        return false;
    const QString path = info.picturePaths.at(m_iPictureIndex);
    // A missing file is an ordinary miss and is not logged. The log entry below is for a file that
    // exists but cannot be read as a picture.
    if (!QFile::exists(path) || info.deviceName.isEmpty())
        return false;
    QPixmap pixmap;
    if (pixmap.load(path)) {
        // Loading into a local pixmap first means picture and texts change together, after
        // success; until then the item keeps its old content.
        m_pixmap = pixmap;
        m_strName = info.deviceName;
        m_strDesc = info.deviceDesc;
        m_bShown = true;
        update();
        return true;
    }
    Loger::GetLoger()->WriteLog(3, __FILE__, "LoadPicuture", __LINE__,
                                QStringLiteral("加载概览图片失败!-%1").arg(path));
    m_bShown = false;
    return false;
}

void PixItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // Both tests are needed: setPixmapPath empties the picture without touching m_bShown, which
    // stays true after an earlier success.
    if (!m_bShown || m_pixmap.isNull())
        return;
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QColor(210, 210, 210));
    const QRect picture = KRelayLayoutRules::previewPictureRect(m_iWidth, m_pixmap.size());
    painter->drawPixmap(picture, m_pixmap);
    // The name's font applies up to the restore. The description is drawn in the painter's former
    // font, while fh, the line height of the name's font, still helps to place it.
    painter->save();
    // Owned text: the font cache outlives the plug-in, whose literals go with its unload.
    QFont font(QString::fromLatin1("Arial"), 12, 57, false);
    painter->setFont(font);
    const int fh = QFontMetrics(font).height();
    // Names and descriptions come from the device list: plain text only.
    painter->drawText(KRelayLayoutRules::previewNameRect(picture, fh), Qt::TextWordWrap, m_strName);
    painter->restore();
    painter->drawText(KRelayLayoutRules::previewDescRect(picture, fh, m_iHeight), Qt::TextWordWrap, m_strDesc);
}

BrowseViewPreviewWidget::BrowseViewPreviewWidget(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("BrowseViewPreviewWidget"));
    setStyleSheet(QStringLiteral("#BrowseViewPreviewWidget{background-color:rgb(91,96,106);font:SimSun Arial;}"));
    // Created without a parent; setLayout below makes it a child of this widget. The scene gets no
    // parent and is deleted in the destructor.
    m_pView = new QGraphicsView;
    const QSize base = m_pView->size();
    m_pScene = new QGraphicsScene(0, 0, base.width(), base.height());
    m_iBaseWidth = base.width();
    // The extra 150 takes effect with the first device, which adds another 300. A view 480 high
    // gives 630 here and a scene 930 high later.
    m_iBaseHeight = base.height() + 150;
    m_pItem = new PixItem(base.width(), base.height());
    m_pScene->addItem(m_pItem);
    m_pView->setScene(m_pScene);
    m_pView->setStyleSheet(QStringLiteral("background-color:rgb(91,96,106);border:none;font:SimSun Arial;"));
    // The bars take the global rules that name them; unnamed, none does, and
    // a whole copy of the sheet on each would only be parsed and matched.
    for (QScrollBar* bar : {m_pView->horizontalScrollBar(), m_pView->verticalScrollBar()})
        bar->setStyleSheet(KRelayPanelSupport::globalRulesNaming(bar->objectName()));
    m_pLayout = new QHBoxLayout;
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    m_pLayout->addWidget(m_pView);
    setLayout(m_pLayout);
    initDeviceInfoMap();
    scrollHome();
}

BrowseViewPreviewWidget::~BrowseViewPreviewWidget()
{
    // The view outlives this body as a child widget, so it is detached first. Deleting the scene
    // deletes the items in it, which is why m_pItem is just set to null.
    m_pView->setScene(nullptr);
    delete m_pScene;
    m_pScene = nullptr;
    m_pItem = nullptr;
}

void BrowseViewPreviewWidget::scrollHome()
{
    m_pView->verticalScrollBar()->setValue(0);
    // Centres the canvas sideways: a scene 1500 wide in a view 1000 wide scrolls to 250. For a
    // scene narrower than the view the value is negative, and the scroll bar limits it to its own
    // range.
    m_pView->horizontalScrollBar()->setValue(int((m_pScene->sceneRect().width() - m_pView->width()) * 0.5));
}

void BrowseViewPreviewWidget::initDeviceInfoMap()
{
    struct Row
    {
        int id;
        // One or more file names, separated by a vertical bar; they are split and given the
        // resource folder below.
        const char* pictures;
        const char* name;
        const char* desc;
    };
    // The texts are only marked for translation here and go through tr when the map is filled, so
    // one static table serves each language.
    static const Row rows[] = {
        {0x6110, "Deep HD.png", QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "CorvaS HD"),
         QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "Deep的设备介绍")},
        {0x6112, "KelpA-front.png", QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "KelpA"),
         QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "KelpA的设备介绍")},
        {0x6113, "KelpB-front.png", QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "KelpB"),
         QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "KelpB的设备介绍")},
        {0x1103, "CorvaU.png", QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "CorvaU"),
         QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "CorvaU的设备介绍")},
        {0x0001, "CorvaL-back.png", QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "CorvaL"),
         QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "CorvaL的设备介绍")},
        {0x0101, "CorvaM-front.png", QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "CorvaM"),
         QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "CorvaM的设备介绍")},
        {0x1101, "CorvaP-front.png|CorvaP-back.png",
         QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "CorvaP/CorvaN"),
         QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "CorvaP/CorvaN的设备介绍")},
        {0x6101, "Velora HD-front.png", QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "Velora HD"),
         QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "Velora HD的设备介绍")},
        {0x6108, "TarnA.png", QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "TarnA"),
         QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "TarnA的设备介绍")},
        {0x6103, "TarnB.png", QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "TarnB"),
         QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "TarnB的设备介绍")},
        {0x6104, "TarnC.png", QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "TarnC"),
         QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "TarnC的设备介绍")},
        {0x6105, "PrylA.png", QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "PrylA"),
         QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "PrylA的设备介绍")},
        {0x6106, "PrylB.png", QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "PrylB"),
         QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "PrylB的设备介绍")},
        {0x6107, "PrylD.png", QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "PrylD"),
         QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "PrylD的设备介绍")},
        {0x6116, "PrylE.png", QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "PrylE"),
         QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "PrylE的设备介绍")},
        {0x6117, "PrylF.png", QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "PrylF"),
         QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "PrylF的设备介绍")},
        {0x6118, "KelpC.png", QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "KelpC"),
         QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "KelpC的设备介绍")},
        {0x6119, "KelpD.png", QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "KelpD"),
         QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "KelpD的设备介绍")},
        {0x1107, "CorvaPX.png", QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "CorvaP PRO"),
         QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "CorvaP PRO的设备介绍")},
        {0x1108, "CorvaPQ.png", QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "CorvaP QUEN"),
         QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "CorvaP QUEN的设备介绍")},
        {0x1105, "CorvaT.png", QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "CorvaT"),
         QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "CorvaT的设备介绍")},
        {0x1104, "CorvaW.png", QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "CorvaW"),
         QT_TRANSLATE_NOOP("krelay::BrowseViewPreviewWidget", "CorvaW的设备介绍")},
    };
    m_mapInfo.clear();
    for (const Row& row : rows) {
        DevicePreviewInfo info;
        info.modelId = row.id;
        const QStringList files = QString::fromUtf8(row.pictures).split(QLatin1Char('|'));
        for (const QString& file : files)
            info.picturePaths << QStringLiteral(":/resource/image/pipView/") + file;
        info.deviceName = tr(row.name);
        info.deviceDesc = tr(row.desc);
        // The id is the key, so two rows with the same id would leave just the later one.
        m_mapInfo.insert(row.id, info);
    }
}

void BrowseViewPreviewWidget::retranslateUi()
{
    // The map comes first: updatePreview copies the texts from it and would otherwise show the
    // former language.
    initDeviceInfoMap();
    updatePreview();
}

void BrowseViewPreviewWidget::slotCurrentDeviceChange(DeviceSendCardAssociateBase* device)
{
    DeviceSendCardParas* paras = KRelayPanelSupport::parasOf(device);
    if (!paras) {
        m_pView->hide();
        // Being disabled is also what makes updatePreview return early, so a language change
        // without a device does not touch the item.
        setEnabled(false);
        return;
    }
    if (m_bFirstDevice) {
        // Done once, for the first device. The scene has to grow before the item, because
        // setItemRect reads the scene's size. The inclusive end points make the item's rectangle
        // the same size: 0 to base - 21 is base - 20 wide, and the 299 gives 300 more in height.
        m_pScene->setSceneRect(0, 0, m_iBaseWidth - 20, m_iBaseHeight + 300);
        m_pItem->setItemRect(QRect(QPoint(0, 0), QPoint(m_iBaseWidth - 21, m_iBaseHeight + 299)));
        m_bFirstDevice = false;
        scrollHome();
    }
    m_pView->show();
    // Must precede updatePreview, which does nothing while the widget is disabled.
    setEnabled(true);
    m_iModelId = paras->getDeviceBaseInfo().getDevModelID();
    updatePreview();
}

void BrowseViewPreviewWidget::updatePreview()
{
    if (!isEnabled())
        return;
    auto it = m_mapInfo.constFind(m_iModelId);
    // An unknown model id and a failed load take the same way out, to the emptied item below.
    if (it != m_mapInfo.constEnd() && m_pItem->LoadPicuture(*it)) {
        m_pScene->update();
        return;
    }
    // A row whose picture cannot be loaded shows nothing rather than the
    // previous model's picture.
    m_pItem->setPixmapPath(QString());
    m_pItem->setDeviceName(QString());
    m_pItem->setDeviceDesc(QString());
    m_pItem->update();
}

void BrowseViewPreviewWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    const QSize vs = m_pView->size();
    // Only the item follows the new view size; the scene keeps the rectangle it was given before.
    // The scroll position goes back to the top centre on each resize.
    m_pItem->setItemRect(QRect(QPoint(0, 0), QPoint(vs.width() - 21, vs.height() - 1)));
    scrollHome();
}

} // namespace krelay
