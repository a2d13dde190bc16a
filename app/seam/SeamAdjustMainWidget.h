#pragma once

#include "EdgelessDialog.h"
#include "SeamAdjustSession.h"
#include "SeamKeyState.h"
#include "ShortcutKeyMap.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class AdjustRectZone;
class CheckBoxEx;
class ComboBoxEx;
class Dialog_Processing;
class IPaxServerBaseProxy;
class MutexButtonEx;
class PushButtonEx;
#include <QFrame>
class QLabel;
class QPushButton;
class QToolButton;
class ScreenDataInEditZone;
class SeamAdjustDataModel;
class SeamDataControl;
class SeamDataPreviewer;
class SeamDetailFrame;
class SeamRectZoneViewWidget;
class SeamShortCutKeyDialog;
class SeamSlider;
class SeamSpinBox;
class SeamWorkFolders;
class SpliteCabinetFrame;
class TableWidgetEx;
class TestScreenDialog;

// The window in which bright and dark seams between cabinets are corrected
// on live screens: per screen a zone view, a zone model, a hardware queue
// and a test pattern on the LED screen; every value change reaches the
// receiving cards at once; solidify, erase, load an area back, export the
// solidified corrections, and on closing the cards' gamma tables are
// written back.
//
// The workflow lives in SeamAdjustMainWidget.cpp (construction),
// SeamAdjustWorkflow.cpp, SeamAdjustKeys.cpp and SeamAdjustFiles.cpp; what
// it holds apart from its widgets is SeamAdjustSession (the screens, their
// models and queues, what was sent and solidified, the working copies and
// the export, the test pattern's switches), SeamKeyState (the keyboard) and
// SeamAdjustValue (the factor's limits and steps). The window asks, tells
// and shows.
class SeamAdjustMainWidget : public TessmateSpace::EdgelessDialog
{
    Q_OBJECT

public:
    // The longest the close waits for the gamma tables to be written back.
    static constexpr int GammaWriteBackTimeoutMs = 8000;

    explicit SeamAdjustMainWidget(QWidget* parent = nullptr);
    ~SeamAdjustMainWidget() override;

    void initScreens(QList<ScreenDataInEditZone*>* screenList);
    void updateScreenNames(const QMap<QString, QString>& names);
    void updateLanguage();

    // The hardware road of every screen (set before initScreens; the
    // process's server proxy otherwise).
    void setServerProxy(IPaxServerBaseProxy* proxy) { m_session->setServerProxy(proxy); }
    // Called once when the window has closed: releases the monitor server's
    // pause held for it. Without one the window resumes the server itself.
    void setMonitorRelease(std::function<void()> release) { m_monitorRelease = std::move(release); }
    // Ends a window that the communication server's death left open once
    // the server is back: every card read at the opening gets its own gamma
    // table again and the pause goes, without the closing questions; the
    // working copies stay for the next opening. The cards of the screens
    // whose tables were not all written back in time, named.
    QStringList endAfterServerLoss();

