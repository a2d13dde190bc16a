#pragma once

#include "tessmatecontrols_export.h"

#include <QWidget>

class LabelEx;
class OfflinePortItemFrame;
class QCheckBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class RowLineItem;

// Look of the check-all box of a drawer item.
enum checkStateEx : int {
    CheckStateExChecked = 0,
    CheckStateExUnchecked = 1,
    CheckStateExPartChecked = 2
};

// One device of the drawer: a 42-pixel header (expand button, check-all box,
// online mark, device and port name, delete and settings buttons, device
// count) above a content area that shows while the item is expanded.
class TESSMATECONTROLS_EXPORT DrawerItem : public QWidget
{
    Q_OBJECT

public:
    explicit DrawerItem(QWidget* parent);

    void init();

    void setWorkSpaceisShow(bool show);
    bool getWorkSpaceIsShow() const;
    void setDrawItemPressed(bool pressed);
    bool getItemPressed() const;
    void setBOnline(bool online);
    // The settings button of an offline device: shown too when the owner
    // can configure the device without the hardware (a video processor of
    // an offline design).
    void setSettingsWhileOffline(bool shown);
    bool getBOnline() const;
    void setWidgetVisible(bool visible);

    void setDeviceName(QString name);
    QString getDeviceName() const;
    void setDevicePortName(QString name, bool store);
    QString getDevicePortName() const;
    void setDeviceCount(QString count);
    QString deviceCount() const;
    void setDeviceCountVisible(bool visible);
    // The count at the end of the port name's line where both fit, else of
    // the device name's, both names at the header's whole width: for an
    // owner whose count caption is translated.
    void setCountOnNameLine();

    void setCheckAllVisible(bool visible);
    void setCheckAllIsCheck(bool checked);
    void setCheckAllStyle(checkStateEx state);

    void addItem(QWidget* widget);
    QWidget* getItem() const;
    void removeItem();
    void setScrollAreaHeight(int height);
    QScrollArea* scrollArea() const;
    void setScrollArea(QScrollArea* area);

    void addContentWidget(QWidget* widget);
    QWidget* widgetContent() const;

    void setIsVisibleScrollBar(bool visible);
    void setBVisibleScrolArea(bool visible);
    bool getBVisibleScrolArea() const;

    void setIsInEditMode(bool editMode);
    bool getIsInEditMode() const;
    void setSenderIndex(int index);
    int getSenderIndex() const;
    void setMoudelID(int id);
    int getMoudelID() const;

signals:
    void notifyIsShrink(DrawerItem* item);
    void signals_selectedCurrentItem(DrawerItem* item);
    void signal_notifySettings(DrawerItem* item);
    void signal_deleteItem(DrawerItem* item);
    void signal_ItemContentPortItemPressed(DrawerItem* item, RowLineItem* row);
    void signal_offlineItemContentPortItemPressed(DrawerItem* item, OfflinePortItemFrame* frame);
    void signal_drawItemContentStateChandged(DrawerItem* item, int state);
    void signal_checkAllItemContent(DrawerItem* item, bool checked);
    void signal_currentCheckBoxCheck(DrawerItem* item);
    void signal_checkAllHasClicked(DrawerItem* item);
    void signal_drawItemPressed(DrawerItem* item);

public slots:
    void on_toolButton_shrink_clicked();
    void on_toolButton_RightClicked();
    void on_toolButton_deleteClicked();
    void slot_checkAllClicked();
    void on_itemContentPortItemPressed(RowLineItem* row);
    void slot_itemContentPortItemPressed(OfflinePortItemFrame* frame);
    void slot_itemStateChandged(int state);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void createDrawerItem();
    void ensureHeaderButtons();
    void showDeviceName();
    QScrollArea* ensureScrollArea();
    void applySettingsStyle();
    void setPortNameWidth(int width);
    void placeCount();

    bool m_headerPressed = false;
    QVBoxLayout* m_mainLayout = nullptr;
    QFrame* m_header = nullptr;
    QToolButton* m_shrinkButton = nullptr;
    QToolButton* m_settingsButton = nullptr;
    QToolButton* m_deleteButton = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    QFrame* m_rightFrame = nullptr;
    QFrame* m_nameFrame = nullptr;
    QToolButton* m_onlineMark = nullptr;
    QLabel* m_deviceNameLabel = nullptr;
    LabelEx* m_portNameLabel = nullptr;
    LabelEx* m_deviceCountLabel = nullptr;
    QCheckBox* m_checkAllBox = nullptr;
    int m_moudelId = -1;
    int m_senderIndex = -1;
    bool m_expanded = false;
    bool m_pressed = false;
    bool m_online = false;
    bool m_settingsWhileOffline = false;
    bool m_countOnNameLine = false;
    QHBoxLayout* m_nameLine = nullptr;
    QHBoxLayout* m_portLine = nullptr;
    QString m_portName;
    QString m_deviceName;
    bool m_scrollBarVisible = false;
    bool m_scrollAreaVisible = true;
    QWidget* m_contentWidget = nullptr;
    bool m_editMode = false;
    bool m_widgetsVisible = true;
};
