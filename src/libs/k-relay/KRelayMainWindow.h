#pragma once

#include "k-relay_export.h"

#include "DeviceBaseInfo.h"

#include "kvwidgets/FramelessWindow.h"

#include <QList>
#include <QStringList>

class ComboBoxEx;
class DeviceCapability;
class QCoreApplication;
namespace Kv {
namespace Widgets {
class TitleBar;
}
} // namespace Kv

namespace krelay {

class MainWindow;

// The plug-in's top window: title bar, the central MainWindow, the status
// bar and the language menu. Hosted, a close only hides it (the main program
// shows it again); stand-alone, a close ends the program.
class KRELAY_EXPORT KRelayMainWindow : public Kv::Widgets::FramelessWindow
{
    Q_OBJECT

public:
    KRelayMainWindow(QList<DeviceBaseInfo> devices, bool standalone, QWidget* parent = nullptr);
    ~KRelayMainWindow() override;

    void initData(DeviceCapability* capability);
    void updateWidgetUI();
    void showWindowMaximized();
    void setAppCur(QCoreApplication* app) { m_pApp = app; }
    void updateLanguage() {}
    void buildLanguageMenu();
    static QStringList loadLanguageFile(const QString& folder);
    void createLanguageMenus(const QStringList& labels);

    MainWindow* centralWindow() const { return m_pCentralWindow; }
    ComboBoxEx* languageComboBox() const { return m_pLanguageComboBox; }
    bool isStandalone() const { return m_bStandalone; }
    static QStringList knownLanguages();

signals:
    void signal_notifyWriteLanguageIni(QString language);

public slots:
    void slot_languageChange(int index);
    void slot_NotifyDeviceAdd(QString json);
    void slot_languageChanged(QString label);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Kv::Widgets::TitleBar* m_pTitleBar = nullptr;
    MainWindow* m_pCentralWindow = nullptr;
    ComboBoxEx* m_pLanguageComboBox = nullptr;
    DeviceCapability* m_pDeviceCapability = nullptr;
    bool m_bStandalone = false;
    QCoreApplication* m_pApp = nullptr;
    QString m_strStyleSheet;
};

} // namespace krelay
