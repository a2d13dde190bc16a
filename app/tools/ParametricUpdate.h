#pragma once

#include "EdgelessDialog.h"

#include <QList>
#include <QString>

class CabinetInfo;
class LineEditEx;
class PushButtonEx;
class QFrame;
class QLabel;
class QPushButton;
class RadioButtonEx;

// The parameter update of selected cabinets: which cabinets, and the
// cabinet type file (".rcfgx") whose receiving-card configuration they are
// to get. The dialog reads no file and touches no card: it hands the
// cabinets and the path to its owner, which hides it when the update ends.
class ParametricUpdate : public TessmateSpace::EdgelessDialog
{
    Q_OBJECT

public:
    explicit ParametricUpdate(QWidget* parent = nullptr);
    ~ParametricUpdate() override;

    void setCabinets(const QList<CabinetInfo*>& cabinets);
    QList<CabinetInfo*> cabinets() const { return m_cabinets; }
    QString filePath() const { return m_filePath; }
    void updateLanguage();

    QLabel* factoryValueLabel() const { return m_factoryValue; }
    QLabel* sizeValueLabel() const { return m_sizeValue; }
    LineEditEx* pathEdit() const { return m_pathEdit; }
    QPushButton* browseButton() const { return m_browseButton; }
    RadioButtonEx* localRadio() const { return m_localRadio; }

public slots:
    // Emits the update and stays open: the owner ends the run.
    void accept() override;
    void slot_openFileDialog();

signals:
    void sendUpdateParam(QList<CabinetInfo*> cabinets, QString path);

private:
    QList<CabinetInfo*> m_cabinets;
    QString m_filePath;
    QString m_styleSheet;
    QFrame* m_contentFrame = nullptr;
    QLabel* m_factoryCaption = nullptr;
    QLabel* m_factoryValue = nullptr;
    QLabel* m_sizeCaption = nullptr;
    QLabel* m_sizeValue = nullptr;
    RadioButtonEx* m_localRadio = nullptr;
    LineEditEx* m_pathEdit = nullptr;
    QPushButton* m_browseButton = nullptr;
    QLabel* m_splitLine = nullptr;
};
