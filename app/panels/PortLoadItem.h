#pragma once

#include "PortLoadData.h"

#include <QFrame>

#include <memory>

class PortLoadContent;
class Ui_PortLoadingTitle;

// One sending device of the port-load drawer: a header with the device key
// that opens and closes the device's port rows.
class PortLoadItem : public QFrame
{
    Q_OBJECT

public:
    explicit PortLoadItem(QWidget* parent = nullptr);
    ~PortLoadItem() override;

    void setTitle(const QString& title);
    QString title() const;
    void setPortText(const QString& word);
    void setPortLoadData(const QList<PortLoadData>& entries);
    void updatePortLoadData(const QList<PortLoadData>& entries);
    void setItemWidth(int width);
    void setWorkSpaceIsShow(bool open);
    bool isExpanded() const { return m_expanded; }

    PortLoadContent* content() const { return m_content; }
    Ui_PortLoadingTitle* form() const { return m_ui.get(); }

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void signals_setWorkSpaceIsShow();

protected:
    // The item's own frame swallows presses and releases.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<Ui_PortLoadingTitle> m_ui;
    bool m_expanded = true;
    bool m_pressArmed = false;
    PortLoadContent* m_content = nullptr;
    QString m_portText;
};
