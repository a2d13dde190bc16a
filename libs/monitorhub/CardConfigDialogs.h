/*
 * Declares the dialogs that edit fan, power and monitor card settings per cabinet, and the pages
 * shown in their tabs. A dialog gets its pages from the createPage of its subclass and keeps them
 * in a list. Each page pairs the items selected on its canvas with entries of its working record
 * through a cabinet key, and the page subclasses add the controls and the slots that react to
 * them. Loading, saving and selection lookup sit in the page base class, so a new kind of card
 * needs one page class and one dialog class.
 */
#pragma once

#include <kvwidgets/EdgelessDialog.h>

#include <QFrame>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

// Pointers to these classes are all the header uses, so forward declarations are enough; code that
// calls into them needs their own headers. They stand outside the namespace because moving them
// inside would declare different types.
class CabinetBaseItem;
class CabinetMonitorConfig;
class CheckBoxEx;
class ConfigCabinetItem;
class KvTabWidget;
class LabelEx;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabBar;
class RadioButtonEx;
class ScreenCanvasScene;
class ScreenCanvasView;
class ScreenMonitorConfig;
class StatusModelController;

namespace monitorhub {

// A cabinet's identity: the sending device's port, the device, the net port
// and the connect index on it.
struct CardCabinetKey
{
    QString comm;
    int device = 0;
    int netPort = 0;
    int connect = 0;
    // The three numbers are compared before the string, so the text is looked at only when device,
    // net port and connect index already agree.
    bool operator==(const CardCabinetKey& o) const
    {
        return device == o.device && netPort == o.netPort && connect == o.connect && comm == o.comm;
    }
};

// Uses the same four fields as operator==, so equal keys hash alike; a field added here but not
// there would break QHash lookups. It sits in the key's own namespace, where QHash finds it by
// argument-dependent lookup.
inline uint qHash(const CardCabinetKey& key, uint seed = 0)
{
    // Device 1, net port 2 and connect 3 give 0x01020003, which is mixed into the hash of the port
    // name. A connect index above 65535 reaches into the net port's bits; that costs a collision
    // at most, since operator== still decides.
    return ::qHash(key.comm, seed) ^ uint(key.device << 24) ^ uint(key.netPort << 16) ^ uint(key.connect);
}

// One tab of a card dialog: the screen's cabinets on a canvas and a side
// panel. Edits go into a working copy of the screen's live record, which
// OK copies back.
class CardConfigPage : public QFrame
{
    Q_OBJECT
public:
    using Match = QPair<CabinetMonitorConfig*, ConfigCabinetItem*>;

    ~CardConfigPage() override;

    void setScreenName(const QString& name);
    QString screenName() const { return m_screenName; }
    void loadScreenConfig();
    void saveScreenConfig();
    ScreenCanvasView* getScreenCanvasView() const { return m_canvas; }
    // Both records start as null pointers, so a caller has to allow for null here and in
    // liveConfig() until they are set.
    ScreenMonitorConfig* workingCopy() const { return m_working; }
    ScreenMonitorConfig* liveConfig() const { return m_live; }
    int itemType() const { return m_itemType; }
    virtual void setHintVisible(bool show) = 0;
    // Unlike setHintVisible, this has a base version, and all three page classes override it for
    // the labels they add.
    virtual void updateLanguage();
    // The build-time marks of one entry of the live record on its items.
    virtual void firstMarking(ScreenMonitorConfig* live, CabinetMonitorConfig* entry, ConfigCabinetItem* item) = 0;

