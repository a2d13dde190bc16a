#pragma once

#include <QList>
#include <QObject>
#include <QString>

class RGBCIE;

// The colour restore record exchanged with the receiving cards: the original
// and target gamuts, the conversion coefficient words as they go to the
// card, whether the record came valid from a card, and the target kind.
class ColorRestoreInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString TagetCIEType READ getTagetCIEType WRITE setTagetCIEType)

public:
    // The layout holds 16 words: three rows of three coefficients, each row
    // followed by a zero, and four more.
    static constexpr int CoefficientWordCount = 16;

    explicit ColorRestoreInfo(QObject* parent = nullptr);
    ColorRestoreInfo(const ColorRestoreInfo& other);
    // Gamuts, words, valid flag and kind; not the type text.
    ColorRestoreInfo& operator=(const ColorRestoreInfo& other);
    ~ColorRestoreInfo() override;

    // Gamuts, valid flag and kind (words and text are not compared).
    bool operator==(const ColorRestoreInfo& other) const;
    bool operator!=(const ColorRestoreInfo& other) const { return !(*this == other); }

    RGBCIE* getOriganalCIE() const { return m_original; }
    RGBCIE* getTagetCIE() const { return m_target; }
    // Take ownership; the set held before goes unless it is the same.
    void setOriganalCIE(RGBCIE* set);
    void setTagetCIE(RGBCIE* set);
    QList<quint16> getCoefficientWords() const { return m_words; }
    void setCoefficientWords(const QList<quint16>& words) { m_words = words; }
    bool isDataValid() const { return m_valid; }
    void setDataValid(bool valid) { m_valid = valid; }
    int getTagetType() const { return m_targetType; }
    void setTagetType(const int& type) { m_targetType = type; }
    QString getTagetCIEType() const { return m_typeText; }
    void setTagetCIEType(const QString& text) { m_typeText = text; }

private:
    QString m_typeText;
    RGBCIE* m_original = nullptr;
    RGBCIE* m_target = nullptr;
    QList<quint16> m_words;
    bool m_valid = false;
    int m_targetType = 0;
};
