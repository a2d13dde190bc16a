#pragma once

#include "EdgelessDialog.h"

#include <QList>
#include <QString>

class CabinetButton;
class CabinetData;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// The cabinet library dialog: the library's types grouped by maker, each
// with a tick, and tools to export the ticked or all types, delete, add and
// edit. Every add, edit and delete reaches the library at once; OK hands
// the ticked types to the opener. Rows stand for the library's own records.
class CabinetManageFrame : public TessmateSpace::EdgelessDialog
{
    Q_OBJECT

public:
    explicit CabinetManageFrame(QWidget* parent = nullptr);
    ~CabinetManageFrame() override;

    // The opener's cabinet board (not owned): the types on it start ticked.
    void setBoardCabinets(const QList<CabinetButton*>& buttons);
    QList<CabinetData*> getSelectedCabinets() const { return m_selected; }

    QTreeWidget* tree() const { return m_tree; }
    // The record of a type row, or null for a group row.
    static CabinetData* recordOf(const QTreeWidgetItem* item);
    // The ticked type rows' records, group by group, rows top to bottom.
    QList<CabinetData*> checkedCabinets() const;

public slots:
    void accept() override;
    void slotExportAllCabinet();
    void slotExportCabinet();
    void slotDeleteCabinet();
    void slotAddCabinet();
    void slotEditCabinet();
    void slot_currentName(QString makerName, QString cabinateName);

signals:
    void signal_selectCabinets(QList<CabinetData*> lsSelectCabinets);
    void signal_addRCFGFile(bool flag);

private:
    void buildTree();
    QTreeWidgetItem* addCabinetRow(CabinetData* record, Qt::CheckState state);
    QList<QTreeWidgetItem*> typeRows(bool checkedOnly) const;
    void exportRecords(const QList<CabinetData*>& records);
    void inform(const QString& text);
    // After a change of the library: a failed write of its index is said
    // here, where the user made the change (the old index stays).
    void reportIndexSave();
    QToolButton* toolButton(const QString& image, const QString& tip);

    QTreeWidget* m_tree = nullptr;
    QList<CabinetButton*> m_boardButtons;
    QList<CabinetData*> m_snapshot;
    QList<CabinetData*> m_selected;
    QString m_styleText;
};