    // The overloads return the same type for a record entry and for a canvas item, which is what
    // lets the two sides be compared. A change to one must be made to the other, or entries and
    // items no longer meet. The same goes for the cabinetKey pair.
    static QString keyOf(const CabinetMonitorConfig* entry);
    static QString keyOf(CabinetBaseItem* item);
    static CardCabinetKey cabinetKey(const CabinetMonitorConfig* entry);
    static CardCabinetKey cabinetKey(CabinetBaseItem* item);

public slots:
    virtual void slot_sceneItemSelectChanged() = 0;

protected:
    // Protected, as a page is only made through a subclass, which supplies the item type, the
    // panel width and the lastWins choice.
    CardConfigPage(StatusModelController* controller, int itemType, int panelWidth, bool lastWins, QWidget* parent);
    void showEvent(QShowEvent* event) override;
    // Builds the page's layout once the panel holds its controls.
    void finishLayout();
    // Each working entry with each selected item of its key, in entry order.
    QList<Match> selectedMatches() const;
    QList<ConfigCabinetItem*> selectedItems() const;
    // Hands out a pointer to a modifiable entry although the method is const: the const covers the
    // page's own members, not the record they point to. The pairs of selectedMatches work the same
    // way, so a write through them changes the entry itself.
    CabinetMonitorConfig* workingEntry(const CardCabinetKey& key) const;

    StatusModelController* m_controller = nullptr;
    ScreenCanvasView* m_canvas = nullptr;
    QLabel* m_splitLine = nullptr;
    QFrame* m_panel = nullptr;
    QString m_screenName;
    ScreenCanvasScene* m_scene = nullptr;
    ScreenMonitorConfig* m_working = nullptr;
    ScreenMonitorConfig* m_live = nullptr;
    // This and m_lastWins have no default here, so every constructor has to set them.
    int m_itemType;
    bool m_lastWins;
};

class FanConfigCenterContentWidget : public CardConfigPage
{
    Q_OBJECT
public:
    // Takes no item type or panel width: the class passes its own fixed choices to the base
    // constructor.
    FanConfigCenterContentWidget(StatusModelController* controller, QWidget* parent);
    void setHintVisible(bool show) override;
    void updateLanguage() override;
    void firstMarking(ScreenMonitorConfig* live, CabinetMonitorConfig* entry, ConfigCabinetItem* item) override;
    QSpinBox* fanCountBox() const { return m_fanBox; }
    QSpinBox* pulseBox() const { return m_pulseBox; }
    LabelEx* hintLabel() const { return m_hint; }

public slots:
    void slot_fanNumbervalueChanged(int value);
    void slot_pulseNumbervalueChanged(int value);
    void slot_sceneItemSelectChanged() override;

private:
    LabelEx* m_fanLabel = nullptr;
    QSpinBox* m_fanBox = nullptr;
    QLabel* m_spacer = nullptr;
    LabelEx* m_pulseLabel = nullptr;
    QSpinBox* m_pulseBox = nullptr;
    LabelEx* m_unitLabel = nullptr;
    LabelEx* m_hint = nullptr;
};

// The source of the power data is a choice of three radio buttons, next to a count. The private
// setters let the selection slot bring these controls in line without going through a click.
class PowerConfigCenterContentWidget : public CardConfigPage
{
    Q_OBJECT
public:
    PowerConfigCenterContentWidget(StatusModelController* controller, QWidget* parent);
    void setHintVisible(bool show) override;
    void updateLanguage() override;
    void firstMarking(ScreenMonitorConfig* live, CabinetMonitorConfig* entry, ConfigCabinetItem* item) override;
    QSpinBox* countBox() const { return m_countBox; }
    RadioButtonEx* unknownRadio() const { return m_unknown; }
    RadioButtonEx* scannerCardRadio() const { return m_scanner; }
    RadioButtonEx* monitorCardRadio() const { return m_monitor; }
    LabelEx* hintLabel() const { return m_hint; }

public slots:
    void slot_unknownClicked();
    void slot_scannerCardClicked();
    void slot_monitorCardClicked();
    void slot_powerNumbervalueChanged(int value);
    void slot_sceneItemSelectChanged() override;

private:
    void setUnknownChecked(bool checked);
    void setScannerCardChecked(bool checked);
    void setMonitorCardChecked(bool checked);
    void setPowerNumberDisabled(bool disabled);
    void updateSourceRadioVisible();
    void setCountQuietly(int min, int max, int value);
    // The pointer type takes a method without arguments, as the three clicked slots are;
    // slot_powerNumbervalueChanged, with its int, does not fit. Radio and slot have to be passed
    // as a matching pair.
    void setRadioQuietly(RadioButtonEx* radio, void (PowerConfigCenterContentWidget::*slot)(), bool checked);

