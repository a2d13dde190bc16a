#pragma once

#include "RGBCoefficientAdjustWidget.h"

#include "EdgelessDialog.h"

#include <QStringList>

class LabelEx;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class SingleBatchData;
class WhiteCoefficientAdjustWidget;

namespace Tessmate {
namespace MultiBatchUtils {
class MultiBatchPushButton;
class ProcessingWidget;
} // namespace MultiBatchUtils
} // namespace Tessmate

using update_type = int;

// The three-step balance of the selected batch: its matrix on the RGB (or
// HSI) sliders with a reference batch for the preview, then the brightness
// of white as three column sums, then the match of the RGB matrix to those
// sums by hand or in an operator-judged automatic run. Every accepted change
// is uploaded at once (one upload at a time; a failed one puts the set back
// on what the cards last confirmed). OK hands the balance set to the owner,
// Cancel gives the cards the matrix of the opening back.
class BalanceAdjustDialog : public TessmateSpace::EdgelessDialog
{
    Q_OBJECT

public:
    static constexpr int DialogWidth = 410;
    static constexpr int DialogHeight = 452;
    enum Step { RgbStep = 0, WhiteStep = 1, BalanceStep = 2 };
    // One round of the automatic run's wait for an upload, through PacedWait.
    static constexpr int UploadWaitRoundMs = 100;

    explicit BalanceAdjustDialog(QWidget* parent = nullptr);
    ~BalanceAdjustDialog() override;

    void startBalanceAdjust();
    void setBatchNames(const QStringList& names);
    void retranslateUi();

    // The run of the "Enable Balanced" button, also for tests.
    void runAutomaticBalance();
    bool runBalanceStep(int colour, bool& accept);
    void previewAndUploadBalanceStep(int row);
    // False when the dialog went away while waiting.
    bool waitForUploadFinished();

    int currentStep() const { return m_step; }
    const int* differences() const { return m_diff; }
    bool isUploading() const { return m_uploading || m_awaitingSwitch; }
    bool isRunning() const { return m_running; }
    QString referenceBatchName() const { return m_referenceName; }
    QComboBox* referenceBox() const { return m_referBox; }
    QComboBox* whiteReferenceBox() const { return m_whiteReferBox; }
    QRadioButton* rgbRadio() const { return m_rgbRadio; }
    QRadioButton* hsiRadio() const { return m_hsiRadio; }
    RGBCoefficientAdjustWidget* rgbPanel() const { return m_rgbPanel; }
    RGBCoefficientAdjustWidget* hsiPanel() const { return m_hsiPanel; }
    WhiteCoefficientAdjustWidget* whitePanel() const { return m_whitePanel; }
    RGBCoefficientAdjustWidget* balancePanel() const { return m_balancePanel; }
    QCheckBox* autoBalanceCheckBox() const { return m_autoBox; }
    QFrame* manualFrame() const { return m_manualFrame; }
    QFrame* automaticFrame() const { return m_autoFrame; }
    QFrame* page(int step) const { return m_pages[step]; }
    QLabel* differenceLabel(int column) const { return m_diffLabels[column]; }
    Tessmate::MultiBatchUtils::MultiBatchPushButton* previousButton() const { return m_previousBtn; }
    Tessmate::MultiBatchUtils::MultiBatchPushButton* nextButton() const { return m_nextBtn; }
    QPushButton* cancelStepButton() const { return m_cancelBtn; }
    Tessmate::MultiBatchUtils::MultiBatchPushButton* withdrawButton(int step) const { return m_undoBtns[step]; }
    Tessmate::MultiBatchUtils::MultiBatchPushButton* enableBalanceButton() const { return m_startBalanceBtn; }
    Tessmate::MultiBatchUtils::ProcessingWidget* processingWidget() const { return m_processing; }

signals:
    void signal_closeBalanceAdjustDialog(bool accepted);
    void signal_rgbShowPreview(Qt::GlobalColor color, QString batchName);
    void signal_loadBatchItems();
    void signal_curReferBatchName(QString name);
    void signal_setStatusBarMsg(QString text, bool ok);

public slots:
    void reject() override;
    void slot_nextStepBtnClicked();
    void slot_previousStepBtnClicked();
    void slot_cancelBtnClicked();
    void slot_batchItemComboBoxChanged(int index);
    void slot_RadioBtnClicked();
    void slot_undoAdjustBtnClicked();
    void slot_whiteBatchItemComboBoxChanged(int) {}
    void slot_whiteUndoAdjustBtnClicked();
    void slot_autoBalancedClicekd();
    void slot_startBalanceBtnClicked();
    void slot_undoAdjustBalanceBtnClicked();
    void slot_valueRGBChanged(adjust_Type type, RodFlag flag);
    void slot_valueWChanged(adjust_Type type, RodFlag flag);
    void slot_valueBalanceChanged(adjust_Type type, RodFlag flag);
    void slot_completeUpdateAdjust(bool ok, update_type type);
    void slot_notifyCorrectionSwitchResult(bool ok);
    void slot_rgbShowPreview(Qt::GlobalColor color);

private:
    enum Set { StartSet, RgbSet, WhiteSet, BalanceSet };

