#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class CustomListWidgetMulItem;
class ListWidgetEx;
class ListWidgetTitle;
class QLabel;
class QMovie;

// A titled, foldable start window list of devices or screens with a loading
// overlay. It shows the texts it is given and reports clicks by signals.
class EquipListWidget : public QWidget
{
    Q_OBJECT

public:
    EquipListWidget(const QString& title, QWidget* parent = nullptr);
    ~EquipListWidget() override;

    void setTitleText(const QString& title);
    void setLoadingText(const QString& text);
    ListWidgetEx* getListWidget() const;
    ListWidgetTitle* titleWidget() const;
    QWidget* loadingOverlay() const;
    void setTitleVisible(bool visible);
    void setTitleButtonsVisible(bool visible);
    void hideRefreshButton();

    void addDeviceItem(const QStringList& texts, bool withSettingsButton);
    QList<CustomListWidgetMulItem*> getDeviceItemList() const;
    // Deletes the row; a row that does not exist changes nothing.
    void removeDeviceItem(int row);
    void clearDeviceItems();
    int updateItemStates();
    // The port and count columns as wide as their widest texts (after the
    // texts change with the language).
    void alignColumns();

public slots:
    void slot_ShowList(bool show);
    void slot_ShowRefAnimation();
    void slot_StopRefAnimation();
    void slot_deviceItemDoubleClicked(CustomListWidgetMulItem* item);
    void slot_emitSettingData(CustomListWidgetMulItem* item);

signals:
    void signal_RefEquipInfo();
    void signal_Setting();
    void signal_everySetting(CustomListWidgetMulItem* item);
    void signal_itemDoubleClicked(CustomListWidgetMulItem* item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitRowHeights();

    ListWidgetTitle* m_title = nullptr;
    ListWidgetEx* m_list = nullptr;
    QWidget* m_overlay = nullptr;
    QLabel* m_loadingText = nullptr;
    QLabel* m_loadingPicture = nullptr;
    QMovie* m_movie = nullptr;
    QList<CustomListWidgetMulItem*> m_deviceItems;
};