    RadioButtonEx* m_unknown = nullptr;
    RadioButtonEx* m_scanner = nullptr;
    RadioButtonEx* m_monitor = nullptr;
    LabelEx* m_countLabel = nullptr;
    QSpinBox* m_countBox = nullptr;
    LabelEx* m_hint = nullptr;
};

class MonitorConfigCenterContentWidget : public CardConfigPage
{
    Q_OBJECT
public:
    MonitorConfigCenterContentWidget(StatusModelController* controller, QWidget* parent);
    void setHintVisible(bool show) override;
    void updateLanguage() override;
    void firstMarking(ScreenMonitorConfig* live, CabinetMonitorConfig* entry, ConfigCabinetItem* item) override;
    CheckBoxEx* connectedBox() const { return m_connected; }
    QSpinBox* countBox() const { return m_countBox; }
    LabelEx* hintLabel() const { return m_hint; }

public slots:
    void slot_monitorConnectClicked();
    void slot_monitorCardNumValueChanged(int value);
    void slot_sceneItemSelectChanged() override;

private:
    CheckBoxEx* m_connected = nullptr;
    QSpinBox* m_countBox = nullptr;
    LabelEx* m_hint = nullptr;
};

// The frame of the three card dialogs: one tab per selected screen.
class CardConfigDialog : public Kv::Widgets::EdgelessDialog
{
    Q_OBJECT
public:
    ~CardConfigDialog() override;

    void setScreenNames(const QList<QString>& names);
    // The list is returned by value but holds pointers, so a caller may reorder its copy freely
    // while the pages in it stay the dialog's own.
    QList<CardConfigPage*> pages() const { return m_pages; }
    KvTabWidget* tabWidget() const { return m_tabs; }
    QPushButton* confirmButton() const { return m_ok; }
    QPushButton* rejectButton() const { return m_cancel; }
    void updateLanguage();

public slots:
    void slot_confirmBtnClicked();
    void slot_currentTabChanged(int index);

protected:
    CardConfigDialog(StatusModelController* controller, const char* title, QWidget* parent);
    // Pure virtual, so it must not be called from the base constructor, where the subclass part
    // does not exist yet. Pages can be made only once the dialog is fully constructed.
    virtual CardConfigPage* createPage() = 0;
    // The subclasses return 3, 4 and 2, all different, so shared code can tell the dialogs apart
    // without a cast.
    virtual int itemKind() const = 0;

    StatusModelController* m_controller = nullptr;

private:
    // Only the pointer is kept, so the text must outlive the dialog, as a string literal does.
    // Keeping the source text also allows it to be translated again.
    const char* m_title;
    QList<QString> m_names;
    QList<CardConfigPage*> m_pages;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QLabel* m_lines[2] = {};
    KvTabWidget* m_tabs = nullptr;
    QTabBar* m_tabBar = nullptr;
};

class FanConfigDialog : public CardConfigDialog
{
    Q_OBJECT
public:
    FanConfigDialog(StatusModelController* controller, QWidget* parent);
protected:
    CardConfigPage* createPage() override;
    int itemKind() const override { return 3; }
};

class PowerConfigDialog : public CardConfigDialog
{
    Q_OBJECT
public:
    PowerConfigDialog(StatusModelController* controller, QWidget* parent);
protected:
    CardConfigPage* createPage() override;
    int itemKind() const override { return 4; }
};

class MonitorCardConfigDialog : public CardConfigDialog
{
    Q_OBJECT
public:
    MonitorCardConfigDialog(StatusModelController* controller, QWidget* parent);
protected:
    CardConfigPage* createPage() override;
    int itemKind() const override { return 2; }
};

} // namespace monitorhub
