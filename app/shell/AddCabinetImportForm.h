#pragma once

#include "EdgelessDialog.h"

#include <QList>

class CabinetData;
class LabelEx;
class LineEditEx;
class PushButtonEx;
class QComboBox;
class QPushButton;

// Names one cabinet type file for the cabinet library: manufacturer, cabinet
// name and file. It checks the three and hands them on in one signal; the
// receiver imports and closes the dialog.
class AddCabinetImportForm : public TessmateSpace::EdgelessDialog
{
    Q_OBJECT

public:
    explicit AddCabinetImportForm(QWidget* parent = nullptr);
    ~AddCabinetImportForm() override;

    void setCabinetList(const QList<CabinetData*>& list);
    void retranslateUi();

    QComboBox* manufacturerBox() const;
    LineEditEx* cabinetNameEdit() const;
    LineEditEx* fileEdit() const;

public slots:
    void on_browsePath();
    void on_accept();

signals:
    // Manufacturer, cabinet name (both without surrounding blanks) and file.
    void notifyCabinetData(QString manufacturer, QString cabinet, QString file);

private:
    void information(const QString& text);

    LabelEx* m_manufacturerLabel = nullptr;
    QComboBox* m_manufacturerBox = nullptr;
    LabelEx* m_nameLabel = nullptr;
    LineEditEx* m_nameEdit = nullptr;
    LabelEx* m_fileLabel = nullptr;
    LineEditEx* m_fileEdit = nullptr;
    QPushButton* m_browseButton = nullptr;
    LabelEx* m_separator = nullptr;
    PushButtonEx* m_okButton = nullptr;
    PushButtonEx* m_cancelButton = nullptr;
    QList<CabinetData*> m_cabinetList;
    QString m_styleSheet;
};
