#pragma once

#include "k-relay_export.h"

#include <QFrame>

class DeviceCapability;
class KvTabBar;
class KvTabWidget;
class QHBoxLayout;
class QScrollArea;
class QToolButton;

namespace krelay {

class BrowsePropertyAudioWidget;
class BrowsePropertyColortWidget;
class BrowsePropertyInputWidget;
class BrowsePropertyOutputWidget;
class BrowsePropertyPriviewWidget;
class BrowsePropertySystemWidget;
class DeviceSendCardAssociateBase;

// The right-hand column of the plug-in window: the six property tabs of the
// selected video processor, those the model lacks removed (a tab that comes
// back goes to the end of the row), the shrink button and the coupling of
// the Output tab with the layout view's PIP page.
class KRELAY_EXPORT BrowsePropertyWidget : public QFrame
{
    Q_OBJECT

public:
    enum Page { Properties = 0, Input, Colour, Output, System, Audio, PageCount };
    static constexpr int TabWidth = 398;
    // The text the layout view's PIP page is shown by; never translated.
    static QString pipPageKey();

    // Invokable: a host that reaches the plug-in only through meta-objects builds it too.
    Q_INVOKABLE explicit BrowsePropertyWidget(QWidget* parent = nullptr);
    ~BrowsePropertyWidget() override;

    Q_INVOKABLE void updateLanguage();
    Q_INVOKABLE void updateWidgetUI();

    KvTabWidget* tabWidget() const { return m_pTabWidget; }
    QWidget* page(Page page) const;
    // The page of a tab index, PageCount for none.
    Page pageAt(int index) const;
    QList<Page> visiblePages() const;
    BrowsePropertyPriviewWidget* priviewWidget() const { return m_pPriview; }
    BrowsePropertyInputWidget* inputWidget() const { return m_pInput; }
    BrowsePropertyOutputWidget* outputWidget() const { return m_pOutput; }
    BrowsePropertyColortWidget* colourWidget() const { return m_pColour; }
    BrowsePropertySystemWidget* systemWidget() const { return m_pSystem; }
    BrowsePropertyAudioWidget* audioWidget() const { return m_pAudio; }
    QToolButton* shrinkButton() const { return m_pShrinkBtn; }

signals:
    void sigCurrentDeviceChange(krelay::DeviceSendCardAssociateBase* handle);
    void signal_rightShrink();
    void sig_SetShowPropertyTab(const QString& text);
    void sig_SetShowPipViewTab(const QString& text);
    void signal_firmWareUpdate();

public slots:
    void tabSelectChanged(int index);
    // Shows the Output tab when the text is the PIP page's key (or, from a
    // sender without it, this tab's own caption).
    void slot_SetShowPutOutPropertyTab(const QString& text);
    void slotCurrentDeviceChange(krelay::DeviceSendCardAssociateBase* handle);
    void slot_rightShrinkPushBtnClicked();

private:
    void initUI();
    void refreshCapability();
    QString title(Page page) const;
    QScrollArea* scrollPage(const char* name, QWidget* panel);

    QHBoxLayout* m_pLayout = nullptr;
    KvTabWidget* m_pTabWidget = nullptr;
    KvTabBar* m_pTabBar = nullptr;
    BrowsePropertyPriviewWidget* m_pPriview = nullptr;
    BrowsePropertyInputWidget* m_pInput = nullptr;
    BrowsePropertyOutputWidget* m_pOutput = nullptr;
    BrowsePropertyColortWidget* m_pColour = nullptr;
    BrowsePropertySystemWidget* m_pSystem = nullptr;
    BrowsePropertyAudioWidget* m_pAudio = nullptr;
    QWidget* m_pages[PageCount] = {};
    QToolButton* m_pShrinkBtn = nullptr;
    DeviceCapability* m_pCapability = nullptr;
    DeviceCapability* m_pArrangedCapability = nullptr;
};

} // namespace krelay
