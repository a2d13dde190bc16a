/*
 * Keeps three scroll areas, one page in each, and shows them as tabs that come and go with the
 * device. A device change enters through sigCurrentDeviceChange, which the constructor connects to
 * this class's slot before those of the pages, so the tabs are rearranged before the pages take
 * the new handle. Removing a tab leaves its area and page alive, so the page accessors stay valid
 * while it is hidden.
 */
#pragma once

#include "k-relay_export.h"

#include <QFrame>

class DeviceCapability;
class QHBoxLayout;
class QScrollArea;
class TableWidgetEx;

namespace krelay {

class BrowseInfoConrtolWidget;
class BrowseInfoPreviewWidget;
class BrowseInfoTemplateWidget;
class DeviceSendCardAssociateBase;

// The lower pane: vertical tabs "信息", "控制" and "模板", each page in a
// scroll area of its own. The control and template tabs follow the current
// device's model and the online flag.
class KRELAY_EXPORT BrowseInfoWidget : public QFrame
{
    Q_OBJECT

public:
    explicit BrowseInfoWidget(QWidget* parent = nullptr);
    ~BrowseInfoWidget() override;

    void updateLanguage();
    void updateWidgetUI();

    TableWidgetEx* tabWidget() const { return m_pTabWidget; }
    BrowseInfoPreviewWidget* previewPage() const { return m_pPreview; }
    BrowseInfoConrtolWidget* controlPage() const { return m_pControl; }
    BrowseInfoTemplateWidget* templatePage() const { return m_pTemplate; }
    QScrollArea* previewArea() const { return m_pInfoArea; }
    QScrollArea* controlArea() const { return m_pControlArea; }
    QScrollArea* templateArea() const { return m_pTemplateArea; }
    int tabLength() const { return m_iTabLength; }

signals:
    void sigCurrentDeviceChange(krelay::DeviceSendCardAssociateBase* handle);
    void signal_downShrink();
    void signals_testScreen();

public slots:
    void slotCurrentDeviceChange(krelay::DeviceSendCardAssociateBase* handle);

private:
    void updateTabs();
    // Caption widths count only when tabs equals the number of tabs present; the constructor's
    // first call, made before any exist, sets just the equal length.
    void setTabLength(int tabs);
    QScrollArea* makeArea(const QString& name, QWidget* page);

    QHBoxLayout* m_pLayout = nullptr;
    TableWidgetEx* m_pTabWidget = nullptr;
    BrowseInfoPreviewWidget* m_pPreview = nullptr;
    BrowseInfoConrtolWidget* m_pControl = nullptr;
    BrowseInfoTemplateWidget* m_pTemplate = nullptr;
    QScrollArea* m_pInfoArea = nullptr;
    QScrollArea* m_pControlArea = nullptr;
    QScrollArea* m_pTemplateArea = nullptr;
    int m_iTabSpacing = 0;
    int m_iTabLength = 0;
    DeviceCapability* m_pCapability = nullptr;
    // Capability the tabs were last arranged for; a null handle clears it, so the next device
    // arranges them again.
    DeviceCapability* m_pLastCapability = nullptr;
};

} // namespace krelay
