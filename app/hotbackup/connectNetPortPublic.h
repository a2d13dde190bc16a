#pragma once

#include "HotBackupGeometry.h"

#include <QColor>
#include <QWidget>

class QMimeData;

// One port icon of a port column: the upper icon offers the port as a
// backup (drag source), the lower one takes a backup (drop target).
//
// A drag carries private MIME data (HotBackupGeometry::dragMimeType) with a
// token minted for the one drag this process runs; a drop is taken only
// with that token, from the icon that minted it, and only when the port it
// names lies within that device's ports. Plain text from elsewhere is never
// taken.
//
// The icon, the port number (upper icon) or the backup text (lower icon)
// and the hover arrow are painted, not child labels: a card has 32 of these
// icons, and a scene hundreds of cards. Hover is the icon's area.
class connectNetPortPublic : public QWidget
{
    Q_OBJECT

public:
    explicit connectNetPortPublic(bool useAltIcon, QWidget* parent = nullptr);
    ~connectNetPortPublic() override;

    void setIsUpper(bool upper);
    bool isUpper() const { return m_isUpper; }
    void setShowArrows(bool show) { m_showArrows = show; }
    void setIconImage(const QString& upper, const QString& lower);
    QString iconStyle() const;
    void setLocked(bool locked) { m_locked = locked; }
    bool isLocked() const { return m_locked; }
    int getPortNumber() const { return m_portNumber; }
    void setPortNumber(int number) { m_portNumber = number; }
    // How many ports the device has, for the range check of a drop.
    void setPortCount(int count) { m_portCount = count; }
    int portCount() const { return m_portCount; }
    QString getBackupText() const;
    void setBackupText(const QString& text);
    QString upperText() const;
    void setPortIdentity(const QString& commPort, signed char deviceId, const QString& deviceName);
    QString commPortName() const { return m_commPortName; }
    signed char deviceID() const { return m_deviceID; }
    void setLabels(const QString& upperText, const QColor& upperColour, const QString& lowerText,
                   const QColor& lowerColour);
    void setLabelColors(const QColor& upperColour, const QColor& lowerColour);
    void setDraggable(bool draggable) { m_draggable = draggable; }
    bool isDraggable() const { return m_draggable; }
    // The key of this port in the store's loaded-port list.
    QString portKey() const;

    // Whether the port may start a drag now (free, not loaded, not a main port).
    bool canStartDrag() const;
    // The data of a drag of this port; becomes the one drag this process
    // accepts drops of. Null when no drag may start.
    QMimeData* makeDragData();
    // The drag ended with a move: the port is now used as a backup.
    void markUsedAsBackup();

    static QString colorToString(const QColor& colour);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void signal_NetPortmouseclicked();
    void signal_NetPortmouseenter();
    void signal_NetPortmouseleave();
    void signal_SetNetportItemType(int type);

public slots:
    void slot_NetPortmouseclicked();
    void slot_NetPortmouseenter();
    void slot_NetPortmouseleave();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The dragged port when the data is a drag this process runs and the
    // drop rule lets it onto this icon.
    bool acceptableDrag(const QMimeData* data, HotBackupGeometry::PortDrag* out) const;

    QRect iconRect() const;
    // The icon as a style text "border-image:url(<path>);".
    void showIcon(const QString& style);
    void hoverAt(const QPoint& pos, bool inside);
    void setArrowShown(bool shown);

    QString m_iconStyle;
    bool m_iconHovered = false;
    QString m_upperText = QStringLiteral("1");
    QString m_lowerText = QStringLiteral("9");
    QColor m_upperColour = QColor(Qt::red);
    // The port area's text colour until a column sets its own.
    QColor m_lowerColour = QColor(230, 230, 230);
    bool m_arrowShown = false;
    bool m_isUpper = true;
    bool m_showArrows = true;
    bool m_useAltIcon = false;
    QString m_commPortName;
    signed char m_deviceID = 0;
    QString m_deviceName;
    int m_portNumber = 0;
    int m_portCount = 16;
    bool m_draggable = true;
    bool m_locked = false;
    bool m_online = false;
    bool m_loaded = false;
    bool m_isMaster = false;
    QColor m_usedColor = QColor(153, 153, 153);
    int m_iconWidth = 22;
    int m_iconHeight = 18;
    int m_arrowWidth = 5;
    int m_arrowHeight = 4;
};
