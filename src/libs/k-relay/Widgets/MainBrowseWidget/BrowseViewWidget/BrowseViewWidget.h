#pragma once

#include "k-relay_export.h"

#include <QFrame>

class QHBoxLayout;
class QTabWidget;

namespace krelay {

class BrowseViewPipWidget;
class BrowseViewPreviewWidget;
class DeviceSendCardAssociateBase;

// The centre of the browse area: the PIP layout page (only for devices that
// allow it) and the overview page.
class KRELAY_EXPORT BrowseViewWidget : public QFrame
{
    Q_OBJECT

public:
    explicit BrowseViewWidget(QWidget* parent = nullptr);
    ~BrowseViewWidget() override;

    void retranslateUi();
    QTabWidget* tabWidget() const { return m_pTabWidget; }
    BrowseViewPipWidget* pipPage() const { return m_pPipPage; }
    BrowseViewPreviewWidget* previewPage() const { return m_pPreviewPage; }

signals:
    void sigCurrentDeviceChange(krelay::DeviceSendCardAssociateBase* device);
    void sigShowPutOutProperty(QString pageName);
    void signal_syncMainForm();

public slots:
    void slotSetIsHidePipTab(bool hide);
    void slotTabSelectChanged(int index);
    void slot_SetShowPipTab(QString name);

private:
    QHBoxLayout* m_pLayout = nullptr;
    QTabWidget* m_pTabWidget = nullptr;
    BrowseViewPreviewWidget* m_pPreviewPage = nullptr;
    BrowseViewPipWidget* m_pPipPage = nullptr;
};

} // namespace krelay
