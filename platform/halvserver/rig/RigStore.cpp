#include "RigStore.h"

#include "RigJson.h"

void RigStore::initialise(const RigSpace& initial)
{
    ram = initial;
    flash = initial;
    factory = initial;
}

RigSpace& RigStore::image(Image which)
{
    switch (which) {
    case Flash:
        return flash;
    case Factory:
        return factory;
    case Ram:
        break;
    }
    return ram;
}

const RigSpace& RigStore::image(Image which) const
{
    return const_cast<RigStore*>(this)->image(which);
}

QString RigStore::imageName(Image which)
{
    switch (which) {
    case Flash:
        return QStringLiteral("flash");
    case Factory:
        return QStringLiteral("factory");
    case Ram:
        break;
    }
    return QStringLiteral("ram");
}

QJsonObject RigStore::toJson() const
{
    QJsonObject object;
    object.insert(QStringLiteral("ram"), ram.toJson());
    object.insert(QStringLiteral("flash"), flash.toJson());
    object.insert(QStringLiteral("factory"), factory.toJson());
    return object;
}

bool RigStore::fromJson(const QJsonObject& object, RigStore* out, QString* error)
{
    RigStore store;
    for (const Image which : {Ram, Flash, Factory}) {
        const QString name = imageName(which);
        const QJsonValue value = object.value(name);
        if (!value.isObject()) {
            RigJson::fail(error, QStringLiteral("image \"%1\" missing").arg(name));
            return false;
        }
        QString why;
        if (!RigSpace::fromJson(value.toObject(), &store.image(which), &why)) {
            RigJson::fail(error, QStringLiteral("image \"%1\": %2").arg(name, why));
            return false;
        }
    }
    *out = store;
    return true;
}