    QFrame* buildRgbPage();
    QFrame* buildWhitePage();
    QFrame* buildBalancePage();
    void showStep(int step);
    SingleBatchData* batch() const;
    CoefValues setValues(Set set) const;
    void storeSet(Set set, const CoefValues& values);
    void copySet(Set from, Set to);
    void uploadSet(Set set, bool withWait);
    void beginUpload(Set set);
    void applyRgbLimits();
    void applyAdjustMode();
    void applyWhiteLimits();
    void applyWhiteValues();
    void applyBalanceValues();
    void enterBalanceStep();
    void updateDifferences();
    bool askWithdraw();
    void withdrawBalance();
    void refreshSet(Set set);
    void setRunLocks(bool running);

    QString m_styleSheet;
    QPushButton* m_cancelBtn = nullptr;
    Tessmate::MultiBatchUtils::MultiBatchPushButton* m_previousBtn = nullptr;
    Tessmate::MultiBatchUtils::MultiBatchPushButton* m_nextBtn = nullptr;
    QFrame* m_mainFrame = nullptr;
    QFrame* m_pages[3] = {};
    QFrame* m_manualFrame = nullptr;
    QFrame* m_autoFrame = nullptr;
    QLabel* m_titles[3] = {};
    LabelEx* m_referLabel = nullptr;
    LabelEx* m_modeLabel = nullptr;
    LabelEx* m_whiteReferLabel = nullptr;
    QComboBox* m_referBox = nullptr;
    QComboBox* m_whiteReferBox = nullptr;
    QRadioButton* m_rgbRadio = nullptr;
    QRadioButton* m_hsiRadio = nullptr;
    RGBCoefficientAdjustWidget* m_rgbPanel = nullptr;
    RGBCoefficientAdjustWidget* m_hsiPanel = nullptr;
    WhiteCoefficientAdjustWidget* m_whitePanel = nullptr;
    RGBCoefficientAdjustWidget* m_balancePanel = nullptr;
    QCheckBox* m_autoBox = nullptr;
    QLabel* m_diffTitle = nullptr;
    LabelEx* m_diffNames[3] = {};
    QLabel* m_diffLabels[3] = {};
    Tessmate::MultiBatchUtils::MultiBatchPushButton* m_undoBtns[3] = {};
    Tessmate::MultiBatchUtils::MultiBatchPushButton* m_startBalanceBtn = nullptr;
    Tessmate::MultiBatchUtils::ProcessingWidget* m_processing = nullptr;

    bool m_closeAfterUpload = false;
    bool m_closing = false;
    int m_step = RgbStep;
    int m_diff[3] = {};
    bool m_uploadFinished = false;
    bool m_stop = false;
    bool m_autoRun = false;
    bool m_running = false;
    bool m_awaitingSwitch = false;
    // One upload out at a time; a later one waits for it (the latest wins).
    bool m_uploading = false;
    Set m_uploadedSet = RgbSet;
    int m_queuedSet = -1;
    bool m_queuedWait = false;
    // What the cards hold after the last confirmed upload.
    CoefValues m_confirmed;
    QString m_batchUuid;
    QStringList m_batchNames;
    QString m_referenceName;
};
