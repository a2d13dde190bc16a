#pragma once

#include "MultiBatchController.h"
#include "RGBCoefficientAdjustWidget.h"
#include "calibmath/BatchCalculations.h"

#include <QFrame>
#include <QList>
#include <QMap>

class BalanceAdjustDialog;
class CheckBoxEx;
class LabelEx;
class QBoxLayout;
class QLabel;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTimer;
class SingleBatchData;
class ToolButtonCombine;

namespace Tessmate {
namespace MultiBatchUtils {
class MultiBatchPushButton;
class ProcessingWidget;
} // namespace MultiBatchUtils
} // namespace Tessmate

using update_type = int;

// The parameter panel of the correction window: preview colour, the run
// (start and stop), the selected batch's matrix on RGB or HSI sliders, its
// colour temperature page, apply and withdraw. It edits the batch records
// and leaves every hardware write to MultiBatchController; one upload at a
// time, under the wait dialog. A failed upload puts the batch back on the
// matrix the cards last confirmed and says so on the status bar.
class MultiBatchCoefficientAdjustWidget : public QFrame
{
    Q_OBJECT

public:
    static constexpr int PanelWidth = 335;
    static constexpr int ResultShowHeight = 195;
    static constexpr int AdjustHeight = 332;
    static constexpr int ApplyHeight = 97;
    static constexpr int MinTemperature = 4000;
    static constexpr int MaxTemperature = 9500;
    static constexpr int DefaultTemperature = 6500;

    explicit MultiBatchCoefficientAdjustWidget(QWidget* parent = nullptr);
    ~MultiBatchCoefficientAdjustWidget() override;

    void enterRunningMode();
    void resetAfterImport();
    void setAdjustAreaDisabled(bool disabled);
    void onSelectedBatchChanged();
    void setBalanceBatchNames(const QStringList& names);
    void setPreviewColor(Qt::GlobalColor color);
    void setCurrentPreviewColor(int color);
    void restartAutoSwitch();
    void stopAutoSwitch();
    void retranslateUi();

    void setAdjustControlsDisabled(bool disable);
    void setAllAdjustControlsDisabled(bool disable);
    void initCoefLimits();
    void updateAdjustMode();
    void updateApplyButtonState();
    void markBatchesApplied(bool applied, bool all);
    // The status line of a failed upload: the cards are blamed only when
    // they were sent the coefficients.
    static QString failureText(MultiBatchController::Failure failure);

    // Colour temperature page.
    void prepareColorTempBaseCoef();
    void uploadColorTempBaseCoef();
    bool collectOriginalCoefs(CoefMap& out) const;
    void showCurrentColorTemperature();
    void startColorTempAdjust();
    bool applyColorTemperature(int kelvin, bool upload);
    bool checkColorTempResult();
    // The temperature shown for a computed one (clamped, or 4000 on failure).
    static int shownTemperature(bool ok, int kelvin);

