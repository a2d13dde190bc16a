#pragma once

#include "Serializer.h"

// The creators of the monitoring records, gathered per reader under the keys
// that each reader expects. Every reader builds its own factory before it
// loads. Internal to the library.
class RecordFactories
{
public:
    // A creator of one record class: a new parentless record with its
    // default values and object name.
    template <typename T>
    static std::function<QObject*()> creator()
    {
        return [] { return static_cast<QObject*>(new T); };
    }

    // The cabinet values below "StatusModelDataSet".
    static void addCabinetValues(Serializer::ObjectFactory& factory);
    // Screens; rootKey is "ScreenModelData" for payloads and
    // "Screen_Data_Model_Name" for the screen data set.
    static Serializer::ObjectFactory screens(const QString& rootKey);
    static Serializer::ObjectFactory configuration();
    // Sending devices; with firmware programs under "Program_Data_Model_Name".
    static Serializer::ObjectFactory sendCards();
    static Serializer::ObjectFactory firmware();
    static Serializer::ObjectFactory errorRate();
    static Serializer::ObjectFactory hotBackup();
    static Serializer::ObjectFactory refreshResult();
    static Serializer::ObjectFactory appointRefresh();
    static Serializer::ObjectFactory userConfigure();
    static Serializer::ObjectFactory scanCards();
    // The stand-alone cabinet values.
    static Serializer::ObjectFactory cabinetValues();
};
