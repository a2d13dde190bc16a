#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

class CabinetData;
class QLabel;

// The widget of one cabinet tree row: the cabinet name over its size in
// pixels, remembering the library entry it stands for (not owned).
class TreeItem : public QWidget
{
    Q_OBJECT

public:
    TreeItem(const QString& name, int width, int height, QWidget* parent = nullptr);
    ~TreeItem() override;

    void setName(const QString& name);
    QString getName() const;
    QSize getCabinetSize() const;

    // A null text leaves the label's style as it is.
    void setNameStyleSheet(const QString& styleSheet);
    void setSizeStyleSheet(const QString& styleSheet);

    void setCabinetData(CabinetData* data);
    CabinetData* getCabinetData() const;

private:
    QLabel* m_nameLabel = nullptr;
    QLabel* m_sizeLabel = nullptr;
    int m_width = 0;
    int m_height = 0;
    CabinetData* m_data = nullptr;
};
