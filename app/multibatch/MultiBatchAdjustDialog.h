#pragma once

#include "EdgelessDialog.h"
#include "IPaxServerBaseProxy.h"
#include "PortInfo.h"
#include "ReceivingCardAddress.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class CabinetInfo;
class ColorGamutInfo;
class CorrectionPreprocessingAccessor;

class QLineEdit;
class QRadioButton;
class QToolButton;
class ScreenDataInEditZone;
class SingleBatchData;

namespace Tessmate {
namespace MultiBatchUtils {
class ProcessingWidget;
}
} // namespace Tessmate

// Starts a multi-batch correction run, by hand or from an adjustment file:
// sets every screen's cards neutral (enter pass), reloads their coefficients
// from flash, switches correction off, prepares the batch model and hands
// over. Each start ends with the hand-over or one failure message, and the
// wait window down. A failure after the enter pass gives the cards their
// settings back at once. A capture that could not be given back is kept:
// the exit pass may be tried again, and the next start gives it back before
// it reads the cards, so neutral values are never taken for the originals.
class MultiBatchAdjustDialog : public TessmateSpace::EdgelessDialog
{
    Q_OBJECT

public:
    using ModelHas3D = std::function<bool(int modelId)>;

    explicit MultiBatchAdjustDialog(QWidget* parent = nullptr);
    ~MultiBatchAdjustDialog() override;

    // The list's address goes to MultiBatchScreenStore: it must outlive the run.
    void setScreenCabinets(QList<ScreenDataInEditZone*>* screens);
    void exitCorrectionPreprocessing();
    void retranslateUi();
    void accept() override;

    // The process-wide proxy unless one is given (tests, a second link).
    void setServerProxy(IPaxServerBaseProxy* proxy);
    // Default: the device capabilities.
    void setModelHas3D(ModelHas3D has3D);

    Tessmate::MultiBatchUtils::ProcessingWidget* processingWidget() const { return m_processing; }
    bool isInitialised() const { return m_initialised; }
    // True while the cards hold neutral settings whose originals are kept.
    bool holdsCapture() const { return m_captured; }

    // Screen id text -> copies of that screen's cabinets, in its order.
    static QMap<QString, QList<CabinetInfo>> buildScreenMap(const QList<ScreenDataInEditZone*>& screens);

signals:
    void signal_multiBatchAdjustClicked(int mode);
    void signal_exitCorrectionProcessing(bool ok);

public slots:
    void slot_fileSelectBtnclicked();
    void slot_manualAdjustRadioButtonClicked();
    void slot_applyFileAdjustClicked();
    void slot_oKButtonClicked();
    void slot_enterCorrectionPreprocessing(QMap<QString, bool> results);
    void slot_exitCorrectionPreprocessing(QMap<QString, bool> results);

private:
    enum class Stage { Idle, Recovering, Entering, Reloading, SwitchingOff, Restoring, Exiting };

    void initControls();
    void createAccessor();
    void startReload();
    void onReloadResult(bool ok);
    void onSwitchResult(bool ok);
    void finishStart();
    // After the enter pass: gives the cards their settings back, then reports.
    void failAfterEnter();
    // "初始化失败。", with what is wrong with the file when that is known.
    void reportFailure(const QString& fileProblem = QString());
    bool loadAdjustFile(const QString& path, QString* why);
    bool fileMode() const;

    QLineEdit* m_filePath = nullptr;
    QToolButton* m_fileSelect = nullptr;
    QToolButton* m_closeButton = nullptr;
    QRadioButton* m_manualAdjust = nullptr;
    QRadioButton* m_applyFileAdjust = nullptr;
    CorrectionPreprocessingAccessor* m_accessor = nullptr;
    Tessmate::MultiBatchUtils::ProcessingWidget* m_processing = nullptr;
    bool m_initialised = false;

    QList<ScreenDataInEditZone*>* m_screens = nullptr;
    QPointer<IPaxServerBaseProxy> m_proxy;
    ModelHas3D m_has3D;
    Stage m_stage = Stage::Idle;
    bool m_captured = false;
    QList<ReceivingCardAddress> m_ports;
    QList<SingleBatchData*> m_pendingBatches;
};
