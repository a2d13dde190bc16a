/*
 * Declares a copyable point record with tag 0 and (0, 0) as its starting state.
 */
#pragma once

#include <QMetaType>
#include <QObject>

// Payload of the diagram's point signal: a tagged CIE (x, y). Library-internal.
class AddCxCyPointEventArgs : public QObject
{
    Q_OBJECT
public:
    explicit AddCxCyPointEventArgs(QObject* parent = nullptr);
    AddCxCyPointEventArgs(const AddCxCyPointEventArgs& other);
    AddCxCyPointEventArgs& operator=(const AddCxCyPointEventArgs& other);
    ~AddCxCyPointEventArgs() override;

    int pointTag() const;
    void setPointTag(const int& tag);
    double cx() const;
    void setCx(double value);
    double cy() const;
    void setCy(double value);

private:
    int m_pointTag = 0;
    double m_cx = 0.0;
    double m_cy = 0.0;
};

// Lets the type travel in a QVariant and in queued signals; this needs the public default
// constructor, copy constructor and destructor above.
Q_DECLARE_METATYPE(AddCxCyPointEventArgs)