    // Read by tests and the gallery.
    SeamAdjustSession* session() const { return m_session.get(); }
    SeamWorkFolders* folders() const { return m_session->folders(); }
    int screenCount() const { return zoneViews.size(); }
    SeamRectZoneViewWidget* zoneView(int index) const { return zoneViews.value(index); }
    SeamAdjustDataModel* model(int index) const { return m_session->model(index); }
    SeamDataControl* control(int index) const { return m_session->control(index); }
    SeamDataPreviewer* previewer(int index) const { return previewers.value(index); }
    TableWidgetEx* screenTabs() const { return screenTabWidget; }
    SeamSlider* slider() const { return adjustSlider; }
    SeamSpinBox* spinBox() const { return adjustSpinBox; }
    ComboBoxEx* correctionCombo() const { return correctionTypeCombo; }
    ComboBoxEx* positionCombo() const { return screenPositionCombo; }
    SeamDetailFrame* detailFrame() const { return seamDetailFrame; }
    SeamShortCutKeyDialog* keyDialog() const { return shortCutKeyDialog; }
    Dialog_Processing* waitDialog() const { return processingDialog; }
    QWidget* legend() const { return colorTipWidget; }
    QToolButton* toolButton(const QString& objectName) const;
    PushButtonEx* bottomButton(const QString& objectName) const;
    QPushButton* leaveAdminButton() const;
    CheckBoxEx* gammaBox() const { return gammaCheck; }
    CheckBoxEx* realTimeBox() const { return realTimeSendCheck; }
    bool isAdministratorMode() const;
    bool isSolidRequested() const { return m_session->isSolidRequested(); }
    int targetCount() const { return m_session->targetCount(); }
    ShortcutKeyMap shortcutKeys() const { return m_keys.bindings().map(); }
    QList<int> directionKeyList() const { return m_keys.bindings().directionKeys(); }
    bool hasAdjustedSeams() const { return m_session->hasAdjustedSeams(); }
    bool hasTargetSeams() const { return m_session->hasTargetSeams(); }
    // What the cards hold on the selected seams is still being read (or the
    // read is about to go out).
    bool isReadingSelection() const { return m_selectionRead || m_session->isReadingSelected(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The tool bar beside the test output, which stays above the window
    // where the LED screen takes its picture.
    void keepClearOfTestOutput();

public slots:
    void slot_Send();
    void slot_SendFinish(QObject* sender, bool ok);
    void slot_Solid();
    void slot_SolidToUser();
    void slot_SolidToFactory();
    void slot_SolidFinish(QObject* sender, bool ok);
    void slot_saveToFactoryFinished(QObject* sender, bool ok);
    void slot_RecoverToUser();
    void slot_RecoverToFactory();
    void slot_recoverToUserFinished(QObject* sender, bool ok);
    void slot_recoverToFactoryFinished(QObject* sender, bool ok);
    void slot_CloseAdjust();
    void slot_closeAdjustFinished(QObject* sender, bool ok);
    void slot_CorrectionTypeChange(int index);
    void slot_correctionOnFinished(QObject* sender, bool ok);
    void slot_GammaCheckedChange(int state);
    void slot_initFinish(QObject* sender, bool ok);
    void slot_uninitFinish(QObject* sender, bool ok);
    void slot_eraseSeamEffectFinished(QObject* sender, bool ok);
    void slot_eraseSelectSeamEffectFinished(QObject* sender, bool ok);
    void slot_Brush();
    void slot_eraseSelectSeamEffect();
    void slot_Erase();
    void slot_clearSelectItems();
    void slot_AdjustSliderValueChange(int position);
    void slot_AdjustSliderMouseRelease();
    void slot_AdjustSpinValueChange(double value);
    void slot_AutoMoveSliderToMid(QString link);
    void slot_adjustValue(double value);
    void slot_ModifyValueToAllLine(double value);
    void slot_stepFstClicked();
    void slot_stepSecClicked();
    void slot_stepThirClicked();
    void slot_stepFourClicked();
    void slot_CheckModeChange(int state);
    void slot_SelectAll();
    void slot_SelectCol();
    void slot_SelectRow();
    void slot_SelectOneSideClicked();
    void slot_SelectTwoSideClicked();
    void slot_SelectCabinet();
    void slot_SelectPanel();
    void slot_spliteSingleCabinet(AdjustRectZone* zone);
    void slot_ScreenTabIndexChange(int index);
    void slot_DashLine();
    void slot_updateDashLine();
    void slot_ScreenNumberShow();
    void slot_ShowSeamDataScreenWidget();
    void slot_ScreenPositionChange(int index);
    void slot_ScreenColorChange(int index);
    void slot_valueChange(int level);
    void slot_testScreenBtnClicked();
    void slot_Hide();
    void slot_hideColorTipWidget(bool hide);
    void slot_HideQorvy();
    void slot_ShortCutKey();
    void slot_setViewSceneFocus(QKeyEvent* event);
    void slot_Save();
    void slot_updateUndoRedo();

private:
    // construction
    void initData();
    void initTitleBar();
    void initToolBar();
    void initToolButtonStyle();
    void initCenterWidget();
    void initParamWidget();
    void initColorTipWidget();
    void initBottomWidget();
    void initStyle();
    void initConnections();
    QToolButton* makeToolButton(const QString& objectName, const QString& tip, int width, int height);
    static QString toolButtonStyle(const QString& base, bool checkedState = false);
    static QString selectionStyle(const QString& base, bool hover);
    void setShowButtonStyle(bool shown);

    // workflow
    void addScreenView(int index, const QString& screenId);
    void buildScreen(int index);
    void applyValue(double value, bool fromSlider);
    // One of the four precision buttons: the steps of the spin box and the
    // slider.
    void setPrecision(int button);
    void setValueControlsEnabled(bool enabled);
    void setPanelValue(double value);
    // Steps only where the factors the cards hold are known.
    void updateStepping();
    // The selection changed: what its cards hold is read once the event
    // loop is back (one read for a selection of many seams).
    void selectionChanged();
    void readSelectedFactors();
    void showWait(const QString& text);
    void hideWait();
    void showRedMessage(const QString& text);
    void showBlackLoadingMessage(const QString& text);
    void showBlackMessage(const QString& text);
    void clearMessage();
    // The first press of an erase key only says to press it again.
    void askSecondPress(int key, const QString& action);
    void eraseSelectedSeams(bool fromKeyboard);
    void eraseAllSeams(bool fromKeyboard);
    void eraseSelectedStep();
    void eraseAllStep();
    bool ask(const QString& text);
    void inform(const QString& text, const QString& button);
    void changeSelectMode(int mode);
    bool splitAsked(int& columns, int& rows);
    void withNumbersOff(const std::function<void()>& change);
    SeamRectZoneViewWidget* currentZoneView() const { return zoneViews.value(m_session->current()); }
    void toggleSeamDataScreen();

    // keys
    // The keyboard focus is in a text box of the window (the value box).
    bool typedIntoBox() const;
    void takeShortcutKeys();
    void handOnDirectionKey(QKeyEvent* event);
    void enterAdministratorMode();

    // working files and closing
    bool askLoadLocalFiles();
    // The failure that names the cards that did not answer.
    static QString unansweredCardsText(const QStringList& cards);
    void solidify(bool toUserArea);
    bool confirmClose();
    bool saveSeamFile();
    void writeBackGamma();
    void releaseScreens();
    void releaseMonitor();

    // tool bar
    QFrame* toolBarFrame = nullptr;
    QToolButton* selectAllButton = nullptr;
    QToolButton* selectRowButton = nullptr;
    QToolButton* selectColButton = nullptr;
    QToolButton* oneSideButton = nullptr;
    QToolButton* twoSideButton = nullptr;
    QToolButton* panelModeButton = nullptr;
    QToolButton* cabinetModeButton = nullptr;
    QToolButton* eraseButton = nullptr;
    QToolButton* brushButton = nullptr;
    QToolButton* eraseSelectedButton = nullptr;
    QLabel* toolBarSeparator = nullptr;
    QToolButton* shortCutKeyButton = nullptr;
    QToolButton* hideButton = nullptr;
    QToolButton* showSeamDataScreenButton = nullptr;
    QToolButton* dashLineButton = nullptr;
    QToolButton* screenNumberButton = nullptr;
    ComboBoxEx* correctionTypeCombo = nullptr;
    QToolButton* testScreenButton = nullptr;
    ComboBoxEx* screenPositionCombo = nullptr;
    MutexButtonEx* selectGroup = nullptr;
    MutexButtonEx* sideGroup = nullptr;

    // centre
    QFrame* centerFrame = nullptr;
    TableWidgetEx* screenTabWidget = nullptr;
    QLabel* tabBottomLine = nullptr;
    QWidget* paramPanel = nullptr;
    SeamDetailFrame* seamDetailFrame = nullptr;
    QLabel* detailBottomLine = nullptr;
    QFrame* colorTipWidget = nullptr;
    QLabel* colorTipLine = nullptr;
    QLabel* unprocessedTipLabel = nullptr;
    QLabel* selectedTipLabel = nullptr;
    QLabel* adjustedTipLabel = nullptr;
    QLabel* adjustedSelectedTipLabel = nullptr;

    // parameter panel
    CheckBoxEx* gammaCheck = nullptr;
    QLabel* precisionLabel = nullptr;
    QToolButton* stepFstButton = nullptr;
    QToolButton* stepSecButton = nullptr;
    QToolButton* stepThirButton = nullptr;
    QToolButton* stepFourButton = nullptr;
    MutexButtonEx* stepGroup = nullptr;
    QLabel* paramTitleLabel = nullptr;
    SeamSlider* adjustSlider = nullptr;
    SeamSpinBox* adjustSpinBox = nullptr;
    CheckBoxEx* realTimeSendCheck = nullptr;
    QLabel* minValueLabel = nullptr;
    QLabel* midValueLabel = nullptr;
    QLabel* maxValueLabel = nullptr;

    // bottom row
    QPushButton* hideQorvyButton = nullptr;
    PushButtonEx* recoverToFactoryButton = nullptr;
    PushButtonEx* recoverToUserButton = nullptr;
    PushButtonEx* closeAdjustButton = nullptr;
    PushButtonEx* sendButton = nullptr;
    PushButtonEx* solidToFactoryButton = nullptr;
    PushButtonEx* solidToUserButton = nullptr;
    PushButtonEx* solidButton = nullptr;
    PushButtonEx* saveButton = nullptr;

    TestScreenDialog* testScreenDialog = nullptr;
    SeamShortCutKeyDialog* shortCutKeyDialog = nullptr;
    Dialog_Processing* processingDialog = nullptr;

    QString selectAllHoverStyle;
    QString selectAllCheckedStyle;
    QString selectColHoverStyle;
    QString selectColCheckedStyle;
    QString selectRowHoverStyle;
    QString selectRowCheckedStyle;
    QString seamStyleSheet;

    // per screen: the views of the session's screens
    QList<SeamRectZoneViewWidget*> zoneViews;
    QList<SeamDataPreviewer*> previewers;
    SeamDataPreviewer* currentPreviewer = nullptr;

    std::unique_ptr<SeamAdjustSession> m_session;
    SeamKeyState m_keys;
    std::function<void()> m_monitorRelease;
    bool m_closed = false;
    bool m_selectionRead = false; // a read of the selection is queued
};
