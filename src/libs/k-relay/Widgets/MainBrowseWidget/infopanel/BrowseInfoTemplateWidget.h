#pragma once

#include "k-relay_export.h"

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QWidget>

class CabinetButton;
class DeviceCapability;
class QMimeData;
class QToolButton;

namespace krelay {

class BrowseInfoTemplateDeleteDialog;
class BrowseInfoTemplateSaveDialog;
class DeviceSendCardAssociateBase;
class DeviceSendCardParas;
class templateParas;

// What a drop on a preset target asks for: the slot index 0..15, -1 for
// "choose in the dialog", or KRelayDropIgnored. Only drags of the panel's own
// slot buttons (their private format) count; their text is the slot number.
constexpr int KRelayDropIgnored = -100;
KRELAY_EXPORT int krelayTemplateDropIndex(const QMimeData* mime);
KRELAY_EXPORT int krelayTemplateDropIndex(const QString& text);

// The save and delete targets left of the slot buttons: a click asks for
// the dialog (-1), a dropped slot button for that slot.
class KRELAY_EXPORT BrowseInfoTemplateDropTarget : public QWidget
{
    Q_OBJECT

public:
    QToolButton* button() const { return m_pButton; }
    QString normalLook() const { return m_strNormal; }
    QString dragOverLook() const { return m_strDragOver; }

protected:
    BrowseInfoTemplateDropTarget(const QString& icon, QWidget* parent);
    virtual void emitIndex(int index) = 0;

    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    QToolButton* m_pButton = nullptr;
    QString m_strNormal;
    QString m_strDragOver;
};

class KRELAY_EXPORT BrowseInfoTemplateLeftSave : public BrowseInfoTemplateDropTarget
{
    Q_OBJECT

public:
    explicit BrowseInfoTemplateLeftSave(QWidget* parent);

signals:
    void signals_saveBtnClicked(int index);

public slots:
    void slot_saveBtnClicked();

protected:
    void emitIndex(int index) override { emit signals_saveBtnClicked(index); }
};

class KRELAY_EXPORT BrowseInfoTemplateLeftDelete : public BrowseInfoTemplateDropTarget
{
    Q_OBJECT

public:
    explicit BrowseInfoTemplateLeftDelete(QWidget* parent);

signals:
    void signals_deleteBtnClicked(int index);

public slots:
    void slot_deleteBtnClicked();

protected:
    void emitIndex(int index) override { emit signals_deleteBtnClicked(index); }
};

// The "模板" page: one button per preset slot of the device; a click loads,
// a drag onto the save or delete target saves or deletes, a click on a
// target picks the slot in its dialog.
class KRELAY_EXPORT BrowseInfoTemplateWidget : public QFrame
{
    Q_OBJECT

public:
    explicit BrowseInfoTemplateWidget(QWidget* parent);
    ~BrowseInfoTemplateWidget() override;

    void updateLanguage();

    QList<CabinetButton*> templateButtons() const { return m_listTemplate; }
    BrowseInfoTemplateLeftSave* saveTarget() const { return m_pSave; }
    BrowseInfoTemplateLeftDelete* deleteTarget() const { return m_pDelete; }
    // Each built on first use, then kept.
    BrowseInfoTemplateSaveDialog* saveDialog();
    BrowseInfoTemplateDeleteDialog* deleteDialog();
    QString emptyLook() const { return m_strEmpty; }
    QString presetLook() const { return m_strPreset; }
    QString unavailableLook() const { return m_strUnavailable; }

public slots:
    void slotCurrentDeviceChange(krelay::DeviceSendCardAssociateBase* handle);
    void slot_templateClicked();
    void slot_saveBtnClicked(int index);
    void slot_deleteBtnClicked(int index);
    void slot_saveTemplate(int index);
    void slot_deleteTemplate(int index);
    // Results by the pending index of their kind.
    void slot_saveTemplateSuccess(bool success);
    void slot_deleteTemplateSuccess(bool success);
    // Results that carry their operation and slot, from the device's own record.
    void slot_templateResult(int tag, int index, bool success);

private:
    void showTemplateButtons();
    void refreshTemplateStates();
    void saveTemplateToSlot(int index);
    void deleteTemplateSlot(int index);
    void applyTemplateResult(bool success, int index, const QString& look, bool hasData);
    bool request(int tag, int index);

    QList<CabinetButton*> m_listTemplate;
    QPointer<templateParas> m_pTemplateParas;
    DeviceSendCardParas* m_pDevice = nullptr;
    DeviceCapability* m_pCapability = nullptr;
    int m_iSaveIndex = -1;
    int m_iDeleteIndex = -1;
    QString m_strEmpty;
    QString m_strPreset;
    QString m_strUnavailable;
    QString m_strGlobalStyle;
    BrowseInfoTemplateSaveDialog* m_pSaveDialog = nullptr;
    BrowseInfoTemplateDeleteDialog* m_pDeleteDialog = nullptr;
    BrowseInfoTemplateLeftSave* m_pSave = nullptr;
    BrowseInfoTemplateLeftDelete* m_pDelete = nullptr;
};

} // namespace krelay
