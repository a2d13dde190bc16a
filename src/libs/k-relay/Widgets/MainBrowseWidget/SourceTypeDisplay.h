#pragma once

#include "k-relay_export.h"

#include <QSize>
#include <QString>
#include <QVariant>
#include <QWidget>

class CabinetButton;
class QToolButton;

namespace krelay {

// One input source: its type picture above its name; a click on either half
// emits signal_sourceTypeClicked() once. The owner finds the source again
// from the user data.
class KRELAY_EXPORT SourceTypeDisplay : public QWidget
{
    Q_OBJECT

public:
    // Callers pass the size as QSize or as {width, height}.
    SourceTypeDisplay(const QString& normalImage, const QString& hoverImage, const QString& sourceName,
                      QSize size, QWidget* parent);
    ~SourceTypeDisplay() override;

    QString getSourceName() const { return m_sourceName; }
    void setSourceName(const QString& name);
    void setImagePath(const QString& normalImage, const QString& hoverImage);
    QString getNormalImagePath() const { return m_normalImage; }
    QString getHoverImagePath() const { return m_hoverImage; }
    void setUserData(const QVariant& data) { m_userData = data; }
    QVariant getUserData() const { return m_userData; }

    QToolButton* imageButton() const { return m_imageButton; }
    CabinetButton* textButton() const { return m_textButton; }

signals:
    void signal_sourceTypeClicked();

public slots:
    void slot_imageBtnClicked();
    void slot_textBtnClicked();

private:
    void applyImageSheet();
    void fitName();

    QString m_sourceName;
    QString m_normalImage;
    QString m_hoverImage;
    QSize m_size;
    QVariant m_userData;
    QToolButton* m_imageButton = nullptr;
    CabinetButton* m_textButton = nullptr;
};

} // namespace krelay
