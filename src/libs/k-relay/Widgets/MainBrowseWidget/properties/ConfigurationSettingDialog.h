#pragma once

#include "k-relay_export.h"

#include <QDialog>

class QComboBox;
class QLabel;

// The arrangement of a source that joins several links. The value is an
// index 0..6 into the arrangements ("1x1" .. ), 3 ("2x1") by default; the
// splice marker a joined source carries on apply is a separate value.
// The PIP layout work replaces this dialog; its operations stay.
class KRELAY_EXPORT ConfigurationSettingDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int DefaultArrangement = 3;
    static constexpr int ArrangementCount = 7;

    explicit ConfigurationSettingDialog(QWidget* parent = nullptr);

    // The number of links of the source and the arrangement to show.
    void setParams(int links, int arrangement);
    int getArrangement() const;
    void updateLanguage();

private:
    QLabel* m_pLabel = nullptr;
    QComboBox* m_pBox = nullptr;
    int m_iLinks = 1;
};
