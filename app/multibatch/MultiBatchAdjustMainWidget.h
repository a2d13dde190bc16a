/*
 * Ties the parts of the correction window together: widgets, previewers, the solidify controller
 * and the server proxy are held as plain pointers, with a few flags and two type numbers beside
 * them. Input arrives through the public slots, and other code reads the state back through the
 * getters. The requested and the confirmed correction type are separate members, so a request does
 * not by itself change what confirmedCorrectionType() reports. Every pointer member starts as
 * null, so a getter gives null until its member is set.
 */
#pragma once

#include "calibmath/BatchCalculations.h"

#include "kvwidgets/FramelessWindow.h"

#include <QList>
#include <QMap>
#include <QRect>
#include <QVector>

// These types appear below only as pointers or references, so their names are enough here. Code
// that calls into them or deletes them has to include their own headers.
class BatchModelManager;
class IPaxServerBaseProxy;
class KvToolButton;
class MultiBatchCoefficientAdjustWidget;
class MultiBatchInfoListWidget;
class MultiBatchViewWidget;
class Multibatchsolidcontroller;
class QButtonGroup;
class QFrame;
class QLabel;
class QScrollArea;
class QTimer;
class QToolButton;
class ScanBoardSelectedAreaInfo;
class ScreenDataInEditZone;

namespace Tessmate {
namespace MultiBatchUtils {
// Declared inside their own namespaces, because a global declaration of the same name would be a
// different type and the members below would not match it.
class MultiBatchScreenPreviewerWidget;
class ProcessingWidget;
} // namespace MultiBatchUtils
} // namespace Tessmate

// The multi-batch correction window: batch list, one screen page per
// screen, the parameter panel, a tool bar (import, export, save, solidify,
// screen and correction type) and a status bar, plus one full-screen
// previewer per screen. The screens stay the opener's; the window keeps a
// pointer through MultiBatchScreenStore.
class MultiBatchAdjustMainWidget : public Kv::Widgets::FramelessWindow
{
    Q_OBJECT

public:
    // Milliseconds, the unit QTimer counts in: 20000 is 20 seconds.
    static constexpr int StatusMs = 20000;

    explicit MultiBatchAdjustMainWidget(QWidget* parent = nullptr);
    ~MultiBatchAdjustMainWidget() override;

    // Takes a pointer to the opener's list, not a copy, so both the list and the screens in it
    // must outlive their use by the window.
    void loadScreens(QList<ScreenDataInEditZone*>* screens);
    void setAdjustMode(bool newAdjustment);
    void retranslateUi();
    // The process-wide proxy unless one is given (tests, the in-process rig).
    void setServerProxy(IPaxServerBaseProxy* proxy);

    // The import's check of sample areas against the loaded cabinets.
    static bool checkImportedAreas(const BatchModelManager& model, const QList<ScreenDataInEditZone*>& screens,
                                   QString* why = nullptr);
    // Static like its neighbours, so it works from its arguments alone and can be called without a
    // window.
    static QRect areaRect(const ScanBoardSelectedAreaInfo& area);
    static double roundToDecimals(double value, int decimals);
    static QString readTextFile(const QString& path);
    QList<QRect> collectDisplayedAreaRects(bool withApplyAreas) const;
    QList<QRect> collectBalanceAreaRects(const QString& referenceBatchName) const;
    bool saveAdjustmentFile();
    bool prepareResultCoefficients();
    // The result comes back through the reference and the return value is separate, so check the
    // bool before relying on the map.
    bool collectOriginalCoefficients(CoefMap& out) const;
    bool collectMeasuredGamuts(GamutMap& out) const;
    // 0 off, 1 brightness, 2 chroma: the type last confirmed by the cards.
    int confirmedCorrectionType() const { return m_confirmedType; }

