#pragma once

#include "EdgelessDialog.h"

#include <QList>

class AddCabinetImportForm;
class CabinetButton;
class CabinetData;
class PushButtonEx;
class QTreeWidgetItem;
class TreeViewEx;

// Picks cabinet types from the cabinet library for a project: the library
// as a tree of manufacturers and types, the project's own types ticked, an
// import of a further type file, and the ticked entries reported at OK.
class AddCabinetForm : public TessmateSpace::EdgelessDialog
{
    Q_OBJECT

public:
    explicit AddCabinetForm(QWidget* parent = nullptr);
    ~AddCabinetForm() override;

    void setCabinetButtons(const QList<CabinetButton*>& buttons);
    QList<CabinetButton*> cabinetButtons() const;
    void retranslateUi();

    TreeViewEx* tree() const;
    AddCabinetImportForm* importForm() const;

    // The message for a result of CabinetLibraryManager::addCabinet, empty
    // for success.
    static QString importResultText(int result);

public slots:
    void on_importClicked();
    void on_ManageCabinet();
    void accept() override;
    void on_notifyCabinetData(QString manufacturer, QString cabinet, QString file);

signals:
    void signal_notifyAddCabine(QList<CabinetData*> cabinets);

private:
    void loadCabinetTree();
    void addCabinetToTree(const QString& factory, const QString& cabinet, CabinetData* entry, int checkState);
    void information(const QString& text);

    TreeViewEx* m_tree = nullptr;
    PushButtonEx* m_importButton = nullptr;
    PushButtonEx* m_okButton = nullptr;
    PushButtonEx* m_cancelButton = nullptr;
    AddCabinetImportForm* m_importForm = nullptr;
    QList<CabinetData*> m_chosen;
    QList<CabinetData*> m_libraryEntries;
    QList<CabinetButton*> m_cabinetButtons;
    QString m_styleSheet;
};