    // For the window and tests.
    CheckBoxEx* startCheckBox() const { return m_startBox; }
    QRadioButton* rgbRadio() const { return m_rgbRadio; }
    QRadioButton* hsiRadio() const { return m_hsiRadio; }
    RGBCoefficientAdjustWidget* rgbPanel() const { return m_rgbPanel; }
    RGBCoefficientAdjustWidget* hsiPanel() const { return m_hsiPanel; }
    Tessmate::MultiBatchUtils::MultiBatchPushButton* balanceButton() const { return m_balanceBtn; }
    Tessmate::MultiBatchUtils::MultiBatchPushButton* withdrawButton() const { return m_undoBtn; }
    Tessmate::MultiBatchUtils::MultiBatchPushButton* applyButton() const { return m_applyBtn; }
    Tessmate::MultiBatchUtils::MultiBatchPushButton* withdrawAllButton() const { return m_redoAllBtn; }
    Tessmate::MultiBatchUtils::ProcessingWidget* processingWidget() const { return m_processing; }
    BalanceAdjustDialog* balanceDialog() const { return m_balanceDialog; }
    QFrame* adjustFrame() const { return m_adjustFrame; }
    QFrame* paramPage() const { return m_paramPage; }
    QFrame* temperaturePage() const { return m_tempPage; }
    QSlider* temperatureSlider() const { return m_tempSlider; }
    QSpinBox* temperatureSpinBox() const { return m_tempSpin; }
    QSlider* brightnessSlider() const { return m_brightSlider; }
    QSpinBox* brightnessSpinBox() const { return m_brightSpin; }
    CheckBoxEx* autoSwitchCheckBox() const { return m_autoSwitch; }
    QSpinBox* cycleSpinBox() const { return m_cycleSpin; }
    QList<QRadioButton*> colorRadios() const { return m_colorRadios; }
    QTimer* switchTimer() const { return m_switchTimer; }
    int currentColor() const { return m_currentColor; }
    int lastColorTemperature() const { return m_lastTemperature; }
    bool isUploading() const { return m_pendingType >= 0; }
    static QList<int> colorCycle();

signals:
    void signal_rectListShow(bool withApplyAreas = false);
    void signal_areaAdjustFinished();
    void signal_batchAndOriginalWidgetIsDisabeld(bool disabled);
    void signal_loadBatchItems();
    void signal_curReferBatchName(QString name);
    void signal_startAdjustment(bool started);
    void signal_setStatusBarMsg(QString text, bool ok);

public slots:
    void slot_startAdjustCheckBoxClicked();
    void slot_radioBtnClicked();
    void slot_balanceAdjustBtnClicked();
    void slot_undoAdjustBtnClicked();
    void slot_applyAdjustBtnClicked();
    void slot_redoAllAdjustBtnClicked();
    void slot_readOriginalCoefResult(bool ok);
    void slot_valueChanged(adjust_Type type, RodFlag flag);
    void slot_completeUpdateAdjust(bool ok, update_type type);
    void slot_closeBalanceAdjustDialog(bool accepted);
    void slot_balanceAdjustShowPreview(Qt::GlobalColor color, QString batchName);
    void slot_rgbShowPreview(Qt::GlobalColor color);
    void slot_brightnessValueChanged(int value);
    void slot_brightnessSliderReleased();
    void slot_autoSwitchCheckBoxClicked();
    void slot_cycleSpinBoxValueChanged(int value);
    void slot_timeOut();
    void slot_toTempAdjustBtnClicked();
    void slot_tempUndoBtnClicked();
    void slot_toParamAdjustBtnClicked();
    void slot_tempValueChanged(int value);
    void slot_tempSliderReleased();

private:
    QFrame* buildResultShowFrame();
    QFrame* buildParamPage();
    QFrame* buildTemperaturePage();
    QFrame* buildApplyFrame();
    void fitRows();
    void colorRadioClicked(int color);
    void switchCorrectionOn();
    void showWait(const QString& text);
    void hideWait();
    // Hands one upload to the controller; the completion comes back once.
    void beginUpload(update_type type);
    // The refusal's box, with why the start was refused when that is known.
    void failStart(const QString& why = QString());
    static QString startRefusalText(const QList<MultiBatchController::StartRefusal>& refusals);
    void setStartBoxChecked(bool checked);
    SingleBatchData* selectedBatch() const;
    void collectCurrentCoefs(CoefMap& out) const;
    bool measuredFlag() const;
    // What the cards hold for a batch after its last confirmed write.
    void rememberConfirmed(SingleBatchData* batch);
    void rollBackToConfirmed(SingleBatchData* batch);

    QString m_styleSheet;
    QFrame* m_mainFrame = nullptr;
    QFrame* m_resultFrame = nullptr;
    QFrame* m_applyFrame = nullptr;
    // The rows that stack where their captions do not fit side by side.
    QBoxLayout* m_switchRow = nullptr;
    QBoxLayout* m_applyRow = nullptr;
    QLabel* m_titles[4] = {};
    QList<QRadioButton*> m_colorRadios;
    QLabel* m_brightLabel = nullptr;
    QSlider* m_brightSlider = nullptr;
    QSpinBox* m_brightSpin = nullptr;
    CheckBoxEx* m_autoSwitch = nullptr;
    LabelEx* m_cycleLabel = nullptr;
    QSpinBox* m_cycleSpin = nullptr;
    QFrame* m_adjustFrame = nullptr;
    QFrame* m_paramPage = nullptr;
    QFrame* m_tempPage = nullptr;
    CheckBoxEx* m_startBox = nullptr;
    QLabel* m_modeLabel = nullptr;
    QRadioButton* m_rgbRadio = nullptr;
    QRadioButton* m_hsiRadio = nullptr;
    RGBCoefficientAdjustWidget* m_rgbPanel = nullptr;
    RGBCoefficientAdjustWidget* m_hsiPanel = nullptr;
    Tessmate::MultiBatchUtils::MultiBatchPushButton* m_balanceBtn = nullptr;
    Tessmate::MultiBatchUtils::MultiBatchPushButton* m_undoBtn = nullptr;
    ToolButtonCombine* m_toTempBtn = nullptr;
    QLabel* m_tempLabel = nullptr;
    QSlider* m_tempSlider = nullptr;
    QSpinBox* m_tempSpin = nullptr;
    Tessmate::MultiBatchUtils::MultiBatchPushButton* m_tempUndoBtn = nullptr;
    ToolButtonCombine* m_toParamBtn = nullptr;
    Tessmate::MultiBatchUtils::MultiBatchPushButton* m_applyBtn = nullptr;
    Tessmate::MultiBatchUtils::MultiBatchPushButton* m_redoAllBtn = nullptr;
    Tessmate::MultiBatchUtils::ProcessingWidget* m_processing = nullptr;
    BalanceAdjustDialog* m_balanceDialog = nullptr;

    QTimer* m_switchTimer = nullptr;
    QList<int> m_cycle;
    int m_currentColor = Qt::red;
    int m_cyclePosition = 0;
    int m_switchInterval = 1;
    int m_lastTemperature = DefaultTemperature;
    bool m_tempGuard = false;
    bool m_tempSingular = false;
    update_type m_pendingType = -1;
    bool m_starting = false;
    QString m_pendingBatch;
    QMap<QString, CoefValues> m_confirmed;
    QStringList m_balanceNames;
};
