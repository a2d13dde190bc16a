/*
 * Declares the device preview: a frame holding a graphics view, a scene and one graphics item, and
 * the item that carries a model's picture and texts. Model data sits in a map from an integer to
 * DevicePreviewInfo, with the current model id and a base size remembered beside it. A device
 * arrives through slotCurrentDeviceChange, and the item has LoadPicuture and single setters to
 * take its content.
 */
#pragma once

#include "k-relay_export.h"

#include <QFrame>
#include <QGraphicsItem>
#include <QMap>
#include <QPixmap>
#include <QStringList>

class QGraphicsScene;
class QGraphicsView;
class QHBoxLayout;

namespace krelay {

class DeviceSendCardAssociateBase;

// One model of the overview: its pictures (only the first is shown), name
// and description.
struct DevicePreviewInfo
{
    int modelId = 0;
    QStringList picturePaths;
    QString deviceName;
    QString deviceDesc;
};

// The overview's picture with the model name and description below it.
class KRELAY_EXPORT PixItem : public QGraphicsItem
{
public:
    PixItem(int width, int height);
    ~PixItem() override;

    // The graphics scene relies on this rectangle to cover everything paint() draws, and a change
    // of it has to be announced with prepareGeometryChange() first.
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void setItemRect(const QRect& rect);
    bool LoadPicuture(const DevicePreviewInfo& info);
    void setPixmapPath(const QString& path);
    // Only stores the text and requests no repaint itself; the same holds for setDeviceDesc.
    void setDeviceName(const QString& name) { m_strName = name; }
    void setDeviceDesc(const QString& desc) { m_strDesc = desc; }

    int itemWidth() const { return m_iWidth; }
    int itemHeight() const { return m_iHeight; }
    bool isShown() const { return m_bShown; }
    QString deviceName() const { return m_strName; }
    QString deviceDesc() const { return m_strDesc; }
    const QPixmap& pixmap() const { return m_pixmap; }

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;

private:
    int m_iWidth;
    int m_iHeight;
    QPixmap m_pixmap;
    QString m_strName;
    QString m_strDesc;
    bool m_bShown = false;
    int m_iPictureIndex = 0;
};

// The page "概览": the current device's model picture, name and description.
class KRELAY_EXPORT BrowseViewPreviewWidget : public QFrame
{
    Q_OBJECT

public:
    explicit BrowseViewPreviewWidget(QWidget* parent = nullptr);
    ~BrowseViewPreviewWidget() override;

    void retranslateUi();
    void initDeviceInfoMap();
    void updatePreview();

    // Refers to the member itself, so later changes to the map show through it and it must not
    // outlive the widget.
    const QMap<int, DevicePreviewInfo>& deviceInfoMap() const { return m_mapInfo; }
    QGraphicsView* view() const { return m_pView; }
    QGraphicsScene* scene() const { return m_pScene; }
    PixItem* item() const { return m_pItem; }

public slots:
    void slotCurrentDeviceChange(krelay::DeviceSendCardAssociateBase* device);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void scrollHome();

    QMap<int, DevicePreviewInfo> m_mapInfo;
    QGraphicsView* m_pView = nullptr;
    QGraphicsScene* m_pScene = nullptr;
    PixItem* m_pItem = nullptr;
    QHBoxLayout* m_pLayout = nullptr;
    // Starts at -1, which differs from the default modelId 0 of DevicePreviewInfo.
    int m_iModelId = -1;
    int m_iBaseWidth = 0;
    int m_iBaseHeight = 0;
    bool m_bFirstDevice = true;
};

} // namespace krelay