    // For tests.
    MultiBatchInfoListWidget* batchList() const { return m_batchList; }
    MultiBatchViewWidget* viewWidget() const { return m_view; }
    MultiBatchCoefficientAdjustWidget* parameterPanel() const { return m_panel; }
    KvToolButton* importButton() const { return m_import; }
    KvToolButton* exportButton() const { return m_export; }
    KvToolButton* saveButton() const { return m_save; }
    KvToolButton* solidButton() const { return m_solid; }
    KvToolButton* windowSwitchButton() const { return m_windowSwitch; }
    QToolButton* mainScreenButton() const { return m_mainScreen; }
    QToolButton* secondScreenButton() const { return m_secondScreen; }
    // The order matches the type numbers 0, 1 and 2, so a type serves as index: entry 1 is
    // m_correctBright, the brightness button.
    QList<QToolButton*> correctionButtons() const { return {m_correctOff, m_correctBright, m_correctChroma}; }
    QLabel* statusLabel() const { return m_statusLabel; }
    QTimer* statusTimer() const { return m_statusTimer; }
    Tessmate::MultiBatchUtils::ProcessingWidget* processingWidget() const { return m_processing; }
    // The list is a copy, but its entries point to the window's own previewers. A caller that
    // keeps it does not see later changes to m_previewers.
    QList<Tessmate::MultiBatchUtils::MultiBatchScreenPreviewerWidget*> previewers() const { return m_previewers; }
    Tessmate::MultiBatchUtils::MultiBatchScreenPreviewerWidget* currentPreviewer() const { return m_current; }
    bool isSecondScreen() const { return m_secondScreenFlag; }
    // Reports the flag, not the widget's own visibility: it is true on a fresh window that has no
    // previewer yet.
    bool isPreviewerVisible() const { return m_previewerVisible; }
    bool areTipsVisible() const { return m_tips; }

signals:
    void signal_multiBatchAdjustMainWidgetClosed();

public slots:
    void slot_updateItemColorValue();
    void slot_useIsFixUpdateParamWidget(bool fixed);
    void slot_currentPreviewColor(Qt::GlobalColor color);
    void slot_batchAndOriginalWidgetIsDisabeld(bool disabled);
    void slot_loadBatchItemsList();
    void slot_setStatusBarMsg(QString text, bool ok);
    void slot_cancelStatusBar();
    void slot_correctTypebuttonClicked(int id);
    void slot_importToolBtnClicked();
    void slot_exportToolBtnClicked();
    void slot_saveToolBtnClicked();
    void slot_solidToolBtnClicked();
    // The controller comes as an untyped pointer, so the compiler cannot check what a caller
    // passes.
    void slot_completedSaveScanBoardParameters(void* controller, bool ok);
    void slot_tabCurrentChanged(int index);
    void slot_screenDisplaybuttonClicked(int id);
    void slot_screenVisibleBtnClicked();
    void slot_selectArea(QList<QRect> rects);
    void slot_rectListShow();
    void slot_applyAndSampleRectListShow(bool withApplyAreas);
    void slot_batchInfoRectListShow();
    void slot_balanceAdjustRectListShow(QString referenceBatchName);

protected:
    // Qt calls these three handlers through the base class, so their signatures must stay as they
    // are.
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    QFrame* buildToolBar();
    KvToolButton* makeToolButton(QWidget* parent, const QString& stem);
    // The buttons are passed as pointer values and must exist before the call. The label is a
    // reference to a pointer, which lets the function set the caller's own variable.
    QFrame* buildStateBox(QWidget* parent, QButtonGroup* group, const QList<QToolButton*>& buttons, QLabel*& label,
                          int width);
    void showStatusMessage(const QString& text, bool ok);
    void showCurrentPreviewer();
    // The tool bar and the apply row beside the shown previewer, which stays
    // above the window where the LED screen takes its picture.
    void keepClearOfPreviewer();
    void nameScreenButtons();
    void nameCorrectionButtons(int id);
    void deletePreviewers();
    QList<QRect> areaRectsOnScreen(const QList<ScanBoardSelectedAreaInfo*>& areas, const QString& screen) const;
    // Use this instead of m_proxy, which does not show the process-wide proxy.
    IPaxServerBaseProxy* proxy() const;

    QString m_moduleStyle;
    QFrame* m_central = nullptr;
    MultiBatchInfoListWidget* m_batchList = nullptr;
    MultiBatchViewWidget* m_view = nullptr;
    MultiBatchCoefficientAdjustWidget* m_panel = nullptr;
    QScrollArea* m_panelArea = nullptr;
    KvToolButton* m_import = nullptr;
    KvToolButton* m_export = nullptr;
    KvToolButton* m_save = nullptr;
    KvToolButton* m_solid = nullptr;
    KvToolButton* m_windowSwitch = nullptr;
    QButtonGroup* m_screenGroup = nullptr;
    QButtonGroup* m_correctGroup = nullptr;
    QToolButton* m_mainScreen = nullptr;
    QToolButton* m_secondScreen = nullptr;
    QToolButton* m_correctOff = nullptr;
    QToolButton* m_correctBright = nullptr;
    QToolButton* m_correctChroma = nullptr;
    QLabel* m_screenLabel = nullptr;
    QLabel* m_correctLabel = nullptr;
    QLabel* m_statusLabel = nullptr;
    QTimer* m_statusTimer = nullptr;
    Tessmate::MultiBatchUtils::ProcessingWidget* m_processing = nullptr;
    Multibatchsolidcontroller* m_solidController = nullptr;
    // Null means no proxy was given, and the process-wide one applies.
    IPaxServerBaseProxy* m_proxy = nullptr;
    QList<Tessmate::MultiBatchUtils::MultiBatchScreenPreviewerWidget*> m_previewers;
    // A plain pointer that Qt does not clear when the widget is deleted, so it has to be reset
    // whenever its previewer goes.
    Tessmate::MultiBatchUtils::MultiBatchScreenPreviewerWidget* m_current = nullptr;
    // Borrowed from the opener; null until screens are loaded, so test it before use.
    QList<ScreenDataInEditZone*>* m_screens = nullptr;
    bool m_secondScreenFlag = false;
    bool m_tips = true;
    bool m_previewerVisible = true;
    // Starts as chroma, so confirmedCorrectionType() returns 2 before the cards have confirmed
    // anything.
    int m_confirmedType = 2;
    // -1 lies outside the types 0 to 2, so the initial value cannot be mistaken for a request to
    // switch correction off.
    int m_requestedType = -1;
};
