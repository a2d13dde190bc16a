/*
 * Holds what the shortcut dialog works on side by side: one line edit and one text per shortcut,
 * tables from int to QString, and the resulting ShortcutKeyMap. Outside code reads the map as a
 * copy and reaches the widgets through pointers. The slots take row numbers, tips and typed texts
 * as input.
 */
#pragma once

#include "EdgelessDialog.h"
#include "KeyLineEditType.h"
#include "ShortcutKeyMap.h"

#include <QMap>
#include <QString>
#include <QStringList>

// Pointers are the sole use of these types here, so forward declarations suffice; ShortcutKeyMap
// is a value member and needs its full header.
class LineEdit;
class PushButtonEx;
class QLabel;
class QToolButton;
class ShortcutKeysQTableWidget;
class SystemConfig;
class ValidKeysData;

// The dialog in which the five seam shortcut keys are seen, changed,
// restored to their defaults and applied; they are kept as texts in the
// system configuration and turned into the key map the seam window uses.
class SeamShortCutKeyDialog : public TessmateSpace::EdgelessDialog
{
    Q_OBJECT

public:
    explicit SeamShortCutKeyDialog(QWidget* parent = nullptr);
    ~SeamShortCutKeyDialog() override;

    void initShortcutKeys();
    // Returns a copy, so a caller that keeps it has to fetch it again after the dialog's map has
    // changed.
    ShortcutKeyMap getShortcutKeyMap() const { return shortcutKeyMap; }
    ValidKeysData* getValidKeysData() const { return validKeysData; }
    void updateLanguage();

    bool checkAllShortcutKeys();
    LineEdit* keyField(int row) const;
    QLabel* tipsLabelWidget() const { return tipsLabel; }
    PushButtonEx* applyButtonWidget() const { return applyButton; }
    PushButtonEx* okButtonWidget() const { return okButton; }
    PushButtonEx* restoreDefaultButtonWidget() const { return restoreDefaultButton; }
    ShortcutKeysQTableWidget* table() const { return tableWidget; }

public slots:
    void slot_apply();
    void slot_ok();
    void slot_cancel();
    void slot_restoreDefaultBtnClicked();
    void slot_keyTips(QString tip);
    void slot_judgetKeyIsValid(KeyLineEditType type, QString text);
    void slot_lineEditMove(int row);
    void slot_lineEditPress(int row);
    void slot_tableWidgetPressRow(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setRestoreDefaultText();
    void initValidKeys();
    void initUi();
    void initTableWidget();
    void refreshElidedTexts();
    void setElidedText(int target, const QString& text, int row, int column);
    void setCellsAlignCenter();
    void saveShortcutKeysToConfig();
    void refreshShortcutKeys();
    // Five parameters of one type: swapped arguments still compile, so keep this order, in which
    // ShortcutKeyRules::build also reads its rows.
    void buildShortcutKeyMap(const QString& mode, const QString& select, const QString& adjust,
                             const QString& clearSelected, const QString& clearAll);
    QStringList fieldTexts() const;
    static QString caption(int row);

    // Pointers start as null, so the accessors above return null until these members are assigned.
    QToolButton* closeButton = nullptr;
    ShortcutKeysQTableWidget* tableWidget = nullptr;
    PushButtonEx* restoreDefaultButton = nullptr;
    PushButtonEx* okButton = nullptr;
    PushButtonEx* cancelButton = nullptr;
    PushButtonEx* applyButton = nullptr;
    QLabel* tipsLabel = nullptr;
    LineEdit* modeSelectEdit = nullptr;
    LineEdit* seamSelectEdit = nullptr;
    LineEdit* seamAdjustEdit = nullptr;
    LineEdit* clearSelectedSeamEdit = nullptr;
    LineEdit* clearAllSeamsEdit = nullptr;
    QString modeSelectKeys;
    QString seamSelectKeys;
    QString seamAdjustKeys;
    QString clearSelectedSeamKeys;
    QString clearAllSeamsKeys;
    SystemConfig* systemConfig = nullptr;
    ValidKeysData* validKeysData = nullptr;
    // Same shape as the allKeys argument of ShortcutKeyRules, where the int is a key code and the
    // text its name.
    QMap<int, QString> allKeys;
    QMap<int, QString> modifierKeys;
    QMap<int, QString> functionKeys;
    QMap<int, QString> arrowKeys;
    QMap<int, QString> editKeys;
    ShortcutKeyMap shortcutKeyMap;
};
